/*
 * Builds a scaler series bin by bin. AddScalerBin sums a cycle's counts for each ROI and in total,
 * and AppendBin stores the total with its dead-time factor and keeps both maxima current.
 */
#include "spectrum/ScalerSeries.h"

#include "platform/Saturate.h"

#include <numeric>

namespace mca {
namespace {

int SumOf(std::span<const int> counts)
{
    return SaturateToInt(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}));
}

// Real over live time: 1000 ms real and 800 ms live give 1.25. Without live time the factor 0
// makes corrected counts 0.
double CorrectionFactor(const CCycleData& cycle)
{
    return cycle.LiveMs() > 0 ? static_cast<double>(cycle.realMs) / static_cast<double>(cycle.LiveMs()) : 0.0;
}

} // namespace

int CScalerSeries::Corrected(int count, int bin) const
{
    return TruncateToInt(count * m_scalerFactors[bin]);
}

void CScalerSeries::AddScalerBin(const CCycleData& cycle, std::span<CROI* const> rois)
{
    if (m_nScalerBins == kMaxBins)
        return;

    const std::span<const int> counts = cycle.counts;
    const int channels = static_cast<int>(counts.size());
    for (CROI* roi : rois) {
        if (roi->GetStart() >= channels)
            continue;
        const int width = std::min(roi->GetEnd() + 1, channels) - roi->GetStart();
        roi->SetBinIntegral(m_nScalerBins, SumOf(counts.subspan(roi->GetStart(), width)));
    }
    // Comes last because it raises m_nScalerBins, which the loop above uses as this bin's index.
    AppendBin(SumOf(counts), CorrectionFactor(cycle));
}

void CScalerSeries::AppendBin(int count, double factor)
{
    const int bin = m_nScalerBins++;
    m_scalerCounts.at(bin) = count;
    m_scalerFactors.at(bin) = factor;
    m_nScalerMax = std::max(m_nScalerMax, count);
    m_nScalerCorrectedMax = std::max(m_nScalerCorrectedMax, Corrected(count, bin));
}

void CScalerSeries::ClearValues()
{
    *this = {.m_nScalerBins = m_nScalerBins};
}

} // namespace mca
