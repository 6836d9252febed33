#pragma once

#include <cstdint>
#include <span>

namespace mca {

// What a range of channels holds above the straight background through its two end channels.
struct CPeakStatistics
{
    // Stands for an error that cannot be given; errors above 100 % are not shown.
    static constexpr double kNoError = 101.0;

    std::int64_t m_nIntegral = 0; // gross
    double m_dNetArea = 0.0;
    double m_dNetAreaError = kNoError; // in percent
    double m_dCentroid = 0.0;          // in channels; 0 without a net area
    double m_dFWHM = 0.0;              // in channels
};

CPeakStatistics ComputePeakStatistics(std::span<const int> counts, int firstChannel);

} // namespace mca
