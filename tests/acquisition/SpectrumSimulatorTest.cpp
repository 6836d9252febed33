/*
 * Checks how many events the simulator adds to a spectrum, where they fall, and how it stops and
 * restarts. Each simulator counts on its own in the background, so a test advances the clock and
 * then waits for the result. Several can feed the same spectrum at once.
 */
#include "acquisition/SpectrumSimulator.h"
#include "support/TestClock.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <numeric>

namespace mca {
namespace {

struct Simulator : testing::Test
{
    int CountsIn(int first, int last) const
    {
        const std::vector<int> counts = spectrum.GetCounts(first, last);
        return std::reduce(counts.begin(), counts.end());
    }

    void RunOut(const CSpectrumSimulator& simulator)
    {
        // The duration is in seconds and the clock takes milliseconds; the LL keeps the product
        // from overflowing an int.
        clock.Advance(simulator.m_nDuration * 1000LL);
        ASSERT_TRUE(WaitUntil([&] { return !simulator.IsRunning(); }));
    }

    CTestClock clock;
    CSpectrum spectrum{clock};
};

TEST_F(Simulator, MakesOneEventPerIntervalUntilItsDurationEnds)
{
    // The count is speed * duration / 60, rounded down: 7 a minute gives 7 events in 60 seconds,
    // but 6 in 59.
    const struct
    {
        int speed;
        int duration;
        int events;
    } cases[] = {{6000, 10, 1000}, {60001, 2, 2000}, {7, 60, 7}, {7, 59, 6}};
    for (const auto& [speed, duration, events] : cases) {
        spectrum.Reset();
        RunOut(CSpectrumSimulator(spectrum, clock, 20, 1, speed, duration));
        EXPECT_EQ(spectrum.GetCount(20), events) << speed << " a minute";
    }
}

TEST_F(Simulator, PeakIsBellShapedJustBelowTheMiddle)
{
    RunOut(CSpectrumSimulator(spectrum, clock, 20, 10, 60000, 5));
    // 60000 a minute for 5 seconds makes 5000 events, and all of them must lie within the ten
    // channels.
    EXPECT_EQ(CountsIn(15, 24), 5000);
    EXPECT_GT(CountsIn(17, 21), 4900);
    EXPECT_EQ(spectrum.GetCount(19), spectrum.GetMaxCount());
}

TEST_F(Simulator, ExtremeValuesCountNothing)
{
    RunOut(CSpectrumSimulator(spectrum, clock, kMaxInt, 8192, 600, 1));
    RunOut(CSpectrumSimulator(spectrum, clock, kMinInt, 8192, 600, 1));
    // This one must end by itself, as the clock is not advanced for it.
    const CSpectrumSimulator alreadyOver(spectrum, clock, 20, kMinInt, 0, kMinInt);
    ASSERT_TRUE(WaitUntil([&] { return !alreadyOver.IsRunning(); }));
    EXPECT_EQ(spectrum.GetMaxCount(), 0);
}

TEST_F(Simulator, StopEndsOnlyThatOneAndRestartRunsItsWholeDurationAnew)
{
    CSpectrumSimulator timed(spectrum, clock, 20, 1, 60, 10);
    // A duration of 0 means that it runs without an end.
    const CSpectrumSimulator endless(spectrum, clock, 30, 1, 60, 0);
    EXPECT_NE(timed.GetHandle(), endless.GetHandle());
    clock.Advance(4000);
    ASSERT_TRUE(WaitUntil([&] { return spectrum.GetCount(20) == 4; }));
    EXPECT_EQ(timed.GetSecondsLeft(), 6);

    timed.Stop();
    EXPECT_EQ(timed.GetHandle(), 0U);
    EXPECT_EQ(timed.GetSecondsLeft(), 0);

    timed.Restart();
    EXPECT_EQ(timed.GetSecondsLeft(), 10);
    RunOut(timed);
    // The 4 events from before the stop remain, and the restarted run adds its full 10.
    EXPECT_EQ(spectrum.GetCount(20), 14);
    // The endless one has had 4 + 10 seconds at one event a second. It has its own pace, so its
    // count is waited for.
    EXPECT_TRUE(WaitUntil([&] { return spectrum.GetCount(30) == 14; }));
    EXPECT_TRUE(endless.IsRunning());
}

} // namespace
} // namespace mca
