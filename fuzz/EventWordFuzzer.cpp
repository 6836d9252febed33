/*
 * Plays an input as the byte stream of an analyser. The first byte picks the parameters of the
 * run; the others pass through the read buffer in small batches into a spectrum, whose finished
 * cycles or dwells are then stored in the measurement. The counts must add up to the events that
 * went in before the measurement is exercised.
 */
#include "Exercise.h"
#include "acquisition/MCAReadBuffer.h"

#include <numeric>

namespace mca {
namespace {

constexpr int kChannels = 256;

// The first byte of an input chooses the run; the rest are the analyser's.
CHWControlParams ParamsOf(std::uint8_t choice)
{
    // A series ignores the bits for the stop mode and the time mode: a choice of 5 has the bit of
    // value 4 set, yet its stop mode stays 0.
    const bool series = choice & 1;
    return {.m_nMultiMode = series,
            .m_nScalerMode = (choice & 2) != 0,
            .m_nCycles = series ? 50 : 1,
            .m_nStopMode = StopMode{!series && (choice & 4)},
            .m_nMeasTime = choice & 8 ? 20 : 1,
            .m_nMeasTimeUnit = TimeUnit{!(choice & 8)},
            .m_nTimeMode = TimeMode{!series && (choice & 16)},
            .m_nCountPreset = 5,
            .m_nIntegralMode = IntegralMode{(choice & 32) != 0}};
}

std::int64_t Sum(const std::vector<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

} // namespace

void Fuzz(std::string_view input)
{
    if (input.empty())
        return;
    CMeasurement m;
    CSpectrum& spectrum = m.m_spectrum;
    m.m_params = ParamsOf(input.front());
    spectrum.SetChannels(kChannels);
    spectrum.AddROI(10, 100).SetSelected(input.front() & 64);
    spectrum.SetPresets(m.m_params);

    CMCAReadBuffer buffer;
    // The first byte is already spent on the parameters, so an input of one byte appends nothing.
    buffer.Append({reinterpret_cast<const std::uint8_t*>(input.data()) + 1, input.size() - 1});
    std::int64_t events = 0;
    std::array<EventWord, 7> batch;
    while (const std::size_t count = buffer.ReadWords(batch)) {
        const auto words = std::span(batch).first(count);
        events += std::ranges::count_if(words, [](EventWord word) { return word < kOutOfRangeBit; });
        spectrum.ProcessEventWords(words);
    }

    const CCycleData unfinished = spectrum.FinishRun(m.m_measInfo);

    // Every period but the last is cleared from the bins when it ends.
    std::int64_t cleared = 0;
    int periods = 0;
    // With 50 cycles, periods 1 to 49 are added here, while the 50th is still in the bins and is
    // counted through the unfinished data. Adding it here too would count it twice.
    const auto take = [&](const CCycleData& period) {
        cleared += ++periods < m.m_params.m_nCycles ? Sum(period.counts) : 0;
        if (m.IsScalerMode())
            m.m_scaler.AddScalerBin(period, spectrum.LiveROIs());
        else
            m.AppendCycle(period);
    };
    while (const auto cycle = spectrum.FetchCycleData(m.m_measInfo))
        take(*cycle);
    while (const auto dwell = spectrum.FetchDwell())
        take(*dwell);
    Require(cleared + Sum(unfinished.counts) == events, "every event is counted once");
    Exercise(m);
}

} // namespace mca
