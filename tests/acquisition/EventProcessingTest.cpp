/*
 * Runs the decoding loop on a thread of its own and checks that it counts every word from the
 * buffer into the spectrum, also those still waiting when it is stopped. The test controls the
 * clock, so the thread sleeps only as long as the test lets it.
 */
#include "acquisition/EventProcessing.h"
#include "support/TestClock.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

struct EventProcessing : testing::Test
{
    // Each is the word 0x0101.
    void AppendEvents(std::size_t events) { buffer.Append(std::vector<std::uint8_t>(2 * events, 0x01)); }
    int Counted() const { return spectrum.GetCount(0x0101); }

    std::jthread StartThread()
    {
        return std::jthread([this](const std::stop_token& stop) {
            DecodeUntilStopped(buffer, spectrum, clock, stop, [this] { ++presetCalls; });
        });
    }

    CTestClock clock;
    CMCAReadBuffer buffer;
    CSpectrum spectrum{clock};
    // The decoding thread writes this while the test reads it.
    std::atomic<int> presetCalls = 0;
};

// The clock stands still, so a thread that slept between two batches would never wake.
TEST_F(EventProcessing, BacklogIsDecodedWithoutSleepingAndNoneIsLeftAtTheEnd)
{
    AppendEvents(100000);
    std::jthread thread = StartThread();
    ASSERT_TRUE(WaitUntil([&] { return Counted() == 100000; }));

    AppendEvents(50000);
    // Assigning an empty jthread requests a stop and joins the old thread, so the count below is
    // final.
    thread = {};
    EXPECT_EQ(Counted(), 150000);
    EXPECT_EQ(presetCalls, 0);
}

TEST_F(EventProcessing, PresetIsReportedAndLaterWordsAreStillCounted)
{
    spectrum.SetPresets({.m_nStopMode = StopMode::Count, .m_nCountPreset = 10});
    std::jthread thread = StartThread();
    AppendEvents(10);
    ASSERT_TRUE(WaitUntil([&] {
        // The thread may be asleep on this clock, so each poll moves time on to let it look at the
        // buffer again.
        clock.Advance(10);
        return presetCalls == 1;
    }));

    AppendEvents(5);
    thread = {};
    EXPECT_EQ(Counted(), 15);
    // The words after the preset bring a second report, so the callback has to bear repeated
    // calls.
    EXPECT_EQ(presetCalls, 2);
}

} // namespace
} // namespace mca
