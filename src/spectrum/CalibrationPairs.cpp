#include "spectrum/CalibrationPairs.h"

#include <algorithm>
#include <cmath>

namespace mca {

double CCalibrationPairs::MeanX() const
{
    return Mean(&CCalibrationPair::m_dX);
}

double CCalibrationPairs::MeanY() const
{
    return Mean(&CCalibrationPair::m_dY);
}

double CCalibrationPairs::Mean(double CCalibrationPair::*coordinate) const
{
    double sum = 0.0;
    for (const CCalibrationPair& pair : *this)
        sum += pair.*coordinate;
    return empty() ? 0.0 : sum / static_cast<double>(size());
}

bool CCalibrationPairs::Fit(CCalibrationInfo& target, const std::string& unit)
{
    target.m_bValid = false;
    if (size() == 1)
        push_back({0.0, 0.0});

    // Tested on the points themselves: their mean is rounded, so equal points can leave a tiny sum of squares.
    if (std::ranges::all_of(*this, [this](const CCalibrationPair& pair) { return pair.m_dX == front().m_dX; }))
        return false;

    const double meanX = MeanX();
    const double meanY = MeanY();
    double sxx = 0.0;
    double sxy = 0.0;
    for (const auto& [x, y] : *this) {
        sxx += (x - meanX) * (x - meanX);
        sxy += (x - meanX) * (y - meanY);
    }
    const double slope = sxy / sxx;
    const double offset = meanY - meanX * slope;
    // Without a slope every channel would read the same energy.
    if (slope == 0.0 || !std::isfinite(offset))
        return false;

    target.m_dA = offset;
    target.m_dB = slope;
    target.m_strUnit = unit;
    target.m_bValid = true;
    return true;
}

} // namespace mca
