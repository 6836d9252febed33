#pragma once

#include "platform/Archive.h"
#include "spectrum/HWControlParams.h"

#include <array>
#include <cstdint>
#include <string>

namespace mca {

// The status of the measurement as the user sees it. It belongs to the user-interface thread. Times are in ms.
struct CMeasInfo
{
    // Over all runs since the measurement was last cleared.
    std::int64_t m_nRealMsTotal = 0;
    std::int64_t m_nLiveMsTotal = 0;

    // What the run was asked to do.
    std::int64_t m_nPresetTimeMs = 0;  // all cycles together; not stored
    std::int64_t m_nTotalPresetMs = 0; // the same, stored
    int m_nCycles = 0;
    TimeMode m_nTimeMode = TimeMode::Real;
    bool m_bCountPreset = false;
    int m_nCountPreset = 0;

    // How far it has come.
    std::int64_t m_nRealTicks = 0;
    std::int64_t m_nLiveTicks = 0;
    std::int64_t m_nDeadTicks = 0;
    std::int64_t m_nPrevRealTicks = 0;
    std::int64_t m_nPrevLiveTicks = 0;
    std::int64_t m_nLastCycleRealTicks = 0;
    std::int64_t m_nWindowDeadTicks = 0;
    double m_dDeadTimeRatio = 0.0; // over the last 100 marks
    int m_nCyclesDone = 0;
    int m_nInputRate = 0; // per second
    std::int64_t m_nAcquisitions = 0;
    std::int64_t m_nOutOfRange = 0;
    std::int64_t m_nPresetProgress = 0; // what the count preset is compared with

    // Only carried from file to file.
    std::string m_strComment;
    std::array<int, 9> m_nReserved{};

    // Keeps the two totals and m_nPresetTimeMs.
    void Reset();
    // Keeps the two totals, the out-of-range count and what is only carried.
    void InitForAcquisition(const CHWControlParams& params, std::int64_t totalPresetMs);

    void Serialize(CArchive& ar);
};

} // namespace mca
