/*
 * Edits a copy of the hardware settings, which GetSetup hands back. The options live in the radio
 * buttons and check boxes, while m_setup and m_dPeakingTime hold the channel count and the numbers
 * last taken from the fields. ShowSetup puts the initial values into the controls, and
 * UpdateControlStates enables those that the options call for. accept runs the checks and
 * questions in order, and a refused or declined one keeps the dialog open.
 */
#include "ui/HWSetupDlg.h"

#include "desktop/DataExchange.h"
#include "platform/AnalyserProtocol.h"
#include "platform/Text.h"
#include "ui/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>

#include <optional>

namespace mca {
namespace {

constexpr double kMinPeakingTime = 0.33;
constexpr double kMaxPeakingTime = 85;
// Peaking times are shown and compared to six decimals of a microsecond.
constexpr int kPicosecondsPerMicrosecond = 1000000;

// Integer division cuts to whole picoseconds. With steps of 1/3 microsecond, code 2 gives 666666
// picoseconds, hence 0.666666 and not 0.666667.
double PeakingTimeOf(int code)
{
    const std::int64_t picoseconds = std::int64_t{code} * kPicosecondsPerMicrosecond / kPeakingCodesPerMicrosecond;
    return static_cast<double>(picoseconds) / kPicosecondsPerMicrosecond;
}

int NearestPeakingCode(double microseconds)
{
    return RoundHalfUp(microseconds * kPeakingCodesPerMicrosecond);
}

int RealisableThreshold(const CHardwareSetup& setup)
{
    // At least 1, so that few channels do not lead to a division by zero. The threshold is then
    // rounded down to a step: with a step of 4, 1023 becomes 1020.
    const int step = std::max(setup.channels / kThresholdSteps, 1);
    return setup.customThreshold / step * step;
}

// A number of any length is still a number: one beyond every threshold is refused for its range, not as text.
std::optional<int> TypedThreshold(const QLineEdit& field)
{
    if (const std::optional<qint64> typed = ParseInteger(field))
        return SaturateToInt(*typed);
    static const QRegularExpression kInteger(R"(^\s*[+-]?\d+\s*$)");
    // Numbers too long for 64 bits end up here. kMinInt is below 0 and kMaxInt is not below any
    // channel count, so CheckRanges refuses both.
    if (kInteger.match(field.text()).hasMatch())
        return field.text().trimmed().startsWith('-') ? kMinInt : kMaxInt;
    return std::nullopt;
}

} // namespace

// CreateAdvancedGroup runs in the initializer list and uses the option controls and the peaking
// time field, so m_advancedGroup must be declared after them.
CHWSetupDlg::CHWSetupDlg(CPrompts& prompts, const CHardwareSetup& setup, bool editable, bool documentModified,
                         QWidget* parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_bDocumentModified(documentModified),
      m_setup(setup),
      m_dPeakingTime(PeakingTimeOf(setup.peakingCode)),
      m_defaultThreshold(MakeControl<QRadioButton>(IDC_SETUP_DEFAULT_THRESHOLD, "Default threshold (channels/32)")),
      m_customThreshold(MakeControl<QRadioButton>(IDC_SETUP_CUSTOM_THRESHOLD, "Use custom threshold:")),
      m_threshold(MakeDigitsField(IDC_SETUP_THRESHOLD, "000000")),
      m_advancedButton(MakeButton(IDC_SETUP_ADVANCED, {})),
      m_firstPeak(MakeControl<QRadioButton>(IDC_SETUP_FIRST_PEAK, "First peak")),
      m_absolutePeak(MakeControl<QRadioButton>(IDC_SETUP_ABSOLUTE_PEAK, "Absolute peak")),
      m_pileUpRejection(MakeControl<QCheckBox>(IDC_SETUP_PILE_UP_REJECTION, "Pile-up rejection")),
      m_pileUpLossCorrection(MakeControl<QCheckBox>(IDC_SETUP_PILE_UP_CORRECTION, "Pile-up loss correction")),
      m_protectTime(MakeControl<QCheckBox>(IDC_SETUP_PROTECT_TIME, "Protect time enable")),
      m_peakingTime(MakeNumberField(IDC_SETUP_PEAKING_TIME, "000.000000")),
      m_advancedGroup(CreateAdvancedGroup())
{
    setWindowTitle("Hardware Setup");
    QWidget* channels = CreateChannelsGroup();
    QWidget* threshold = CreateThresholdGroup();
    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at the size of its content, so that it grows and shrinks with the advanced
    // group.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* part : std::initializer_list<QWidget*>{channels, threshold, m_advancedButton, m_advancedGroup})
        layout->addWidget(part);
    layout->addWidget(MakeOkCancel(*this));

    m_advancedButton->setToolTip("Shows or hides the advanced ardware settings.");
    connect(m_advancedButton, &QPushButton::clicked, this,
            [this] { ShowAdvancedSettings(m_advancedGroup->isHidden()); });

    ShowSetup();
    ShowAdvancedSettings(false);
    // Disabling a group disables the controls inside, whatever ShowSetup enabled. The advanced
    // button stays usable, so the settings can be read even when they cannot be edited.
    for (QWidget* setting : {channels, threshold, m_advancedGroup})
        setting->setEnabled(editable);
    OkButtonOf(*this).setEnabled(editable);
}

QWidget* CHWSetupDlg::CreateChannelsGroup()
{
    auto* group = new QGroupBox("Number of channels");
    auto* row = new QHBoxLayout(group);
    // The ids run on from the first, one for each entry of kChannelCounts, in that order.
    int id = IDC_SETUP_FIRST_CHANNELS;
    for (const int channels : kChannelCounts) {
        auto* radio = MakeControl<QRadioButton>(id++, QString::number(channels));
        radio->setChecked(channels == m_setup.channels);
        connect(radio, &QRadioButton::clicked, this, [this, channels] { OnChannelsChanged(channels); });
        row->addWidget(radio);
    }
    return group;
}

QWidget* CHWSetupDlg::CreateThresholdGroup()
{
    auto* group = new QGroupBox;
    auto* lines = new QVBoxLayout(group);
    lines->addWidget(m_defaultThreshold);
    lines->addLayout(MakeRow({m_customThreshold, m_threshold, new QLabel("channels"), nullptr}));
    connect(m_defaultThreshold, &QRadioButton::clicked, m_threshold, [this] { m_threshold->setEnabled(false); });
    connect(m_customThreshold, &QRadioButton::clicked, m_threshold, [this] { m_threshold->setEnabled(true); });
    return group;
}

QWidget* CHWSetupDlg::CreateAdvancedGroup()
{
    auto* group = MakeControl<QGroupBox>(IDC_SETUP_ADVANCED_GROUP);
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_firstPeak, 0, 0);
    grid->addWidget(m_absolutePeak, 1, 0);
    grid->addWidget(m_pileUpRejection, 0, 1);
    grid->addWidget(m_pileUpLossCorrection, 1, 1);
    grid->addWidget(m_protectTime, 2, 1);
    grid->addLayout(MakeRow({new QLabel("Peaking time:"), m_peakingTime, new QLabel("us"), nullptr}), 3, 0, 1, 2);
    // Comes after the widgets are in the grid, since that makes them children of the group. The
    // peaking time field is no button and stays out of it.
    for (const QAbstractButton* option : group->findChildren<QAbstractButton*>())
        connect(option, &QAbstractButton::clicked, this, &CHWSetupDlg::OnPeakOptionChanged);
    return group;
}

void CHWSetupDlg::ShowSetup()
{
    (m_setup.useCustomThreshold ? m_customThreshold : m_defaultThreshold)->setChecked(true);
    ShowValue(*m_threshold, m_setup.customThreshold);
    m_threshold->setEnabled(m_setup.useCustomThreshold);
    (m_setup.firstPeak ? m_firstPeak : m_absolutePeak)->setChecked(true);
    m_pileUpRejection->setChecked(m_setup.pileUpRejection);
    m_pileUpLossCorrection->setChecked(m_setup.pileUpLossCorrection);
    m_protectTime->setChecked(m_setup.protectTime);
    ShowValue(*m_peakingTime, m_dPeakingTime);
    UpdateControlStates();
}

CHardwareSetup CHWSetupDlg::GetSetup() const
{
    // Options come from the controls, but the numbers from the last TakeValues, so text typed
    // since then is not included.
    return {.channels = m_setup.channels,
            .useCustomThreshold = m_customThreshold->isChecked(),
            .customThreshold = m_setup.customThreshold,
            .peakingCode = NearestPeakingCode(m_dPeakingTime),
            .firstPeak = m_firstPeak->isChecked(),
            .pileUpRejection = m_pileUpRejection->isChecked(),
            .pileUpLossCorrection = m_pileUpLossCorrection->isChecked(),
            .protectTime = m_protectTime->isChecked()};
}

void CHWSetupDlg::OnChannelsChanged(int channels)
{
    // The scaling starts from the typed threshold. If a field cannot be read, the threshold taken
    // earlier is scaled instead.
    TakeValues();
    // Keeps the threshold's place in the range: 100 of 1024 channels becomes 400 of 4096. 64 bits
    // hold the product even for a saturated threshold.
    m_setup.customThreshold = SaturateToInt(std::int64_t{m_setup.customThreshold} * channels / m_setup.channels);
    m_setup.channels = channels;
    // Needs the new channel count, as the step depends on it.
    m_setup.customThreshold = RealisableThreshold(m_setup);
    ShowValue(*m_threshold, m_setup.customThreshold);
}

void CHWSetupDlg::OnPeakOptionChanged()
{
    // Comes before TakeValues, whose refusal enables the field at fault through Reveal; the other
    // way round, the field could be disabled again.
    UpdateControlStates();
    TakeValues();
}

void CHWSetupDlg::UpdateControlStates()
{
    const CHardwareSetup setup = GetSetup();
    m_pileUpRejection->setEnabled(setup.firstPeak);
    m_pileUpLossCorrection->setEnabled(setup.firstPeak);
    // A pile-up box can stay checked while disabled, so it counts just together with firstPeak.
    m_peakingTime->setEnabled((setup.firstPeak && (setup.pileUpRejection || setup.pileUpLossCorrection)) ||
                              setup.protectTime);
}

void CHWSetupDlg::ShowAdvancedSettings(bool show)
{
    m_advancedButton->setText(show ? "Hide advanced settings" : "Show advanced settings");
    m_advancedGroup->setVisible(show);
}

void CHWSetupDlg::accept()
{
    // The range checks need the taken numbers, and the questions about rounding need numbers in
    // range. The question about clearing comes last, when nothing else can stop the settings.
    if (TakeValues() && CheckRanges() && ConfirmThresholdResolution() && ConfirmPeakingTimeGrid() && ConfirmClearing())
        QDialog::accept();
}

bool CHWSetupDlg::TakeValues()
{
    const CDataExchange exchange(m_prompts);
    // If the peaking time cannot be read, the threshold is not taken and keeps its former value.
    if (!exchange.Take(*m_peakingTime, m_dPeakingTime))
        return Reveal(*m_peakingTime);
    const std::optional<int> threshold = TypedThreshold(*m_threshold);
    if (!threshold) {
        exchange.Refuse(*m_threshold, "Please enter an integer.");
        return Reveal(*m_threshold);
    }
    m_setup.customThreshold = *threshold;
    return true;
}

bool CHWSetupDlg::CheckRanges()
{
    // Checked even when the default threshold is chosen. With 1024 channels, 1023 is the largest
    // accepted.
    if (m_setup.customThreshold < 0 || m_setup.customThreshold >= m_setup.channels) {
        m_prompts.ShowMessage(Format("Please enter an integer between 0 and %d!", m_setup.channels - 1));
        return Reveal(*m_threshold);
    }
    if (m_dPeakingTime < kMinPeakingTime || m_dPeakingTime > kMaxPeakingTime) {
        m_prompts.ShowMessage(
            Format("Please enter a valid peaking time between %g and %g!", kMinPeakingTime, kMaxPeakingTime));
        return Reveal(*m_peakingTime);
    }
    return true;
}

bool CHWSetupDlg::ConfirmThresholdResolution()
{
    const int threshold = RealisableThreshold(m_setup);
    if (threshold == m_setup.customThreshold)
        return true;
    if (!m_prompts.Confirm(
            Format("The resolution of the threshold is 11 bits. Do you accept new custom threshold value %d?",
                   threshold),
            "Threshold error"))
        return false;
    m_setup.customThreshold = threshold;
    ShowValue(*m_threshold, threshold);
    return true;
}

bool CHWSetupDlg::ConfirmPeakingTimeGrid()
{
    const double onGrid = PeakingTimeOf(NearestPeakingCode(m_dPeakingTime));
    // Compared in whole picoseconds, as doubles could differ in their last bits. With steps of 1/3
    // microsecond, 1.4 is offered as 1.333333, while 1.333333 itself passes without a question.
    if (RoundHalfUp(onGrid * kPicosecondsPerMicrosecond) == RoundHalfUp(m_dPeakingTime * kPicosecondsPerMicrosecond))
        return true;
    const std::string text = Format("%2.6f", onGrid);
    if (!m_prompts.Confirm("The steps of peaking time is 1/3 microsecond. Do you accept the new peaking time " + text +
                               "?",
                           "Peaking time error"))
        return false;
    m_dPeakingTime = onGrid;
    ShowText(*m_peakingTime, text);
    return true;
}

bool CHWSetupDlg::ConfirmClearing()
{
    return !m_bDocumentModified ||
           m_prompts.Confirm("Do you really want to clear the current spectrum and apply new settings?", "Clear");
}

// Brings a refused field within reach, though the choices may have disabled or hidden it. Always gives false.
bool CHWSetupDlg::Reveal(QLineEdit& field)
{
    // The peaking time is the one text field in the advanced group, which must be visible before
    // the field can hold the focus.
    if (&field == m_peakingTime)
        ShowAdvancedSettings(true);
    field.setEnabled(true);
    FocusField(field);
    return false;
}

} // namespace mca
