/*
 * Feeds raw words to CSpectrum and checks the bins, times, cycles and stop signal that come out. A
 * test calls Start to set the presets, feeds words in one or more batches, then collects the
 * results through the Fetch calls and FinishRun. Words below 0x8000 are events; marks carry
 * running real and dead times in milliseconds, which wrap at 8192. Bins keep their counts over a
 * new Start, so a test that needs empty ones calls Reset.
 */
#include "spectrum/Spectrum.h"
#include "support/WordStream.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

class Decoding : public testing::Test
{
protected:
    void Start(const CHWControlParams& params = {})
    {
        stream = {};
        spectrum.SetPresets(params);
        info.InitForAcquisition(params, params.TotalPresetMs());
    }
    bool Feed(CWordStream& words) { return spectrum.ProcessEventWords(words.Take()); }
    bool Feed(const std::vector<EventWord>& words) { return spectrum.ProcessEventWords(words); }

    static CHWControlParams Series(bool scaler, int cycles, int cycleMs)
    {
        return {.m_nMultiMode = true,
                .m_nScalerMode = scaler,
                .m_nCycles = cycles,
                .m_nMeasTime = cycleMs,
                .m_nMeasTimeUnit = TimeUnit::Milliseconds};
    }

    static CHWControlParams CountPreset(int counts, IntegralMode mode)
    {
        return {.m_nStopMode = StopMode::Count, .m_nCountPreset = counts, .m_nIntegralMode = mode};
    }

    // A missing cycle becomes three zeros, which no test expects, so it shows up as a mismatch
    // rather than a crash.
    static auto Summary(const std::optional<CCycleData>& cycle)
    {
        return cycle ? std::array<std::int64_t, 3>{cycle->counts.at(5), cycle->realMs, cycle->deadMs}
                     : std::array<std::int64_t, 3>{};
    }

    CSpectrum spectrum;
    CMeasInfo info;
    CWordStream stream;
};

using testing::ElementsAre;

TEST_F(Decoding, EveryKindOfWordIsCountedWhereItBelongs)
{
    spectrum.SetChannels(256);
    Start();
    // Bit 0x2000 is set in three of these words, 0x2000, 0x3FFF and 0xA005, matching the 3 out of
    // range. Real time passes 8190 and comes back to 5, so it is 8192 + 5 = 8197, and the repeated
    // 5 adds nothing. Live time is 8197 - 9.
    Feed({0, 31, 32, 0x1FFF, 0x2000, 0x3FFF, RealTimeMark(300), RealTimeMark(8190), RealTimeMark(5), RealTimeMark(5),
          0xA005, 0xC009});
    spectrum.FinishRun(info);

    EXPECT_THAT((std::array{spectrum.GetCount(0), spectrum.GetCount(1), spectrum.GetCount(255)}), ElementsAre(2, 1, 1));
    EXPECT_EQ(info.m_nAcquisitions, 6);
    EXPECT_EQ(info.m_nOutOfRange, 3);
    EXPECT_EQ(info.m_nRealTicks, 8197);
    EXPECT_EQ(info.m_nDeadTicks, 9);
    EXPECT_EQ(info.m_nLiveTicks, 8188);
}

TEST_F(Decoding, ImportedOddChannelCountStillTakesEveryEvent)
{
    spectrum.SetChannels(1025);
    Start();
    // 4096 * 1025 / 8192 is 512 and 8191 * 1025 / 8192 is 1024, rounded down. A whole-number bin
    // width of 8192 / 1025 = 7 would send 8191 to bin 1170.
    Feed({0, 4096, 8191});
    EXPECT_THAT((std::array{spectrum.GetCount(0), spectrum.GetCount(512), spectrum.GetCount(1024)}),
                ElementsAre(1, 1, 1));
}

TEST_F(Decoding, FetchBetweenTheTwoMarksOfAPairDoesNotMoveDeadTimeToTheNextDwell)
{
    Start(Series(true, 100, 20));
    Feed({RealTimeMark(10), DeadTimeMark(5), RealTimeMark(20)});
    // The dwell has its 20 ms, but it is held back until the dead-time mark of the same pair
    // arrives.
    EXPECT_FALSE(spectrum.FetchDwell());
    Feed({DeadTimeMark(10), RealTimeMark(30), DeadTimeMark(15), RealTimeMark(40)});
    EXPECT_THAT(Summary(spectrum.FetchDwell()), ElementsAre(0, 20, 10));
    // FinishRun releases the second dwell without waiting for its mark, with 15 - 10 = 5 ms dead.
    spectrum.FinishRun(info);
    EXPECT_THAT(Summary(spectrum.FetchDwell()), ElementsAre(0, 20, 5));
}

TEST_F(Decoding, StatusComesEveryHalfSecondWithRateAndDeadTimeOfTheLastHundredMarks)
{
    Start();
    Feed(stream.Events(1, 50).Pass(490, 9));
    EXPECT_FALSE(spectrum.FetchStatus(info));
    // The status is taken at the 500 ms mark, so it holds 50 events and a rate of 50 / 0.5 s =
    // 100, while FetchProgress also sees the 7 that follow.
    Feed(stream.Pass(10, 9).Events(1, 7));
    EXPECT_TRUE(spectrum.FetchStatus(info));
    EXPECT_FALSE(spectrum.FetchStatus(info));
    EXPECT_EQ(info.m_nInputRate, 100);
    EXPECT_EQ(info.m_nAcquisitions, 50);
    spectrum.FetchProgress(info);
    EXPECT_EQ(info.m_nAcquisitions, 57);

    // 150 marks with 2 ms dead in 10 push the earlier 9 ms ones out of the window. Over the whole
    // run the ratio would be 750 / 2000 = 0.375.
    Feed(stream.Pass(1500, 2));
    spectrum.FetchStatus(info);
    EXPECT_DOUBLE_EQ(info.m_dDeadTimeRatio, 0.2);
}

TEST_F(Decoding, TotalsAddUpOverRunsWhileEachRunStartsFromZero)
{
    for (int run = 0; run < 2; ++run) {
        Start({.m_nMeasTime = 10});
        EXPECT_FALSE(Feed(stream.Events(5).Pass(9990, 1)));
        // A status fetched in mid run must not make FinishRun add the same time to the totals
        // twice.
        spectrum.FetchStatus(info);
        EXPECT_TRUE(Feed(stream.Pass(10, 1)));
        spectrum.FinishRun(info);
    }
    EXPECT_EQ(info.m_nRealTicks, 10000);
    EXPECT_EQ(info.m_nRealMsTotal, 20000);
    EXPECT_EQ(info.m_nLiveMsTotal, 18000);
    EXPECT_EQ(spectrum.GetCount(5), 2);
}

TEST_F(Decoding, LiveTimePresetStopsAtADeadTimeMarkWithoutEndingACycle)
{
    Start({.m_nMeasTime = 1, .m_nTimeMode = TimeMode::Live});
    // Live time is judged once the dead time is known: 1210 - 201 = 1009 would pass the preset too
    // early, and the mark of 210 brings it to 1000, which just meets it.
    EXPECT_FALSE(Feed({RealTimeMark(1200), DeadTimeMark(201), RealTimeMark(1210)}));
    EXPECT_TRUE(Feed({DeadTimeMark(210)}));
    EXPECT_FALSE(spectrum.FetchCycleData(info));
}

TEST_F(Decoding, FinishedCyclesWaitInOrderEachWithItsOwnTimes)
{
    Start(Series(false, 3, 1000));
    EXPECT_FALSE(Feed(stream.Events(5, 1).Pass(1000, 1).Events(5, 2).Pass(1000, 2).Events(5, 3)));
    EXPECT_TRUE(Feed(stream.Pass(1000, 3)));
    EXPECT_EQ(spectrum.GetCount(5), 3) << "the last cycle stays on display";
    Feed(stream.Pass(1000));

    EXPECT_THAT(Summary(spectrum.FetchCycleData(info)), ElementsAre(1, 1000, 100));
    EXPECT_THAT(Summary(spectrum.FetchCycleData(info)), ElementsAre(2, 1000, 200));
    EXPECT_THAT(Summary(spectrum.FetchCycleData(info)), ElementsAre(3, 1000, 300));
    EXPECT_FALSE(spectrum.FetchCycleData(info));
    EXPECT_TRUE(spectrum.FetchStatus(info));
}

TEST_F(Decoding, DeadTimeBelongsToItsCycleWhicheverMarkOfAPairComesFirst)
{
    const std::vector<EventWord> orders[] = {
        {RealTimeMark(1000), DeadTimeMark(100), RealTimeMark(2000), DeadTimeMark(300)},
        {DeadTimeMark(100), RealTimeMark(1000), DeadTimeMark(300), RealTimeMark(2000)}};
    for (const std::vector<EventWord>& words : orders) {
        Start(Series(true, 2, 1000));
        for (const EventWord word : words)
            Feed({word});
        EXPECT_THAT(Summary(spectrum.FetchDwell()), ElementsAre(0, 1000, 100));
        EXPECT_THAT(Summary(spectrum.FetchDwell()), ElementsAre(0, 1000, 200));
    }
}

TEST_F(Decoding, ExcessOverThePresetShortensTheNextCycleButIsTimedOnlyOnce)
{
    Start(Series(false, 3, 1000));
    // The second cycle needs 1000 - 7 = 993 ms, ends at the 2001 mark and is credited with 2001 -
    // 1007 = 994. The 299 ms left over come from FinishRun as the unfinished cycle.
    Feed({RealTimeMark(1007), RealTimeMark(2001), RealTimeMark(2300)});
    EXPECT_EQ(spectrum.FetchCycleData(info)->realMs, 1007);
    EXPECT_EQ(spectrum.FetchCycleData(info)->realMs, 994);
    EXPECT_EQ(spectrum.FinishRun(info).realMs, 299);
}

TEST_F(Decoding, SeriesInMillisecondsTakesEveryCycleWhileOneInSecondsEndsWhenLessThan100MsRemain)
{
    for (const bool scaler : {false, true}) {
        Start(Series(scaler, 100, 20));
        EXPECT_FALSE(Feed(stream.Pass(1990)));
        EXPECT_TRUE(Feed(stream.Pass(10)));
        EXPECT_EQ(spectrum.FinishRun(info).realMs, 0);
        EXPECT_EQ(info.m_nCyclesDone, 100);
    }
    // A late first mark leaves 50 ms of two cycles of a second.
    Start({.m_nMultiMode = true, .m_nCycles = 2, .m_nMeasTime = 1});
    EXPECT_TRUE(Feed({RealTimeMark(1950)}));
    // The same 50 ms left in a series set in milliseconds keep it running.
    Start(Series(false, 2, 1000));
    EXPECT_FALSE(Feed({RealTimeMark(1950)}));
}

TEST_F(Decoding, NewRunAndResetDropWhatWasWaiting)
{
    for (const bool scaler : {false, true}) {
        for (const bool reset : {false, true}) {
            Start(Series(scaler, 5, 500));
            Feed(stream.Pass(1000));
            reset ? spectrum.Reset() : Start();
            EXPECT_FALSE(spectrum.FetchStatus(info) || spectrum.FetchCycleData(info) || spectrum.FetchDwell());
        }
    }
}

TEST_F(Decoding, DwellsAreKeptFromTheFirstWordAndInScalerRunsOnly)
{
    Start(Series(true, 100, 20));
    Feed(stream.Events(5, 4).Pass(20, 1).Events(5, 3).Pass(20, 5));
    EXPECT_THAT(Summary(spectrum.FetchDwell()), ElementsAre(4, 20, 2));
    EXPECT_THAT(Summary(spectrum.FetchDwell()), ElementsAre(3, 20, 10));
    EXPECT_FALSE(spectrum.FetchDwell() || spectrum.FetchCycleData(info));

    spectrum.Reset();
    // 40 ms with 9 dead in every 10 give 4 ms live, short of the 20 ms preset, so the run is still
    // going when the last events come.
    Start({.m_nMeasTime = 20, .m_nMeasTimeUnit = TimeUnit::Milliseconds, .m_nTimeMode = TimeMode::Live});
    Feed(stream.Events(5, 4).Pass(40, 9).Events(5, 3));
    EXPECT_FALSE(spectrum.FetchDwell());
    EXPECT_EQ(spectrum.GetMaxCount(), 7);
}

TEST_F(Decoding, CountPresetLooksAtTheSelectedROIsOrAtEverything)
{
    for (const IntegralMode mode : {IntegralMode::Maximum, IntegralMode::Integral}) {
        spectrum.Reset();
        spectrum.DeleteAllROIs();
        spectrum.SetChannels(1024);
        spectrum.AddROI(0, 50);
        CROI& selected = spectrum.AddROI(100, 200);
        selected.SetSelected(true);
        Start(CountPreset(3, mode));

        // Eight codes share a bin, so ROI 100 to 200 covers codes 800 to 1607. The first three
        // codes fall in bins 0, 99 and 201 and must not count. Later 807 is bin 100 again and
        // lifts the maximum to 3.
        EXPECT_FALSE(Feed(stream.Events(0, 9).Events(799, 9).Events(1608, 9).Events(800, 2)));
        EXPECT_EQ(Feed(stream.Events(1607)), mode == IntegralMode::Integral);
        EXPECT_TRUE(Feed(stream.Events(807)));
        EXPECT_TRUE(Feed({})) << "the stop stays raised";

        selected.Delete();
        // Counts already in the bins would count towards the preset, so they have to go first.
        spectrum.Reset();
        Start(CountPreset(3, mode));
        EXPECT_TRUE(Feed(stream.Events(8000, 3)));
    }
}

TEST_F(Decoding, CountPresetStartsFromTheBinsAndTheSelectionInForce)
{
    Start();
    Feed(stream.Events(10, 500).Events(150, 4).Events(160, 2));
    // The selection holds 4 + 2 = 6 counts before the run, so two more reach the preset of 8.
    spectrum.AddROI(100, 200).SetSelected(true);

    Start(CountPreset(8, IntegralMode::Integral));
    EXPECT_FALSE(Feed(stream.Events(150)));
    EXPECT_TRUE(Feed(stream.Events(150)));

    // The fullest selected bin is now 150 with 4 + 2 counts; the 500 in bin 10 lie outside the
    // selection.
    Start(CountPreset(100, IntegralMode::Maximum));
    spectrum.FetchProgress(info);
    EXPECT_EQ(info.m_nPresetProgress, 6);
}

TEST_F(Decoding, SimulatedEventsFillBinsButAreNoAcquisitions)
{
    spectrum.SetChannels(1024);
    Start(CountPreset(2, IntegralMode::Maximum));
    // -7 / 8 is cut towards zero and lands in bin 0, while -8 gives bin -1 and is dropped, as is
    // the event beyond the end. The second count in bin 0 meets the preset, hence true.
    EXPECT_FALSE(spectrum.AddSimulatedEvent(-7));
    EXPECT_FALSE(spectrum.AddSimulatedEvent(-8));
    EXPECT_FALSE(spectrum.AddSimulatedEvent(kMaxInt));
    EXPECT_TRUE(spectrum.AddSimulatedEvent(7));
    spectrum.FetchProgress(info);
    EXPECT_EQ(spectrum.GetCount(0), 2);
    EXPECT_EQ(info.m_nAcquisitions + info.m_nPresetProgress, 0);
}

TEST_F(Decoding, LongestPresetRunsToItsEnd)
{
    constexpr std::int64_t kPresetMs = 4294966000;
    Start({.m_nMeasTime = 4294966});
    std::vector<EventWord> marks;
    // Steps of 2000 ms stay below the 8192 ms wrap, so no turn of the mark is lost. The preset
    // itself lies just below 2^32 ms.
    for (std::int64_t ms = 2000; ms < kPresetMs; ms += 2000)
        marks.push_back(RealTimeMark(ms));
    EXPECT_FALSE(Feed(marks));
    EXPECT_TRUE(Feed({RealTimeMark(kPresetMs)}));
    spectrum.FinishRun(info);
    EXPECT_EQ(info.m_nRealMsTotal, kPresetMs);
}

TEST_F(Decoding, CountersPass32BitsWhileAFullBinStaysFull)
{
    spectrum.SetCounts(std::array{kMaxInt - 1, kMaxInt});
    Start(CountPreset(1, IntegralMode::Integral));
    // Bin 0 has room for one more count and then stays full, but the progress takes all three: 2 *
    // kMaxInt - 1 + 3.
    Feed(stream.Events(0, 3));
    spectrum.FetchProgress(info);
    EXPECT_EQ(spectrum.GetCount(0), kMaxInt);
    EXPECT_EQ(info.m_nPresetProgress, 2 * std::int64_t{kMaxInt} + 2);
}

// Two thousand million words are too many for a sanitizer.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(Decoding, InputRateStaysRightBeyond32BitsOfAcquisitions)
{
    constexpr int kPerSecond = 1 << 22;
    // 512 seconds of 2^22 events make 2^31, so the last second passes the signed 32-bit range.
    constexpr int kSeconds = 513;
    std::vector<EventWord> events(kPerSecond);
    for (int i = 0; i < kPerSecond; ++i)
        events[i] = static_cast<EventWord>(i % kMaxChannels);
    Start();
    for (int second = 1; second <= kSeconds; ++second) {
        Feed(events);
        Feed({RealTimeMark(second * 1000)});
    }
    spectrum.FetchStatus(info);
    EXPECT_EQ(info.m_nAcquisitions, std::int64_t{kPerSecond} * kSeconds);
    EXPECT_EQ(info.m_nInputRate, kPerSecond);
}
#endif

} // namespace
} // namespace mca
