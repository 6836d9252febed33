/*
 * Checks where the axis labels of a plot stand and what they say, on screen and on paper. The
 * frame is built around the fixture's params, whose window, offset and range give the four texts:
 * first and last channel, then lowest and highest count.
 */
#include "plot/SpectrumFrame.h"

#include "plot/PlotFixture.h"

namespace mca {
namespace {

using testing::ElementsAre;
using testing::Field;

using SpectrumFrame = CPlotFixture;

constexpr CRect kBox{20, 0, 620, 160};

auto LiesIn(const CRect& rect)
{
    return Field(&CDrawCall::rect, rect);
}

TEST_F(SpectrumFrame, LabelsTheEndsOfBothAxesOnScreen)
{
    params.m_nOffset = 999;
    Show(64, 32, 24001);
    CSpectrumFrame(&spectrum, kBox, params).Draw(dc);

    EXPECT_EQ(dc.calls.front().rect, kBox);
    // The last channel is 64 + 32 - 1 = 95, and the top count 999 + 24001 = 25000. A count below
    // 1000 is written out.
    EXPECT_THAT(dc.Texts(), ElementsAre("64", "95", "999", "2.50e4"));
    EXPECT_THAT(dc.Calls(Kind::Text), ElementsAre(LiesIn({100, 120, 220, 160}), LiesIn({300, 120, 420, 160}),
                                                  LiesIn({20, 90, 86, 110}), LiesIn({20, 10, 86, 30})));
}

TEST_F(SpectrumFrame, OnPaperTheSizesFollowTheBoxAndACalibrationLabelsTheChannels)
{
    spectrum.m_calibration = {.m_dA = 1, .m_dB = 0.5, .m_strUnit = "keV", .m_bValid = true, .m_bShow = true};
    params.m_bLogScale = true;
    Show(0, 32, kLogDecades);
    CSpectrumFrame(&spectrum, kBox, params).DrawForPrint(dc, 71);

    EXPECT_TRUE(dc.Calls(Kind::Rect).empty());
    // The calibration gives 1 + 0.5 * 31 = 16.50 for the last channel.
    EXPECT_THAT(dc.Texts(), ElementsAre("1.00 keV", "16.50 keV", "1", "1e10"));
    EXPECT_THAT(dc.Calls(Kind::Text), ElementsAre(LiesIn({100, 116, 250, 160}), LiesIn({270, 116, 420, 160}),
                                                  LiesIn({20, 100, 91, 108}), LiesIn({20, 10, 90, 18})));
}

TEST_F(SpectrumFrame, ALongEnergyLabelKeepsItsFirstDigits)
{
    spectrum.m_calibration = {
        .m_dA = 1e6, .m_dB = 1e3, .m_strUnit = "electronvolts", .m_bValid = true, .m_bShow = true};
    Show(0, 32, 10);
    CSpectrumFrame(&spectrum, kBox, params).Draw(dc);

    for (const CDrawCall& label : dc.Calls(Kind::Text))
        EXPECT_LE(dc.MeasureText(label.text, label.font).cx, label.rect.Width()) << label.text;
}

TEST_F(SpectrumFrame, CountsFromAThousandOnAreLabelledWithAnExponent)
{
    const CSpectrumFrame frame(nullptr, kBox, params);
    EXPECT_EQ(frame.FormatCountLabel(1000), "1.00e3");
    // More than a 32-bit int can hold.
    EXPECT_EQ(frame.FormatCountLabel(4'000'000'000), "4.00e9");
    // 99,990 must carry over to 1.00e5 instead of becoming 10.00e4.
    EXPECT_EQ(frame.FormatCountLabel(99'990), "1.00e5");
}

} // namespace
} // namespace mca
