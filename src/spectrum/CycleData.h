#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mca {

// What was counted in one cycle or dwell, with the times of that period alone.
struct CCycleData
{
    std::vector<int> counts; // of the channels in use
    std::int64_t realMs = 0;
    std::int64_t deadMs = 0;

    std::int64_t LiveMs() const { return std::max<std::int64_t>(realMs - deadMs, 0); }
};

} // namespace mca
