#pragma once

#include "platform/EventWord.h"
#include "spectrum/Channels.h"

#include <random>
#include <vector>

namespace mca {

inline constexpr std::size_t kBatchWords = 4096;

// Two peaks on a falling continuum whose tail is out of range, at 100,000 events a second; in whole batches.
inline std::vector<EventWord> RealisticStream()
{
    std::mt19937 random;
    std::bernoulli_distribution coin;
    std::exponential_distribution continuum(1.0 / 2000);
    std::normal_distribution peakShape(0.0, 15.0);

    std::vector<EventWord> words;
    for (int ms = 10; ms <= 10000; ms += 10) {
        for (int i = 0; i < 1000; ++i) {
            const double height = coin(random) ? continuum(random) : (coin(random) ? 2100 : 5300) + peakShape(random);
            words.push_back(height < kMaxChannels ? static_cast<EventWord>(height) : kOutOfRangeBit);
        }
        words.insert(words.end(), {RealTimeMark(ms), DeadTimeMark(ms / 10)});
    }
    words.resize(words.size() / kBatchWords * kBatchWords);
    return words;
}

} // namespace mca
