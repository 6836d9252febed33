#pragma once

#include <array>

namespace mca {

// The analyser converts on this scale whatever the channel count in use, and no array is longer.
inline constexpr int kMaxChannels = 8192;

// The channel counts that the user can set up. An imported file may bring any other up to the largest.
inline constexpr std::array kChannelCounts = {256, 512, 1024, 2048, 4096, 8192};

using ChannelCounts = std::array<int, kMaxChannels>;

constexpr bool IsChannel(int channel)
{
    return channel >= 0 && channel < kMaxChannels;
}

constexpr bool IsChannelCount(int channels)
{
    return channels >= 1 && channels <= kMaxChannels;
}

} // namespace mca
