/*
 * Derives the acquisition mode and the time presets from the raw settings, and stores and copies
 * those settings. TotalPresetMs builds on CyclePresetMs, and both give way to a fixed limit when
 * the run ends on a count.
 */
#include "spectrum/HWControlParams.h"

#include "spectrum/FormatVersion.h"

namespace mca {

AcquisitionMode CHWControlParams::Mode() const
{
    if (!m_nMultiMode)
        return AcquisitionMode::Pha;
    return m_nScalerMode ? AcquisitionMode::Scaler : AcquisitionMode::MultiCyclePha;
}

std::int64_t CHWControlParams::CyclePresetMs() const
{
    if (m_nStopMode == StopMode::Count)
        return kNoTimeLimitMs;
    // Widened before multiplying, since an int would overflow above 2147483 seconds.
    return std::int64_t{m_nMeasTime} * (m_nMeasTimeUnit == TimeUnit::Seconds ? 1000 : 1);
}

std::int64_t CHWControlParams::TotalPresetMs() const
{
    if (m_nStopMode == StopMode::Count)
        return kNoTimeLimitMs;
    // The analyser takes four bytes. Every total that fits them is exact in a double.
    const double total = static_cast<double>(CyclePresetMs()) * m_nCycles;
    // 1000 s in 5000 cycles make 5000000000 ms, which is cut to 4294967295. A negative total
    // becomes 0.
    return static_cast<std::int64_t>(std::clamp<double>(total, 0, UINT32_MAX));
}

void CHWControlParams::CopyAcquisitionFields(const CHWControlParams& other)
{
    m_nMultiMode = other.m_nMultiMode;
    m_nScalerMode = other.m_nScalerMode;
    m_nCycles = other.m_nCycles;
    m_nStopMode = other.m_nStopMode;
    m_nMeasTime = other.m_nMeasTime;
    m_nMeasTimeUnit = other.m_nMeasTimeUnit;
    m_nTimeMode = other.m_nTimeMode;
    m_nCountPreset = other.m_nCountPreset;
    m_nIntegralMode = other.m_nIntegralMode;
}

// The order of the calls is the file layout. Fields that an older record lacks keep the values
// they had.
std::uint32_t CHWControlParams::Serialize(CArchive& ar)
{
    const std::uint32_t version = SerializeVersion(ar);
    ar.Flag(m_bFirstPeak);
    ar.Flag(m_bPTE);
    ar.Flag(m_bPUDEN);
    ar.Flag(m_bPUR);
    ar.Int(m_nMeasTime);
    ar.Flag(m_nTimeMode);
    ar.Int(m_nPeakingCode);
    ar.Int(m_nThreshold);
    if (version >= kVersionCountPreset) {
        ar.Flag(m_nStopMode);
        ar.Int(m_nCountPreset);
    }
    if (version >= kVersionMultiModes) {
        ar.Flag(m_nIntegralMode);
        ar.Flag(m_nMultiMode);
        ar.Int(m_nCycles);
        ar.Flag(m_nScalerMode);
        ar.Int(m_nChannels);
    }
    // Records without a unit count in seconds. It is set here because the object may still hold
    // milliseconds.
    if (version >= kVersionTimeUnit)
        ar.Flag(m_nMeasTimeUnit);
    else
        m_nMeasTimeUnit = TimeUnit::Seconds;
    return version;
}

} // namespace mca
