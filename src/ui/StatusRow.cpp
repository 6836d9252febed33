#include "ui/StatusRow.h"

#include "desktop/DataExchange.h"
#include "platform/Text.h"
#include "ui/Controls.h"

namespace mca {
namespace {

constexpr const char* kNotApplicable = "-";
constexpr const char* kWidestValue = "000000000";
constexpr int kFieldsPerFoldedRow = 4;
// A second that has begun still counts, unless little is left of it.
constexpr int kRemainingTimeBiasMs = 900;

// A file may hold any two numbers, and in doubles their difference cannot overflow.
std::int64_t Remaining(std::int64_t preset, std::int64_t done)
{
    const double difference = static_cast<double>(preset) - static_cast<double>(done);
    return static_cast<std::int64_t>(std::clamp<double>(difference, 0, UINT32_MAX));
}

std::string ElapsedText(const CMeasInfo& info)
{
    return std::to_string((info.m_nTimeMode == TimeMode::Real ? info.m_nRealMsTotal : info.m_nLiveMsTotal) / 1000);
}

std::string RemainingTimeText(const CMeasInfo& info)
{
    if (info.m_bCountPreset)
        return kNotApplicable;
    const std::int64_t runMs = info.m_nTimeMode == TimeMode::Real ? info.m_nRealTicks : info.m_nLiveTicks;
    return std::to_string((Remaining(info.m_nTotalPresetMs, runMs) + kRemainingTimeBiasMs) / 1000);
}

std::string CountsText(const CMeasInfo& info)
{
    return info.m_bCountPreset ? std::to_string(info.m_nPresetProgress) : kNotApplicable;
}

std::string RemainingCountsText(const CMeasInfo& info)
{
    return info.m_bCountPreset ? std::to_string(Remaining(info.m_nCountPreset, info.m_nPresetProgress))
                               : kNotApplicable;
}

std::string DeadTimeText(const CMeasInfo& info)
{
    return info.m_dDeadTimeRatio > 1.0 ? "100 %" : Format("%3.2f %%", info.m_dDeadTimeRatio * 100);
}

template <auto member>
std::string NumberText(const CMeasInfo& info)
{
    return std::to_string(info.*member);
}

struct CStatusField
{
    int id;
    const char* label;
    const char* toolTip;
    std::string (*text)(const CMeasInfo&);
};

constexpr CStatusField kFields[] = {
    {IDC_STATUS_ELAPSED, "Elapsed Time:", "Elapsed time [sec]", ElapsedText},
    {IDC_STATUS_REMAINING_TIME, "Rem. time:", "Remaining time [sec]", RemainingTimeText},
    {IDC_STATUS_COUNTS, "Counts:", "Displays the maximum or integral counts in a ROI.", CountsText},
    {IDC_STATUS_REMAINING_COUNTS, "Rem Counts:", "Remaining counts", RemainingCountsText},
    {IDC_STATUS_DEAD_TIME, "Deadtime:", "Current Deadtime [%]", DeadTimeText},
    {IDC_STATUS_ACQUISITIONS, "Acquisitions:", "Number of acquisitions", NumberText<&CMeasInfo::m_nAcquisitions>},
    {IDC_STATUS_RATE, "Rate:", "Current Count rate [cps]", NumberText<&CMeasInfo::m_nInputRate>},
    {IDC_STATUS_OUT_OF_RANGE, "Out of ADC:", "Out of ADC range", NumberText<&CMeasInfo::m_nOutOfRange>},
};

} // namespace

CStatusRow::CStatusRow()
{
    SetSpacing(4, 2);
    for (const CStatusField& status : kFields) {
        auto* label = new QLabel(status.label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(3, 0, 0, 0);
        QLineEdit* field = MakeNumberField(status.id, kWidestValue);
        MakeReadOnly(*field);
        field->setToolTip(status.toolTip);

        const auto [row, place] = std::div(static_cast<int>(m_fields.size()), kFieldsPerFoldedRow);
        AddCell(label, row, 2 * place);
        AddCell(field, row, 2 * place + 1, true);
        m_fields.push_back(field);
    }
}

void CStatusRow::ShowMeasInfo(const CMeasInfo& info)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        ShowText(*m_fields[i], kFields[i].text(info));
}

} // namespace mca
