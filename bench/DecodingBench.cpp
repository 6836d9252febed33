/*
 * Times the decoding of a realistic event stream by a spectrum with 18 ROIs and a count preset,
 * against a loop that does nothing but increment bins.
 */
#include "Ratio.h"
#include "RealisticStream.h"
#include "spectrum/Spectrum.h"

namespace mca {
namespace {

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
        // The stream is a whole number of batches long, so subspan never asks for more words than
        // remain.
        for (std::size_t at = 0; at < words.size(); at += kBatchWords)
            spectrum.ProcessEventWords(std::span(words).subspan(at, kBatchWords));
    };
    const auto bare = [&] {
        // The mask keeps marks and out-of-range words within bins 0 to 8191 too, so no branch is
        // needed.
        for (const EventWord word : words)
            ++bins[word & 8191];
    };
    MeasureRatio(state, 6.0, decode, bare);
}
BENCHMARK(DecodingAgainstBareHistogram)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mca
