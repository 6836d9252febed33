/*
 * Builds the form for combining a stored spectrum with the live one and collects the answers in
 * m_manipulation. The fields start from the defaults of that structure. Browse and OK both end in
 * TakeValues(), which copies the widgets back into it, and only OK lets a refused value keep the
 * dialog open. The folder of the last chosen file is kept in the profile between uses.
 */
#include "ui/AddPhaSpectrumDlg.h"

#include "desktop/DataExchange.h"
#include "desktop/QtConversions.h"
#include "ui/Controls.h"

#include <QGroupBox>
#include <QRadioButton>

namespace mca {
namespace {

constexpr CProfileKey kLastDirKey{"SPECTRUMMANIPULATION", "LastDir"};
constexpr const char* kRatioSample = "0000.000000";
constexpr int kFileNameWidth = 280;

} // namespace

AddPhaSpectrumDlg::AddPhaSpectrumDlg(const CServices& services, QWidget* parent)
    : QDialog(parent),
      m_prompts(services.prompts),
      m_profile(services.profile),
      m_fileName(MakeControl<QLineEdit>(IDC_ADD_FILE)),
      m_valueRatio(MakeNumberField(IDC_ADD_VALUE_RATIO, kRatioSample)),
      m_channelRatio(MakeNumberField(IDC_ADD_CHANNEL_RATIO, kRatioSample)),
      m_minus(MakeControl<QRadioButton>(IDC_ADD_MINUS, "Minus"))
{
    setWindowTitle("Add spectrum");
    m_fileName->setMinimumWidth(kFileNameWidth);
    QPushButton* browse = MakeButton(IDC_ADD_BROWSE, "Browse");
    connect(browse, &QPushButton::clicked, this, &AddPhaSpectrumDlg::OnBrowse);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(MakeRow({new QLabel("File name:"), m_fileName, browse}));
    layout->addWidget(CreateManipulationsGroup());
    layout->addWidget(MakeOkCancel(*this));

    ShowValue(*m_valueRatio, m_manipulation.m_dValueRatio);
    ShowValue(*m_channelRatio, m_manipulation.m_dChannelRatio);
    // Has to follow MakeOkCancel(), which creates the button that is looked up here.
    OkButtonOf(*this).setFocus();
}

QWidget* AddPhaSpectrumDlg::CreateManipulationsGroup()
{
    auto* plus = MakeControl<QRadioButton>(IDC_ADD_PLUS, "Plus");
    // One of the two has to start checked. Only m_minus is kept as a member, since Plus is simply
    // its opposite: both sit in the same group box, where radio buttons exclude each other.
    plus->setChecked(true);

    auto* group = new QGroupBox("Manipulations:");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(24);
    grid->addWidget(new QLabel("Operation:"), 0, 0);
    grid->addWidget(plus, 1, 0);
    grid->addWidget(m_minus, 2, 0);
    grid->addWidget(new QLabel("Value ratio:"), 0, 1);
    grid->addWidget(m_valueRatio, 1, 1);
    grid->addWidget(new QLabel("Channel ratio:"), 0, 2);
    grid->addWidget(m_channelRatio, 1, 2);
    return group;
}

void AddPhaSpectrumDlg::OnBrowse()
{
    const std::optional<Path> file = m_prompts.ChooseFile(
        {.defaultExtension = ".mcd", .suggestion = m_profile.ReadString(kLastDirKey).value_or("")});
    // A cancelled file prompt leaves the name, the profile and the values as they were.
    if (!file)
        return;
    // remove_filename() changes the path in place, so it works on a copy. "/data/a.mcd" is stored
    // as "/data/", with the separator kept.
    m_profile.WriteString(kLastDirKey, Path(*file).remove_filename().string());
    m_fileName->setText(ToQString(*file));
    // The result can be ignored, because accept() takes all values again before the dialog closes.
    TakeValues();
}

void AddPhaSpectrumDlg::accept()
{
    if (TakeValues())
        QDialog::accept();
}

// Stores file and sign first, then the two ratios. The && stops at the first refused ratio, so
// after false the structure may be partly updated and should not be used.
bool AddPhaSpectrumDlg::TakeValues()
{
    m_manipulation.file = ToPath(m_fileName->text());
    m_manipulation.m_bMinus = m_minus->isChecked();
    const CDataExchange exchange(m_prompts);
    return exchange.Take(*m_valueRatio, m_manipulation.m_dValueRatio) &&
           exchange.Take(*m_channelRatio, m_manipulation.m_dChannelRatio);
}

} // namespace mca
