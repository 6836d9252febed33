/*
 * Lets the user choose between three acquisition modes with their time, count and cycle presets,
 * and keeps the result in m_params. SetParams brings settings in and GetParams takes them out; in
 * between, a click changes m_params and ShowChoices brings the buttons in line with it. TakeFields
 * reads the three text fields when one loses the focus, on a mode change, in GetParams and in the
 * destructor. After a loss of focus and in GetParams, CheckTime and CheckRange then judge the
 * numbers. A refusal goes through Refuse, which shows its message later from the event loop.
 */
#include "ui/HWControlDialogBar.h"

#include "desktop/DataExchange.h"
#include "document/Hints.h"
#include "document/MCADoc.h"
#include "platform/Text.h"
#include "ui/ChoiceButton.h"
#include "ui/Controls.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QTimer>

namespace mca {
namespace {

// In seconds it still fits the analyser's 32-bit millisecond preset.
constexpr int kMaxTime = 4294966;
constexpr int kMaxCountPreset = 100000000;
constexpr int kMaxCycles = 100000;
constexpr int kDwellStepMs = 20;

constexpr const char* kDwellTimeText = "Dwell time";
constexpr const char* kMillisecondsText = "msec";

CChoiceButton* MakeChoice(int id, const char* text, const char* toolTip)
{
    auto* button = MakeControl<CChoiceButton>(id, text);
    button->setToolTip(toolTip);
    return button;
}

void MakeExclusive(std::initializer_list<QAbstractButton*> buttons)
{
    // The group is exclusive by default and belongs to its first button, which deletes it.
    auto* group = new QButtonGroup(*buttons.begin());
    for (QAbstractButton* button : buttons)
        group->addButton(button);
}

// The 64-bit argument lets CheckTime pass time times cycles without overflow.
constexpr bool IsUpTo(std::int64_t value, int largest)
{
    return value >= 1 && value <= largest;
}

// The user has gone on to another control, as opposed to a menu or another window, and the field is still in use.
bool IsLeftByUser(const QWidget& field, const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    return field.isEnabled() && field.isVisible() && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace

CHWControlDialogBar::CHWControlDialogBar(CMCADoc& doc, QWidget* parent) : CFoldingRow(parent), m_doc(doc)
{
    LimitFontSize(*this, kPanelFontSize);
    CreateControls();
    ConnectChoices();

    setContentsMargins(6, 4, 6, 4);
    SetSpacing(14, 3);
    // The order of the calls is the order from left to right while unfolded. Folded, the modes and
    // the cycles share the upper row, and the two presets the lower one.
    AddGroup({m_pha, m_multiCycle, m_scaler}, 0, 0);
    AddGroup({m_timePreset, m_time, m_unit, m_real, m_live}, 1, 0);
    AddGroup({m_countPreset, m_count, m_maximum, m_integral}, 1, 1);
    AddGroup({new QLabel("Number of Cycles:"), m_cycles}, 0, 1);
}

CHWControlDialogBar::~CHWControlDialogBar()
{
    // A bar that was never filled has nothing to put in place of the user's settings.
    if (m_bInitialized) {
        // The fields are child widgets and still exist here, as Qt deletes children in the base
        // destructor. Text typed since the last check is passed on without one.
        TakeFields();
        WriteAcquisitionProfile(m_doc.Services().profile, m_params);
    }
}

void CHWControlDialogBar::CreateControls()
{
    m_pha = MakeChoice(IDC_BAR_PHA, "&Pulse Height Analysis", "Enables the Pulse Height Analysis mode");
    m_multiCycle =
        MakeChoice(IDC_BAR_MULTI_CYCLE, "&Multi Cycle PHA", "Enables the Multi Cycle Pulse Height Analysis mode");
    m_scaler = MakeChoice(IDC_BAR_SCALER, "Multi Channel &Scaler", "Enables the MultiChannel scaler");
    m_timePreset = MakeChoice(IDC_BAR_TIME_PRESET, "&Time Preset", "Stop Acquisition on time");
    m_time = AddField(IDC_BAR_TIME, kMaxTime, "Measurement time");
    m_unit = MakeChoice(IDC_BAR_UNIT, "sec", "Measurement time unit (sec/msec)");
    m_real = MakeChoice(IDC_BAR_REAL, "&Real", "Enables the Real time preset");
    m_live = MakeChoice(IDC_BAR_LIVE, "&Live", "Enables the Live time preset");
    m_countPreset = MakeChoice(IDC_BAR_COUNT_PRESET, "&Count preset", "Stop Acquisition on event count");
    m_count = AddField(IDC_BAR_COUNT, kMaxCountPreset, "Total counts");
    m_maximum = MakeChoice(IDC_BAR_MAXIMUM, "Ma&x", "Enables the maximum counts preset");
    m_integral = MakeChoice(IDC_BAR_INTEGRAL, "&Integ", "Enables the integral counts preset");
    m_cycles = AddField(IDC_BAR_CYCLES, kMaxCycles, "Number of cycles");

    // The texts of these two buttons change later: SetParams and OnMode swap the first,
    // ShowChoices the second.
    m_timePreset->ReserveText(kDwellTimeText);
    m_unit->ReserveText(kMillisecondsText);
    MakeExclusive({m_pha, m_multiCycle, m_scaler});
    MakeExclusive({m_timePreset, m_countPreset});
    MakeExclusive({m_real, m_live});
    MakeExclusive({m_maximum, m_integral});
}

void CHWControlDialogBar::ConnectChoices()
{
    // setChecked does not emit clicked, so ShowChoices can set the buttons without running these
    // handlers.
    const auto onClick = [this](CChoiceButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    // The handlers hold copies of this lambda, as they outlive the function. The setting is a
    // reference into m_params.
    const auto choose = [this](auto& setting, auto value) {
        setting = value;
        OnChoiceChanged();
    };
    onClick(m_pha, [this] { OnMode(AcquisitionMode::Pha); });
    onClick(m_multiCycle, [this] { OnMode(AcquisitionMode::MultiCyclePha); });
    onClick(m_scaler, [this] { OnMode(AcquisitionMode::Scaler); });
    onClick(m_timePreset, [this] { OnStopMode(StopMode::Time); });
    onClick(m_countPreset, [this] { OnStopMode(StopMode::Count); });
    onClick(m_unit, [this] { OnUnit(); });
    onClick(m_real, [this, choose] { choose(m_params.m_nTimeMode, TimeMode::Real); });
    onClick(m_live, [this, choose] { choose(m_params.m_nTimeMode, TimeMode::Live); });
    onClick(m_maximum, [this, choose] { choose(m_params.m_nIntegralMode, IntegralMode::Maximum); });
    onClick(m_integral, [this, choose] { choose(m_params.m_nIntegralMode, IntegralMode::Integral); });
}

QLineEdit* CHWControlDialogBar::AddField(int id, int largest, const char* toolTip)
{
    QLineEdit* field = MakeDigitsField(id, QString::number(largest));
    field->setToolTip(toolTip);
    field->installEventFilter(this);
    return field;
}

void CHWControlDialogBar::AddGroup(std::initializer_list<QWidget*> controls, int foldedRow, int foldedColumn)
{
    QHBoxLayout* row = MakeRow(controls);
    row->addStretch();
    row->setContentsMargins({});
    row->setSpacing(3);
    auto* group = new QWidget;
    group->setLayout(row);
    AddCell(group, foldedRow, foldedColumn);
}

void CHWControlDialogBar::SetParams(const CHWControlParams& params)
{
    m_params = params;
    ShowValue(*m_time, m_params.m_nMeasTime);
    ShowValue(*m_count, m_params.m_nCountPreset);
    // Comes before ShowChoices, since it may change the stop mode, time mode and unit displayed
    // there. It also shows the cycles.
    ApplyModeRules();
    m_timePreset->setText(m_params.Mode() == AcquisitionMode::Scaler ? kDwellTimeText : "Time preset");
    ShowChoices();
    m_bInitialized = true;
}

bool CHWControlDialogBar::GetParams(CHWControlParams& params)
{
    m_bModified = false;
    TakeFields();
    // The chain ends at the first refusal, so that one field at a time is reported. Count and
    // cycles are checked in each mode, even where their fields are disabled.
    const bool accepted = CheckTime() && CheckRange(*m_count, m_params.m_nCountPreset, kMaxCountPreset) &&
                          CheckRange(*m_cycles, m_params.m_nCycles, kMaxCycles);
    params.CopyAcquisitionFields(m_params);
    return accepted;
}

void CHWControlDialogBar::EnableControls(bool on)
{
    m_bEnabled = on;
    // Switching on shows the stored settings afresh, which replaces field text not yet taken.
    if (on)
        SetParams(m_params);
    else
        ShowChoices();
}

void CHWControlDialogBar::OnMode(AcquisitionMode mode)
{
    // Must come first: ApplyModeRules rewrites the cycles field, and a number just typed there
    // could be lost.
    TakeFields();
    // Pha leaves m_nScalerMode as it was. Scaler with 1024 channels, then Pha, then multi cycle
    // therefore offers 1024 cycles, not the 1 that Pha set.
    m_params.m_nMultiMode = mode != AcquisitionMode::Pha;
    if (m_params.m_nMultiMode) {
        // After the scaler, its number of bins is offered as the number of cycles.
        if (m_params.m_nScalerMode)
            m_params.m_nCycles = m_params.m_nChannels;
        m_params.m_nScalerMode = mode == AcquisitionMode::Scaler;
    }
    ApplyModeRules();
    m_timePreset->setText(mode == AcquisitionMode::Scaler ? kDwellTimeText : "Time Preset");
    OnChoiceChanged();

    // ShowChoices has just enabled the field; a disabled one could not take the focus.
    if (mode == AcquisitionMode::MultiCyclePha)
        FocusField(*m_cycles);
    if (mode == AcquisitionMode::Scaler) {
        // Time bins have no energy.
        m_doc.m_spectrum.m_calibration.m_bShow = false;
        m_doc.UpdateAllViews(nullptr, HINT_CALIBRATION);
    }
}

void CHWControlDialogBar::OnStopMode(StopMode mode)
{
    // The time button stays enabled in the multi modes, but there ApplyModeRules has fixed the
    // stop mode, so a click changes nothing.
    if (m_params.m_nMultiMode)
        return;
    m_params.m_nStopMode = mode;
    OnChoiceChanged();
    FocusField(mode == StopMode::Time ? *m_time : *m_count);
}

// The unit goes with the typed time: the document takes both with the next choice, or at Start.
void CHWControlDialogBar::OnUnit()
{
    // The click has already toggled the button, so its state is the new unit. Unlike a choice,
    // this does not set m_bModified.
    m_params.m_nMeasTimeUnit = m_unit->isChecked() ? TimeUnit::Milliseconds : TimeUnit::Seconds;
    ShowChoices();
}

void CHWControlDialogBar::OnChoiceChanged()
{
    m_bModified = true;
    ShowChoices();
}

// Fixes the settings in which the mode leaves no choice.
void CHWControlDialogBar::ApplyModeRules()
{
    if (m_params.m_nMultiMode) {
        m_params.m_nStopMode = StopMode::Time;
        m_params.m_nTimeMode = TimeMode::Real;
    }
    // Pha counts as one cycle, and the scaler runs one cycle per channel. Multi cycle keeps the
    // typed number of cycles and fixes the unit to seconds.
    switch (m_params.Mode()) {
    case AcquisitionMode::Pha:
        m_params.m_nCycles = 1;
        break;
    case AcquisitionMode::MultiCyclePha:
        m_params.m_nMeasTimeUnit = TimeUnit::Seconds;
        break;
    case AcquisitionMode::Scaler:
        m_params.m_nCycles = m_params.m_nChannels;
        break;
    }
    ShowValue(*m_cycles, m_params.m_nCycles);
}

void CHWControlDialogBar::ShowChoices()
{
    const AcquisitionMode mode = m_params.Mode();
    const bool pha = mode == AcquisitionMode::Pha;
    const bool multiCycle = mode == AcquisitionMode::MultiCyclePha;
    const bool onTime = m_params.m_nStopMode == StopMode::Time;
    const bool milliseconds = m_params.m_nMeasTimeUnit == TimeUnit::Milliseconds;

    (pha ? m_pha : multiCycle ? m_multiCycle : m_scaler)->setChecked(true);
    (onTime ? m_timePreset : m_countPreset)->setChecked(true);
    (m_params.m_nTimeMode == TimeMode::Real ? m_real : m_live)->setChecked(true);
    (m_params.m_nIntegralMode == IntegralMode::Maximum ? m_maximum : m_integral)->setChecked(true);
    m_unit->setChecked(milliseconds);
    m_unit->setText(milliseconds ? kMillisecondsText : "sec");

    const auto enable = [this](std::initializer_list<QWidget*> controls, bool applies) {
        for (QWidget* control : controls)
            control->setEnabled(m_bEnabled && applies);
    };
    enable({m_pha, m_multiCycle, m_scaler, m_timePreset}, true);
    enable({m_time}, onTime);
    // The multi modes force real time in ApplyModeRules, so there is nothing to choose there.
    enable({m_real, m_live}, pha && onTime);
    enable({m_countPreset}, pha);
    enable({m_count, m_maximum, m_integral}, !onTime);
    enable({m_cycles}, multiCycle);
    // During a run it sets the unit of the next one.
    m_unit->setEnabled(onTime && !multiCycle);
}

bool CHWControlDialogBar::eventFilter(QObject* watched, QEvent* event)
{
    // The type test comes first, because the event may be cast to a focus event just when it is
    // one. Before any settings are shown there is nothing to check.
    if (event->type() == QEvent::FocusOut && m_bInitialized &&
        IsLeftByUser(*static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event))) {
        // All three are taken, because CheckTime also needs the cycles, but just the field being
        // left is checked.
        TakeFields();
        if (watched == m_time)
            CheckTime();
        else if (watched == m_count)
            CheckRange(*m_count, m_params.m_nCountPreset, kMaxCountPreset);
        else
            CheckRange(*m_cycles, m_params.m_nCycles, kMaxCycles);
    }
    return CFoldingRow::eventFilter(watched, event);
}

// Valid or not.
void CHWControlDialogBar::TakeFields()
{
    m_params.m_nMeasTime = LeadingInt(m_time->text().toStdString());
    m_params.m_nCountPreset = LeadingInt(m_count->text().toStdString());
    m_params.m_nCycles = LeadingInt(m_cycles->text().toStdString());
}

bool CHWControlDialogBar::CheckTime()
{
    const int time = m_params.m_nMeasTime;
    // In Pha mode the time alone is limited, in either unit. Otherwise the limit is on time times
    // cycles: with 1024 cycles, 4180 msec gives 4280320 and passes, while 4200 gives 4300800 and
    // is refused.
    if (!m_params.m_nMultiMode) {
        if (!IsUpTo(time, kMaxTime))
            return Refuse(*m_time, Format("Please enter a valid measurement time between 1 and %d!", kMaxTime));
    } else if (m_params.m_nMeasTimeUnit == TimeUnit::Milliseconds && time % kDwellStepMs != 0) {
        // ApplyModeRules sets seconds for multi cycle, so this concerns the scaler: 50 msec is
        // refused here, 60 is not. A time of 0 gets past this test and fails the range test below.
        return Refuse(*m_time, Format("Measurement time should be divided by %d msec! "
                                      "Please enter a valid measurement time!",
                                      kDwellStepMs));
    } else if (!IsUpTo(std::int64_t{time} * m_params.m_nCycles, kMaxTime)) {
        // No time makes up for an impossible number of cycles: the user would never get out of the time field.
        return Refuse(
            IsUpTo(m_params.m_nCycles, kMaxCycles) ? *m_time : *m_cycles,
            Format("Please enter a valid measurement time (time*number of cycles) between 1 and %d!", kMaxTime));
    }
    ShowValue(*m_time, time);
    return true;
}

bool CHWControlDialogBar::CheckRange(QLineEdit& field, int value, int largest)
{
    if (!IsUpTo(value, largest))
        return Refuse(field, Format("Please enter an integer between 1 and %d!", largest));
    ShowValue(field, value);
    return true;
}

bool CHWControlDialogBar::Refuse(QLineEdit& field, const std::string& message)
{
    // While one refusal waits or is open, another is not shown, but the caller still gets false.
    if (!std::exchange(m_bInMessageBox, true)) {
        // The timer fires after the caller has returned to the event loop, and not at all if the
        // bar is gone by then. The message is copied because the caller's string does not live
        // that long.
        QTimer::singleShot(0, this, [this, &field, message] {
            // No run starts until the value is put right, though the choices may have disabled its field.
            field.setEnabled(m_bEnabled);
            CDataExchange(m_doc.Services().prompts).Refuse(field, message);
            m_bInMessageBox = false;
        });
    }
    return false;
}

} // namespace mca
