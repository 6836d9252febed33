#pragma once

#include "spectrum/CalibrationInfo.h"

#include <vector>

namespace mca {

struct CCalibrationPair
{
    double m_dX = 0.0; // a centroid, in channels
    double m_dY = 0.0; // the value that belongs there
};

// The points through which a calibration is fitted.
class CCalibrationPairs : public std::vector<CCalibrationPair>
{
public:
    using vector::vector;

    double MeanX() const;
    double MeanY() const;

    // Fits the least-squares line; a single point is first joined by the origin. Without points, or with all at one
    // channel, the target becomes invalid and keeps its other values. Returns whether the target is valid.
    bool Fit(CCalibrationInfo& target, const std::string& unit);

private:
    double Mean(double CCalibrationPair::*coordinate) const;
};

} // namespace mca
