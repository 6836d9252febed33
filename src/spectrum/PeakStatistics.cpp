#include "spectrum/PeakStatistics.h"

#include <algorithm>
#include <cmath>

namespace mca {
namespace {

// The width at half maximum of a Gaussian whose area equals its height.
constexpr double kGaussianWidth = 0.9394;

} // namespace

CPeakStatistics ComputePeakStatistics(std::span<const int> counts, int firstChannel)
{
    CPeakStatistics result;
    if (counts.empty())
        return result;

    const int n = static_cast<int>(counts.size());
    const double left = counts.front();
    const double right = counts.back();

    double moment = 0.0;
    double peak = 0.0;
    double backgroundWeight = 0.0; // of the channels that do not rise above the background
    double backgroundCounts = 0.0;
    for (int k = 0; k < n; ++k) {
        result.m_nIntegral += counts[k];
        // Multiplying first makes the line exact wherever it passes through a whole count, as it does at both ends.
        // A rounding residue there would pass for a peak and change the error.
        const double background = n > 1 ? left + (right - left) * k / (n - 1) : left;
        const double net = counts[k] - background;
        if (net > 0.0) {
            result.m_dNetArea += net;
            moment += net * (firstChannel + k);
            peak = std::max(peak, net);
        } else if (n > 1) {
            backgroundWeight += 1.0 - static_cast<double>(k) / (n - 1);
            backgroundCounts += counts[k];
        }
    }
    if (result.m_dNetArea == 0.0)
        return result;

    const double ends = left + right;
    const double lever = n * 0.5 - backgroundWeight;
    const double variance = ends * lever * lever + static_cast<double>(result.m_nIntegral) - ends - backgroundCounts;
    if (variance >= 0.0)
        result.m_dNetAreaError = 100.0 * std::sqrt(variance) / result.m_dNetArea;
    result.m_dCentroid = moment / result.m_dNetArea;
    result.m_dFWHM = kGaussianWidth * result.m_dNetArea / peak;
    return result;
}

} // namespace mca
