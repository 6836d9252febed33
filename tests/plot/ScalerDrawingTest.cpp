/*
 * Draws scaler curves into a recording device context and compares the recorded polylines with
 * points worked out by hand. The fixture puts 32 bins on a plot 320 pixels wide, so a bin takes
 * ten pixels and a count one, measured up from y = 110. The tests append bins and pick a window,
 * and Draw returns what was painted inside the plot.
 */
#include "plot/PlotFixture.h"
#include "plot/PlotScale.h"
#include "spectrum/ScalerSeries.h"

namespace mca {
namespace {

struct ScalerDrawing : CPlotFixture
{
    CScalerSeries scaler;

    std::vector<CDrawCall> Draw(bool corrected)
    {
        dc.calls.clear();
        params.DrawScalerCurves(spectrum, scaler, corrected, params.m_crSelectedROI, dc);
        return Inside(Kind::Polyline);
    }
};

TEST_F(ScalerDrawing, ROICurvesLieOverTheTotalAndShareItsCorrection)
{
    scaler.AppendBin(40, 1.25);
    scaler.AppendBin(60, 0.0);
    scaler.AppendBin(80, 1.0);
    CROI& roi = spectrum.AddROI(0, 9);
    roi.SetSelected(true);
    roi.SetBinIntegral(0, 10);
    roi.SetBinIntegral(1, 20);
    spectrum.AddROI(0, 9).Delete();

    // Uncorrected, 40 counts give 110 - 40 = 70. The line starts at 101 beside the axis and gets a
    // last point one pixel on, since the final point is not painted. The deleted ROI adds no third
    // curve.
    auto curves = Draw(false);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].color, params.m_crSelectedROI);
    EXPECT_EQ(curves[0].points, (Points{{101, 70}, {110, 50}, {120, 30}, {121, 30}}));
    EXPECT_EQ(curves[1].color, roi.GetColor());
    EXPECT_EQ(curves[1].points, (Points{{101, 100}, {110, 90}, {120, 110}, {121, 110}}));

    // Each bin is multiplied by its factor: 40 * 1.25 = 50 gives y = 60, a factor of 0 drops the
    // bin to the baseline, and the ROI's 12.5 gives 98.
    curves = Draw(true);
    EXPECT_EQ(curves.at(0).points, (Points{{101, 60}, {110, 110}, {120, 30}, {121, 30}}));
    EXPECT_EQ(curves.at(1).points, (Points{{101, 98}, {110, 110}, {120, 110}, {121, 110}}));

    Show(3, 32, 100);
    EXPECT_TRUE(Draw(false).empty());
}

TEST_F(ScalerDrawing, ABurstInOneBinShowsFromTheMomentItArrives)
{
    Show(0, 1024, 100);
    // With 1024 bins on 320 pixels about 3.2 share a column, so four neighbouring bursts cover
    // different places in it.
    for (int burst = 100; burst < 104; ++burst) {
        scaler = {};
        for (int bin = 0; bin < 110; ++bin) {
            scaler.AppendBin(bin == burst ? 90 : 10, 1.0);
            ASSERT_EQ(TopOf(Draw(false).at(0)), bin >= burst ? 20 : 100) << burst << " of " << bin;
        }
    }
}

TEST_F(ScalerDrawing, ABurstAtEitherEdgeOfTheWindowShowsInFull)
{
    // The whole run, a window that ends before the run does, and two of ten pixels for a bin, the second at the run's
    // end.
    const std::pair<int, int> windows[] = {{0, kMaxChannels}, {2048, 1024}, {100, 32}, {kMaxChannels - 32, 32}};
    for (const auto& [first, shown] : windows) {
        const int last = first + shown - 1;
        for (const int burst : {first, first + 1, last - 1, last}) {
            scaler = {};
            for (int bin = 0; bin < kMaxChannels; ++bin)
                scaler.AppendBin(bin == burst ? 90 : 10, 1.0);
            for (const bool log : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "window " << first << "+" << shown << ", burst " << burst << ", log " << log);
                params.m_bLogScale = log;
                Show(first, shown, log ? kLogDecades : 100);
                EXPECT_TRUE(ReachesClearOfTheAxis(Draw(false), params.CountToY(90)));
            }
        }
    }
}

TEST_F(ScalerDrawing, TheOverviewShowsEverythingWhereverTheViewIsScrolledTo)
{
    spectrum.SetChannels(3);
    spectrum.SetCounts(std::vector{1, 2, 3, 4});
    spectrum.AddROI(0, 1);
    scaler.AppendBin(10, 2.0);
    scaler.AppendBin(30, 1.0);
    params.m_nFirstChannel = 1;
    params.m_nOffset = 50;

    params.DrawOverviewSpectrumOrScaler(spectrum, scaler, true, dc);
    params.m_nDrawMode = DrawMode::Scaler;
    params.DrawOverviewSpectrumOrScaler(spectrum, scaler, true, dc);

    // Offset and first channel are ignored, the fourth count lies beyond the three channels set,
    // and the ROI adds no call of its own.
    ASSERT_EQ(dc.calls.size(), 2u);
    EXPECT_EQ(dc.calls[0].points, (Points{{101, 109}, {110, 108}, {120, 107}, {121, 107}}));
    EXPECT_EQ(dc.calls[1].points, (Points{{101, 90}, {110, 80}, {111, 80}}));
    EXPECT_EQ(dc.calls[1].color, kBlack);
}

} // namespace
} // namespace mca
