/*
 * Lays out four number fields for a simulator and copies them into the public members on OK. The
 * initial member values double as the defaults shown, and the dialog closes only when every field
 * has been taken.
 */
#include "ui/AddSimDlg.h"

#include "spectrum/Channels.h"
#include "ui/Controls.h"

namespace mca {
namespace {

QLineEdit* AddLine(QGridLayout& grid, const char* label, int id, int value, const char* unit = "")
{
    QLineEdit* field = MakeNumberField(id, "000000000000");
    ShowValue(*field, value);
    // Read once, before anything is added: the first widget placed in the new row raises
    // rowCount(), and the other cells would slip to further rows.
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(field, row, 1);
    grid.addWidget(new QLabel(unit), row, 2);
    return field;
}

} // namespace

CAddSimDlg::CAddSimDlg(CPrompts& prompts, QWidget* parent) : QDialog(parent), m_exchange(prompts)
{
    setWindowTitle("Add Simulation Thread");
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, 150); // leaves the title bar room for the caption
    m_middle = AddLine(*grid, "Middle:", IDC_SIM_MIDDLE, m_nMiddle);
    m_width = AddLine(*grid, "Width:", IDC_SIM_WIDTH, m_nWidth);
    m_speed = AddLine(*grid, "Speed:", IDC_SIM_SPEED, m_nSpeed, "/min");
    m_duration = AddLine(*grid, "Duration:", IDC_SIM_DURATION, m_nDuration, "sec");

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancel(*this));
    FocusField(*m_middle);
}

// The && chain stops at the first refused field, so later fields are not looked at, while members
// taken before it already hold their new values. Only the upper limit of the width is tested here,
// and nothing in this method raises a smaller one to 1.
void CAddSimDlg::accept()
{
    // A width below 1 counts as 1.
    if (m_exchange.Take(*m_middle, m_nMiddle) && m_exchange.Take(*m_speed, m_nSpeed, 1) &&
        m_exchange.Take(*m_width, m_nWidth) &&
        (m_nWidth <= kMaxChannels || m_exchange.RefuseRange(*m_width, 1, kMaxChannels)) &&
        m_exchange.Take(*m_duration, m_nDuration))
        QDialog::accept();
}

} // namespace mca
