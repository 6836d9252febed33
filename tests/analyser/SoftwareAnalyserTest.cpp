/*
 * Checks the words of the software analyser: the times of its marks, the end of its runs and the
 * statistics of its events. A bench pairs an analyser with a clock set by hand; a test sends a
 * preset, advances the clock and reads the words that are due. Event words lie below the mark
 * bits, and marks come as a real time mark followed by a dead time mark. Fixed seeds make even the
 * statistical checks repeatable.
 */
#include "analyser/SoftwareAnalyser.h"
#include "ReadWords.h"
#include "acquisition/AnalyserCommands.h"
#include "spectrum/Spectrum.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

#include <cmath>

namespace mca {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An analyser on a clock of its own.
struct CBench
{
    explicit CBench(double rate, const CHWControlParams& setup = {}, std::uint32_t seed = 1)
        : analyser(clock, rate, seed)
    {
        Send(SetupBlock(setup, kMaxChannels));
    }

    void Send(const CommandBlock& block) { ASSERT_TRUE(analyser.control(kControlCommand, block, {})); }

    Words ReadAfter(std::int64_t milliseconds)
    {
        clock.Advance(milliseconds);
        return ReadWords(analyser);
    }

    // The clock moves a hundred times the preset because a live time run lasts longer than its
    // preset. At 100000 events a second and peaking code 255, each live millisecond brings about
    // 100 * 255 / 3000 = 8.5 dead ones.
    Words Run(std::int64_t presetMs, TimeMode mode = TimeMode::Real)
    {
        Send(PresetBlock(presetMs, mode));
        return ReadAfter(100 * presetMs);
    }

    CTestClock clock;
    CSoftwareAnalyser analyser;
};

// A rate so low that practically no event falls into a test, which leaves the marks alone in the
// stream.
constexpr double kNoEvents = 1e-9;

double CountBetween(const Words& words, int first, int last)
{
    return static_cast<double>(std::ranges::count_if(words, [=](int word) { return word >= first && word <= last; }));
}

// Includes the events that are out of range, as their bit lies below those of the marks.
double CountEvents(const Words& words)
{
    return CountBetween(words, 0, kRealTimeMarkBit - 1);
}

TEST(SoftwareAnalyser, MarksComeEveryTenMillisecondsAndAtTheStop)
{
    CBench bench(kNoEvents);
    EXPECT_THAT(bench.ReadAfter(500), IsEmpty());
    bench.Send(PresetBlock(1000, TimeMode::Real));
    EXPECT_THAT(bench.ReadAfter(19), ElementsAre(RealTimeMark(10), DeadTimeMark(0)));

    // The clock now stands at 23 ms, so the mark of 20 ms is due as well as a closing pair at 23.
    // The second stop adds nothing.
    bench.clock.Advance(4);
    bench.Send(StopBlock());
    bench.Send(StopBlock());
    EXPECT_THAT(bench.ReadAfter(500),
                ElementsAre(RealTimeMark(20), DeadTimeMark(0), RealTimeMark(23), DeadTimeMark(0)));
}

TEST(SoftwareAnalyser, PresetDropsWhatAnEarlierRunLeftAndCountsFromZero)
{
    CBench bench(kNoEvents);
    bench.Send(PresetBlock(1000, TimeMode::Real));
    bench.clock.Advance(55);
    bench.Send(StopBlock());
    // The marks of the earlier 55 ms were not read and must not show up here.
    EXPECT_THAT(bench.Run(10), ElementsAre(RealTimeMark(10), DeadTimeMark(0)));
    EXPECT_THAT(bench.Run(0), IsEmpty());
}

TEST(SoftwareAnalyser, RunEndsOnTheVeryMarkAtWhichTheDecodingFindsThePresetReached)
{
    for (const TimeMode mode : {TimeMode::Real, TimeMode::Live}) {
        // Nearly half the time is dead, so the longest run wraps both counters.
        for (const int presetMs : {1, 9, 10, 11, 1234, 8192, 20001}) {
            SCOPED_TRACE(testing::Message() << presetMs << " ms in mode " << static_cast<int>(mode));
            const CHWControlParams params{.m_nPeakingCode = 255,
                                          .m_nMeasTime = presetMs,
                                          .m_nMeasTimeUnit = TimeUnit::Milliseconds,
                                          .m_nTimeMode = mode};
            const Words words = CBench(10000, params).Run(presetMs, mode);
            // A run closes with a real time mark and a dead time mark. A real time preset is
            // reached at the first of the two, a live time preset only when the dead time is known
            // too.
            const std::size_t deciding = words.size() - (mode == TimeMode::Live ? 1 : 2);

            CSpectrum spectrum;
            spectrum.SetPresets(params);
            EXPECT_FALSE(spectrum.ProcessEventWords(std::span(words).first(deciding)));
            EXPECT_TRUE(spectrum.ProcessEventWords(std::span(words).subspan(deciding, 1)));
            spectrum.ProcessEventWords(std::span(words).subspan(deciding + 1));
            CMeasInfo info;
            spectrum.FinishRun(info);
            EXPECT_EQ(mode == TimeMode::Live ? info.m_nLiveTicks : info.m_nRealTicks, presetMs);
        }
    }
}

TEST(SoftwareAnalyser, EachEventCostsOnePeakingTimeSoCountsOverLiveTimeGiveTheRate)
{
    const struct
    {
        double rate;
        int peakingCode;
        int liveMs;
    } cases[] = {{5000, 127, 4000}, {100000, 255, 200}, {2000000, 1, 100}};
    for (const auto& [rate, peakingCode, liveMs] : cases) {
        const Words words = CBench(rate, {.m_nPeakingCode = peakingCode}).Run(liveMs, TimeMode::Live);
        const double events = CountEvents(words);
        // The mark's counter is compared as it stands, so the cases keep the dead time small. The
        // second has the most: 20000 events * 255 / 3000 make 1700 ms.
        EXPECT_NEAR(words.back() & kMarkCounterMask, events * peakingCode / 3000, 1.1) << rate;
        // The run may be up to a millisecond short of the live time that its whole milliseconds show.
        EXPECT_NEAR(events, rate * liveMs / 1000, 4 * std::sqrt(events) + rate / 1000) << rate;
    }
}

TEST(SoftwareAnalyser, CountsBetweenMarksScatterLikePoisson)
{
    constexpr int kIntervals = 2000;
    constexpr double kMean = 20;
    int events = 0;
    double squares = 0;
    for (const EventWord word : CBench(kMean * 100).Run(kIntervals * 10)) {
        // A dead time mark closes an interval of 10 ms, so the count is taken and reset here.
        if (word & kDeadTimeMarkBit)
            squares += std::pow(std::exchange(events, 0) - kMean, 2);
        else if (word < kRealTimeMarkBit)
            ++events;
    }
    // The variance of a Poisson count equals its mean. Over 2000 intervals the estimate scatters
    // by about 3 percent, well within the 15 allowed.
    EXPECT_NEAR(squares / kIntervals, kMean, kMean * 0.15);
}

TEST(SoftwareAnalyser, ThresholdCutsTheSpectrumAndLeavesTheLinesAboveIt)
{
    const Words all = CBench(100000).Run(1000, TimeMode::Live);
    const Words cut = CBench(100000, {.m_nThreshold = 2000}).Run(1000, TimeMode::Live);
    // Marks are larger than any channel, so the minimum is the lowest event: channel 2000 itself
    // is kept.
    EXPECT_EQ(std::ranges::min(cut), 2000);
    EXPECT_GT(CountBetween(cut, kOutOfRangeBit, kOutOfRangeBit), 0);

    const double line = CountBetween(all, 2600, 2700);
    EXPECT_GT(line, 5 * CountBetween(all, 2900, 3000));
    // Two independent counts differ with a standard deviation of sqrt(2 * line), so this allows
    // about four of them.
    EXPECT_NEAR(CountBetween(cut, 2600, 2700), line, 6 * std::sqrt(line));
}

TEST(SoftwareAnalyser, WordsDependOnTheSeedAndTheRunButNotOnWhenTheyAreRead)
{
    CBench eager(5000);
    eager.Send(PresetBlock(300, TimeMode::Real));
    Words piecemeal;
    // Fifty reads of 7 ms reach 350 ms, past the preset of 300, and mostly fall between the marks.
    for (int i = 0; i < 50; ++i)
        std::ranges::copy(eager.ReadAfter(7), std::back_inserter(piecemeal));

    EXPECT_EQ(piecemeal, CBench(5000).Run(300));
    EXPECT_NE(piecemeal, CBench(5000, {}, 2).Run(300));
    // A second run of the same analyser draws other events although the seed is unchanged.
    EXPECT_NE(piecemeal, eager.Run(300));
}

TEST(SoftwareAnalyser, RunThatNobodyReadsKeepsABoundedBacklog)
{
    CBench bench(1e6);
    bench.Send(PresetBlock(kNoTimeLimitMs, TimeMode::Real));
    bench.clock.Advance(24 * 3600 * 1000);
    bench.Send(StopBlock());
    const Words words = bench.ReadAfter(0);
    // A day at a million events a second cannot be kept, so most of it has to be dropped, yet the
    // closing mark must still be the last word.
    EXPECT_LT(words.size(), 2 * CSoftwareAnalyser::kBacklogWords);
    EXPECT_TRUE(words.back() & kDeadTimeMarkBit);
}

} // namespace
} // namespace mca
