#include "ui/ROIPropertySheet.h"

#include "ui/Controls.h"
#include "ui/ROIPropertyPage.h"

#include <QTabWidget>

namespace mca {
namespace {

class CROIPropertySheet final : public QDialog
{
public:
    CROIPropertySheet(CROIPropertyPage* page, QWidget* parent) : QDialog(parent), m_page(page)
    {
        setWindowTitle("ROI properties");
        auto* tabs = new QTabWidget;
        tabs->addTab(page, "General");
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(tabs);
        layout->addWidget(MakeOkCancel(*this));
        page->setFocus(Qt::TabFocusReason);
    }

    void accept() override
    {
        if (m_page->TakeValues())
            QDialog::accept();
    }

private:
    CROIPropertyPage* const m_page;
};

} // namespace

bool EditROIProperties(CROI& roi, const std::string& unit, CPrompts& prompts, QWidget* parent)
{
    auto* page = new CROIPropertyPage(roi, unit, prompts);
    CROIPropertySheet sheet(page, parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->ApplyTo(roi);
    return true;
}

} // namespace mca
