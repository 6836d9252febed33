#pragma once

#include "spectrum/HWControlParams.h"
#include "ui/FoldingRow.h"

#include <string>

class QLineEdit;

namespace mca {

class CChoiceButton;
class CMCADoc;

// The strip on which the user chooses the acquisition mode and its presets. In a narrow window it takes two rows.
class CHWControlDialogBar final : public CFoldingRow
{
public:
    explicit CHWControlDialogBar(CMCADoc& doc, QWidget* parent = nullptr);
    // Stores the acquisition fields in the profile.
    ~CHWControlDialogBar() override;

    void SetParams(const CHWControlParams& params);
    // Copies the acquisition fields, refused or not, and returns whether all were accepted. A refusal is shown from
    // the event loop, so that it does not hold up the caller.
    bool GetParams(CHWControlParams& params);
    // A choice has been made since the last GetParams.
    bool IsModified() const { return m_bModified; }
    void EnableControls(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectChoices();
    QLineEdit* AddField(int id, int largest, const char* toolTip);
    void AddGroup(std::initializer_list<QWidget*> controls, int foldedRow, int foldedColumn);

    void OnMode(AcquisitionMode mode);
    void OnStopMode(StopMode mode);
    void OnUnit();
    void OnChoiceChanged();
    void ApplyModeRules();
    void ShowChoices();

    void TakeFields();
    bool CheckTime();
    bool CheckRange(QLineEdit& field, int value, int largest);
    bool Refuse(QLineEdit& field, const std::string& message);

    CMCADoc& m_doc;
    CHWControlParams m_params;
    bool m_bModified = false;
    bool m_bInitialized = false;  // the fields hold values
    bool m_bInMessageBox = false; // a refusal is open, or about to be
    bool m_bEnabled = true;

    CChoiceButton* m_pha;
    CChoiceButton* m_multiCycle;
    CChoiceButton* m_scaler;
    CChoiceButton* m_timePreset;
    CChoiceButton* m_unit;
    CChoiceButton* m_real;
    CChoiceButton* m_live;
    CChoiceButton* m_countPreset;
    CChoiceButton* m_maximum;
    CChoiceButton* m_integral;
    QLineEdit* m_time;
    QLineEdit* m_count;
    QLineEdit* m_cycles;
};

} // namespace mca
