#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mca {

inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

// The int nearest to the value.
constexpr int SaturateToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, kMinInt, kMaxInt));
}

// Truncates toward zero like a cast, but is defined for every double: it stops at the limits, and NaN gives 0.
constexpr int TruncateToInt(double value)
{
    return value == value ? static_cast<int>(std::clamp<double>(value, kMinInt, kMaxInt)) : 0;
}

} // namespace mca
