#pragma once

#include "platform/Saturate.h"

#include <algorithm>

// From channels and counts to pixels.

namespace mca {

// The range of a logarithmic axis.
inline constexpr int kLogDecades = 10;
// On that axis a count of 1 stands this many decades above the bottom, so that it differs from none.
inline constexpr double kLog10Of2 = 0.30102999566398120;

// Pixels per count, or per decade, when the range fills the height.
constexpr double VerticalScale(int height, int range, bool logScale)
{
    return height / (range + (logScale ? kLog10Of2 : 0.0));
}

// Truncates a distance to whole pixels. It stops so far outside any plot that a line toward it keeps its slope to
// the eye, and so far inside an int that coordinates can be added up.
constexpr int ToPixels(double distance)
{
    constexpr int kFarthest = 1 << 20;
    return std::clamp(TruncateToInt(distance), -kFarthest, kFarthest);
}

} // namespace mca
