#pragma once

#include "platform/Prompts.h"
#include "spectrum/HWControlProfile.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace mca {

// Sets the analyser up. Values that it cannot realise are adjusted with the user's consent.
class CHWSetupDlg final : public QDialog
{
public:
    CHWSetupDlg(CPrompts& prompts, const CHardwareSetup& setup, bool editable, bool documentModified,
                QWidget* parent = nullptr);

    // After OK.
    CHardwareSetup GetSetup() const;

    void accept() override;

private:
    QWidget* CreateChannelsGroup();
    QWidget* CreateThresholdGroup();
    QWidget* CreateAdvancedGroup();
    void ShowSetup();

    void OnChannelsChanged(int channels);
    void OnPeakOptionChanged();
    void UpdateControlStates();
    void ShowAdvancedSettings(bool show);

    bool TakeValues();
    bool CheckRanges();
    bool ConfirmThresholdResolution();
    bool ConfirmPeakingTimeGrid();
    bool ConfirmClearing();
    bool Reveal(QLineEdit& field);

    CPrompts& m_prompts;
    const bool m_bDocumentModified;
    CHardwareSetup m_setup; // its channel count and custom threshold follow the controls
    double m_dPeakingTime;  // in microseconds, as last taken

    QRadioButton* const m_defaultThreshold;
    QRadioButton* const m_customThreshold;
    QLineEdit* const m_threshold;
    QPushButton* const m_advancedButton;
    QRadioButton* const m_firstPeak;
    QRadioButton* const m_absolutePeak;
    QCheckBox* const m_pileUpRejection;
    QCheckBox* const m_pileUpLossCorrection;
    QCheckBox* const m_protectTime;
    QLineEdit* const m_peakingTime;
    QWidget* const m_advancedGroup;
};

} // namespace mca
