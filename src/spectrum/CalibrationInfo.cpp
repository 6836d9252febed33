/*
 * Turns channels into text for display and stores the calibration. The formatters share the test
 * IsApplied, so raw channels appear as long as the calibration is invalid or hidden.
 */
#include "spectrum/CalibrationInfo.h"

#include "platform/Text.h"
#include "spectrum/FormatVersion.h"

namespace mca {

std::string CCalibrationInfo::FormatPosition(double channel) const
{
    return Format("%4.2f", IsApplied() ? m_dA + m_dB * channel : channel);
}

std::string CCalibrationInfo::FormatChannel(int channel, bool withUnit) const
{
    if (!IsApplied())
        return std::to_string(channel);
    return withUnit ? FormatPosition(channel) + ' ' + m_strUnit : FormatPosition(channel);
}

// A width is the difference of two positions, so the offset cancels out: with A = 5 and B = 0.5,
// 10 channels read 5.00.
std::string CCalibrationInfo::FormatWidth(double channels) const
{
    return Format("%4.2f", IsApplied() ? m_dB * channels : channels);
}

std::string CCalibrationInfo::GetUnit(bool channelWhenRaw) const
{
    return channelWhenRaw && !IsApplied() ? "ch" : m_strUnit;
}

std::string CCalibrationInfo::GetAxisLabel() const
{
    return IsApplied() ? m_strUnit + ':' : "Channel:";
}

void CCalibrationInfo::Serialize(CArchive& ar)
{
    const std::uint32_t version = SerializeVersion(ar);
    ar.Double(m_dA);
    ar.Double(m_dB);
    ar.Flag(m_bValid);
    if (version >= kVersionUnitText)
        ar.String(m_strUnit);
}

} // namespace mca
