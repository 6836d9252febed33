/*
 * Checks the line fitted through calibration pairs and the texts made from such a line, where a
 * value is a + b * channel.
 */
#include "spectrum/CalibrationPairs.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

TEST(Calibration, FitIsTheLeastSquaresLine)
{
    struct CCase
    {
        CCalibrationPairs pairs;
        double a, b;
    };
    // One pair gives a line through the origin, 662 / 100 = 6.62. The three pairs have means 1 and
    // 2, so the slope is 3 / 2 and the offset 2 - 1.5 = 0.5.
    CCase cases[] = {
        {{{100, 50}, {200, 150}}, -50, 1},
        {{{100, 662}}, 0, 6.62},
        {{{0, 1}, {1, 1}, {2, 4}}, 0.5, 1.5},
    };
    for (auto& [pairs, a, b] : cases) {
        CCalibrationInfo fitted;
        ASSERT_TRUE(pairs.Fit(fitted, "keV"));
        EXPECT_NEAR(fitted.m_dA, a, 1e-12);
        EXPECT_NEAR(fitted.m_dB, b, 1e-12);
        EXPECT_EQ(fitted.m_strUnit, "keV");
        EXPECT_FALSE(fitted.m_bShow);
    }
}

TEST(Calibration, PointsThatGiveNoSlopeLeaveTheTargetInvalidWithItsValues)
{
    // Three times 0.1 does not sum to exactly 0.3 in binary, so equal channels can still leave a
    // tiny spread that must not pass for a real one.
    CCalibrationPairs cases[] = {{}, {{0, 662}}, {{0.1, 1}, {0.1, 2}, {0.1, 4}}, {{100, 661.66}, {200, 661.66}}};
    for (CCalibrationPairs& pairs : cases) {
        CCalibrationInfo target{1, 2, "eV", true};
        EXPECT_FALSE(pairs.Fit(target, "keV"));
        EXPECT_FALSE(target.m_bValid);
        EXPECT_EQ(std::tie(target.m_dA, target.m_dB, target.m_strUnit), std::tuple(1, 2, "eV"));
    }
}

TEST(Calibration, TextsAreCalibratedOnlyWhenValidAndShown)
{
    const auto texts = [](const CCalibrationInfo& c) {
        return c.FormatChannel(100, true) + '|' + c.FormatChannel(100, false) + '|' + c.FormatPosition(100.2) + '|' +
               c.FormatWidth(4) + '|' + c.GetUnit(true) + '|' + c.GetUnit(false) + '|' + c.GetAxisLabel();
    };
    // A position takes the offset, 1.5 + 0.5 * 100.2 = 51.60, but a width does not, 0.5 * 4 =
    // 2.00.
    EXPECT_EQ(texts({1.5, 0.5, "keV", true, true}), "51.50 keV|51.50|51.60|2.00|keV|keV|keV:");
    EXPECT_EQ(texts({1.5, 0.5, "keV", true, false}), "100|100|100.20|4.00|ch|keV|Channel:");
    EXPECT_EQ(texts({1.5, 0.5, "keV", false, true}), "100|100|100.20|4.00|ch|keV|Channel:");
}

} // namespace
} // namespace mca
