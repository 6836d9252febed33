#pragma once

// The ranges of a linear vertical axis: 10, 20, 50, 100, 200, 500, ...

namespace mca {

// Its range, 2,000,000,000, is the last that fits an int. The few counts above it are drawn clipped.
inline constexpr int kTopLadderStep = 25;

constexpr int LadderRange(int step)
{
    constexpr int kFirstDecade[] = {10, 20, 50};
    int range = kFirstDecade[step % 3];
    for (int decade = 0; decade < step / 3; ++decade)
        range *= 10;
    return range;
}

// The lowest step whose range is greater than the count, or else the top one.
constexpr int LadderStepAbove(int count)
{
    int step = 0;
    while (step < kTopLadderStep && LadderRange(step) <= count)
        ++step;
    return step;
}

constexpr int LadderRangeAbove(int count)
{
    return LadderRange(LadderStepAbove(count));
}

} // namespace mca
