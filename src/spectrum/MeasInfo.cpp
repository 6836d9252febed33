/*
 * Keeps the times, presets and progress of a measurement. A new run starts from
 * InitForAcquisition, which clears the record through Reset and then fills in the presets;
 * Serialize stores the result.
 */
#include "spectrum/MeasInfo.h"

#include "spectrum/FormatVersion.h"

#include <utility>

namespace mca {

void CMeasInfo::Reset()
{
    const CMeasInfo old = std::exchange(*this, {});
    m_nRealMsTotal = old.m_nRealMsTotal;
    m_nLiveMsTotal = old.m_nLiveMsTotal;
    m_nPresetTimeMs = old.m_nPresetTimeMs;
}

void CMeasInfo::InitForAcquisition(const CHWControlParams& params, std::int64_t totalPresetMs)
{
    // Copied before Reset, which would wipe the three fields put back below. The real and live
    // totals survive through Reset itself.
    const CMeasInfo old = *this;
    Reset();
    m_nOutOfRange = old.m_nOutOfRange;
    m_strComment = old.m_strComment;
    m_nReserved = old.m_nReserved;

    m_nPresetTimeMs = m_nTotalPresetMs = totalPresetMs;
    m_nCycles = params.m_nCycles;
    m_nTimeMode = params.m_nTimeMode;
    m_bCountPreset = params.m_nStopMode == StopMode::Count;
    m_nCountPreset = params.m_nCountPreset;
}

void CMeasInfo::Serialize(CArchive& ar)
{
    // The numbers count from 1, so 3 means m_nReserved[2]. Their odd order is that of the file and
    // must stay.
    const auto reservedWords = [&](std::initializer_list<int> numbers) {
        for (const int number : numbers)
            ar.Int(m_nReserved[number - 1]);
    };

    const std::uint32_t version = SerializeVersion(ar);
    reservedWords({3, 4, 5, 1, 2, 7, 8});
    ar.Count(m_nOutOfRange);
    reservedWords({9, 6});
    ar.Time(m_nRealMsTotal);
    ar.String(m_strComment);
    if (version < kVersionRunStatus)
        return;

    ar.Time(m_nTotalPresetMs);
    ar.Time(m_nRealTicks);
    ar.Time(m_nLiveTicks);
    ar.Time(m_nDeadTicks);
    ar.Time(m_nPrevRealTicks);
    ar.Time(m_nPrevLiveTicks);
    if (version >= kVersionDeadTimeRatio) {
        ar.Double(m_dDeadTimeRatio);
    } else {
        // Older records have an int in this place. It is read and dropped so that the fields
        // behind it are found.
        int dropped = 0;
        ar.Int(dropped);
        m_dDeadTimeRatio = 0.0;
    }
    ar.Int(m_nCycles);
    ar.Int(m_nCyclesDone);
    ar.Flag(m_nTimeMode);
    ar.Flag(m_bCountPreset);
    ar.Count(m_nAcquisitions);
    ar.Int(m_nInputRate);
    ar.Count(m_nPresetProgress);
    ar.Int(m_nCountPreset);
    ar.Time(m_nLastCycleRealTicks);
    ar.Time(m_nWindowDeadTicks);
    if (version >= kVersionDeadTimeRatio)
        ar.Time(m_nLiveMsTotal);
}

} // namespace mca
