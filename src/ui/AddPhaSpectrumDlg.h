#pragma once

#include "document/Manipulation.h"
#include "platform/Services.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace mca {

// Asks which stored spectrum is to be added to the live one or subtracted from it, and how it is scaled.
class AddPhaSpectrumDlg final : public QDialog
{
public:
    explicit AddPhaSpectrumDlg(const CServices& services, QWidget* parent = nullptr);

    // After OK.
    const CManipulation& GetManipulation() const { return m_manipulation; }

    void accept() override;

private:
    QWidget* CreateManipulationsGroup();
    void OnBrowse();
    bool TakeValues();

    CPrompts& m_prompts;
    CProfile& m_profile;
    CManipulation m_manipulation;

    QLineEdit* const m_fileName;
    QLineEdit* const m_valueRatio;
    QLineEdit* const m_channelRatio;
    QRadioButton* const m_minus;
};

} // namespace mca
