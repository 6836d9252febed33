#pragma once

#include "spectrum/Channels.h"
#include "spectrum/CycleData.h"
#include "spectrum/ROI.h"

#include <algorithm>
#include <span>
#include <vector>

namespace mca {

// The result of a scaler run: for each time bin the total count and its dead-time correction factor.
class CScalerSeries
{
public:
    static constexpr int kMaxBins = kMaxChannels;

    int m_nScalerBins = 0; // never above kMaxBins
    std::vector<int> m_scalerCounts = std::vector<int>(kMaxBins, 0);
    std::vector<double> m_scalerFactors = std::vector<double>(kMaxBins, 1.0);
    int m_nScalerMax = 0;
    int m_nScalerCorrectedMax = 0;

    // A count of the bin, the total or a ROI's, as it would have been without dead time.
    int Corrected(int count, int bin) const;
    int Maximum(bool corrected) const { return corrected ? m_nScalerCorrectedMax : m_nScalerMax; }

    // Adds the cycle as the next bin, here and in each of the ROIs. A full series takes no more.
    void AddScalerBin(const CCycleData& cycle, std::span<CROI* const> rois);
    // Adds a bin whose values are known.
    void AppendBin(int count, double factor);
    // Zeroes the values and keeps the number of bins.
    void ClearValues();
};

} // namespace mca
