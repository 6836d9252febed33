#include "Ratio.h"
#include "spectrum/Spectrum.h"

#include <random>

namespace mca {
namespace {

constexpr std::size_t kBatchWords = 4096;

// Two peaks on a falling continuum whose tail is out of range, at 100,000 events a second.
std::vector<EventWord> RealisticStream()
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

void DecodingAgainstBareHistogram(benchmark::State& state)
{
    const std::vector<EventWord> words = RealisticStream();

    CSpectrum spectrum;
    for (int i = 0; i < 18; ++i)
        spectrum.AddROI(i * 400, i * 400 + 200).SetSelected(i == 5);
    spectrum.SetPresets({.m_nStopMode = StopMode::Count, .m_nCountPreset = 100000000});
    std::vector<int> bins(kMaxChannels);
    benchmark::DoNotOptimize(bins.data());

    const auto decode = [&] {
        for (std::size_t at = 0; at < words.size(); at += kBatchWords)
            spectrum.ProcessEventWords(std::span(words).subspan(at, kBatchWords));
    };
    const auto bare = [&] {
        for (const EventWord word : words)
            ++bins[word & 8191];
    };
    MeasureRatio(state, 6.0, decode, bare);
}
BENCHMARK(DecodingAgainstBareHistogram)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mca
