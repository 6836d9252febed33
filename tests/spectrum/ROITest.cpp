/*
 * Puts known counts into the bins and compares the texts a ROI makes from them: integral, net
 * area, centroid, width and both errors in percent. The numbers behind the texts may be kept for a
 * while, so a test clock shows when they are renewed.
 */
#include "spectrum/Spectrum.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

class ROI : public testing::Test
{
protected:
    void Put(int first, const std::vector<int>& values)
    {
        std::vector<int> counts(first);
        counts.insert(counts.end(), values.begin(), values.end());
        spectrum.SetCounts(counts);
    }

    static std::string Texts(const CROI& roi)
    {
        return roi.GetIntegralText() + ' ' + roi.GetNetAreaText() + ' ' + roi.GetCentroidText() + ' ' +
               roi.GetFWHMText() + ' ' + roi.GetIntegralErrorText() + ' ' + roi.GetNetAreaErrorText();
    }

    CTestClock clock;
    CSpectrum spectrum{clock};
};

TEST_F(ROI, StatisticsAreThoseAboveTheLineThroughBothEnds)
{
    // The line joins the first and last count, and a channel below it counts as 0, not as
    // negative. The width is that of a Gaussian of the same area and height, 0.9394 * 40 / 20 =
    // 1.88, and the integral error is 100 / sqrt(40) = 15.81.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{0, 10, 20, 10, 0}, "40 40 102.00 1.88 15.81 15.81"},
        // Net 0 20 80 0 0; variance = 60 * (2.5 - 1.25)^2 + 230 - 60 - 80.
        {{10, 40, 110, 20, 50}, "230 100 101.80 1.17 6.59 13.56"},
        {{7, 7, 7}, "21 0 N.a. N.a. 21.82 N.a."},
        {{9}, "9 0 N.a. N.a. 33.33 N.a."},
        {{0, 0}, "0 0 N.a. N.a. N.a. N.a."},
        {{0, 3, 1}, "4 3 101.00 0.94 50.00 60.00"},
        // A convex background leaves nothing, not even a rounding residue at its ends.
        {{1, 0, 0, 11}, "12 0 N.a. N.a. 28.87 N.a."},
        // The variance comes out negative.
        {{100, 101, 100}, "301 1 101.00 0.94 5.76 N.a."},
        {{0, kMaxInt, kMaxInt, 0}, "4294967294 4294967294 101.50 1.88 0.00 0.00"},
    };
    for (const auto& [counts, texts] : cases) {
        Put(100, counts);
        EXPECT_EQ(Texts(spectrum.AddROI(100, 99 + static_cast<int>(counts.size()))), texts);
    }
}

TEST_F(ROI, PositionsAndWidthsFollowTheCalibration)
{
    Put(100, {0, 10, 20, 10, 0});
    // The centroid at 102 becomes 1 + 2 * 102 = 205, while the width is scaled without the offset.
    spectrum.m_calibration = {1, 2, "keV", true, true};
    const CROI& roi = spectrum.AddROI(104, 100);
    EXPECT_EQ(roi.GetStartText() + ' ' + roi.GetEndText() + ' ' + Texts(roi),
              "201.00 209.00 40 40 205.00 3.76 15.81 15.81");
}

TEST_F(ROI, OnlyChannelsInUseEnterTheStatistics)
{
    // Channels 251 to 257 are filled, so the two 99s lie at 256 and 257, beyond the 256 in use.
    Put(251, {0, 10, 20, 10, 0, 99, 99});
    spectrum.SetChannels(256);
    EXPECT_EQ(Texts(spectrum.AddROI(251, 300)), "40 40 253.00 1.88 15.81 15.81");
    EXPECT_EQ(Texts(spectrum.AddROI(256, 300)), "0 0 N.a. N.a. N.a. N.a.");
}

TEST_F(ROI, StatisticsAreThrottledOnlyWhileCountsMerelyGrow)
{
    CROI& roi = spectrum.AddROI(0, 1);
    const auto count = [&] { spectrum.ProcessEventWords(std::array<EventWord, 1>{0}); };
    EXPECT_EQ(roi.GetIntegralText(), "0");

    // After a plain event the old number is served until it is 100 ms old.
    count();
    clock.Advance(99);
    EXPECT_EQ(roi.GetIntegralText(), "0");
    clock.Advance(1);
    EXPECT_EQ(roi.GetIntegralText(), "1");

    // New counts, a new range, the end of a run and a reset show at once, with the clock standing
    // still.
    Put(0, {10, 20, 30});
    EXPECT_EQ(roi.GetIntegralText(), "30");
    roi.SetRange(0, 2);
    EXPECT_EQ(roi.GetIntegralText(), "60");
    count();
    CMeasInfo info;
    spectrum.FinishRun(info);
    EXPECT_EQ(roi.GetIntegralText(), "61");
    spectrum.Reset();
    EXPECT_EQ(roi.GetIntegralText(), "0");
}

TEST_F(ROI, DeletedROIsKeepTheirNumbersButCountForNothing)
{
    for (int i = 0; i < 10; ++i)
        spectrum.AddROI(0, 8191).Delete();
    spectrum.AddROI(100, 199);
    // Deleted ROIs are included in the numbering, so after ten of them and one live ROI this is
    // number 12.
    CROI& twelfth = spectrum.AddROI(300, 200);

    EXPECT_EQ(twelfth.GetName(), "ROI12");
    EXPECT_EQ(twelfth.GetColor(), 0x008000u);
    EXPECT_EQ(spectrum.CountLiveROIs(), 2);
}

} // namespace
} // namespace mca
