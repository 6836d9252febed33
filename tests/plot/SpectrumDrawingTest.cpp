/*
 * Draws spectra as bars, dots or a line and checks position, colour and clipping of the recorded
 * calls. A test sets counts and ROIs, picks a window with Show and calls Draw, which clears the
 * earlier calls; Rects and Colors then reduce the clipped calls to what is compared. The window
 * goes into the shared params and stays until the next Show, so later drawings in a test use it
 * too.
 */
#include "plot/PlotFixture.h"
#include "plot/ZoomLadder.h"
#include "spectrum/ScalerSeries.h"

#include <limits>

namespace mca {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr DrawMode kStyles[] = {DrawMode::Histogram, DrawMode::Dots, DrawMode::Line};

struct SpectrumDrawing : CPlotFixture
{
    // Sets the channel count along with the counts, so nothing to the right of the vector's last
    // entry is drawn.
    void SetCounts(const std::vector<int>& counts)
    {
        spectrum.SetChannels(static_cast<int>(counts.size()));
        spectrum.SetCounts(counts);
    }

    void Draw(DrawMode style)
    {
        dc.calls.clear();
        params.m_nDrawMode = style;
        params.DrawSpectrum(spectrum, dc);
    }

    CROI& AddROI(int start, int end, int colorIndex, bool selected = false)
    {
        CROI& roi = spectrum.AddROI(start, end);
        roi.SetColorIndex(colorIndex);
        roi.SetSelected(selected);
        return roi;
    }

    std::vector<CRect> Rects(Kind kind) const
    {
        std::vector<CRect> rects;
        for (const CDrawCall& call : Inside(kind))
            rects.push_back(call.rect);
        return rects;
    }

    // A letter for each call: '.' the spectrum's colour, 'S' that of the selection, 'r' a ROI's own.
    std::string Colors(Kind kind) const
    {
        std::string letters;
        for (const CDrawCall& call : Inside(kind))
            letters += call.color == params.m_crSpectrum ? '.' : call.color == params.m_crSelectedROI ? 'S' : 'r';
        return letters;
    }
};

TEST_F(SpectrumDrawing, EachStylePlacesTheChannelsShownAboveTheOffset)
{
    SetCounts({99, 15, 35, 5, 55});
    params.m_nOffset = 5;
    Show(1, 32, 100);

    Draw(DrawMode::Line);
    EXPECT_EQ(dc.calls[0].rect, kPlot);
    EXPECT_EQ(dc.calls[0].color, 0xB5FFC6u);
    EXPECT_EQ(dc.calls[1].points, (Points{{100, 10}, {420, 10}, {420, 110}, {100, 110}, {100, 10}}));
    // Channels 1 to 4 hold 15, 35, 5 and 55; less the offset of 5 they stand 10, 30, 0 and 50
    // pixels above y = 110.
    EXPECT_EQ(Inside(Kind::Polyline).at(0).points, (Points{{101, 100}, {110, 80}, {120, 110}, {130, 60}, {131, 60}}));

    Draw(DrawMode::Histogram);
    // Channel 3 equals the offset and gets no bar, while its dot below still appears on the
    // baseline.
    EXPECT_THAT(Rects(Kind::Rect),
                ElementsAre(CRect{101, 100, 110, 110}, CRect{110, 80, 120, 110}, CRect{130, 60, 140, 110}));

    Draw(DrawMode::Dots);
    EXPECT_THAT(Rects(Kind::Ellipse), ElementsAre(CRect{99, 98, 103, 102}, CRect{108, 78, 112, 82},
                                                  CRect{118, 108, 122, 112}, CRect{128, 58, 132, 62}));
    // The clip set for the drawing must be gone again afterwards, or whatever is painted next
    // would be cut off.
    EXPECT_FALSE(dc.clip);
}

TEST_F(SpectrumDrawing, OnALogarithmicScaleOneCountStandsAboveNone)
{
    SetCounts({-7, 0, 1, 1000});
    params.m_bLogScale = true;
    params.m_dYScale = 20;
    Draw(DrawMode::Line);
    // Twenty pixels a decade put 1000 three decades, or 60 pixels, above 1. One count already
    // stands 6 pixels up, so it differs from 0 and from -7, which both lie on the baseline.
    EXPECT_EQ(Inside(Kind::Polyline).at(0).points, (Points{{101, 110}, {110, 110}, {120, 104}, {130, 44}, {131, 44}}));
}

TEST_F(SpectrumDrawing, APeakInOneChannelShowsWhereverItLiesInItsPixelColumn)
{
    AddROI(0, 1023, 1);
    Show(0, 1024, 100);
    // About 3.2 channels share a pixel column, so four neighbouring peaks fall at different places
    // in a column; the last two lie at the end of the spectrum.
    for (const int peak : {500, 501, 502, 503, 1022, 1023}) {
        SCOPED_TRACE(peak);
        std::vector<int> counts(1024, 10);
        counts[peak - 1] = 5; // a dip just before, whose column may end there
        counts[peak] = 90;
        SetCounts(counts);

        Draw(DrawMode::Line);
        EXPECT_EQ(TopOf(Inside(Kind::Polyline).at(0)), 20);
        EXPECT_EQ(TopOf(Inside(Kind::Polygon).at(0)), 20);
        EXPECT_LE(Inside(Kind::Polyline).at(0).points.size(), 321u);
        Draw(DrawMode::Histogram);
        EXPECT_EQ(std::ranges::min(Rects(Kind::Rect), {}, &CRect::top).top, 20);
        EXPECT_THAT(Rects(Kind::Rect), SizeIs(319)); // every column but the axis
        for (const CRect& bar : Rects(Kind::Rect)) {
            if (bar.top == 20) {
                EXPECT_EQ(bar.left, params.ChannelToColumn(peak));
            }
        }
        Draw(DrawMode::Dots);
        // A dot reaches two pixels above its middle, so y = 20 gives a top of 18.
        EXPECT_EQ(std::ranges::min(Rects(Kind::Ellipse), {}, &CRect::top).top, 18);
    }
}

TEST_F(SpectrumDrawing, OnlyALoneOrASelectedROIColorsItsChannels)
{
    SetCounts(std::vector(24, 50));
    AddROI(10, 12, 1, true);
    AddROI(8, 14, 2); // around the selected one
    AddROI(2, 3, 3);
    AddROI(3, 5, 4).Delete();
    AddROI(4, 4, 5); // touches its neighbour without sharing a channel
    AddROI(17, 19, 6);
    AddROI(19, 21, 7);

    Draw(DrawMode::Histogram);
    // Channel 3 stays coloured because the ROI that would share it is deleted. The selected ROI
    // wins channels 10 to 12 and strips the one around it, and the two that share channel 19 both
    // lose their colour.
    EXPECT_EQ(Colors(Kind::Rect), "..rrr.....SSS...........");
    EXPECT_EQ(Inside(Kind::Rect)[4].color, CAllowedColors::At(5).m_color);
    Draw(DrawMode::Dots);
    EXPECT_EQ(Colors(Kind::Ellipse), "..rrr.....SSS...........");
    Draw(DrawMode::Line);
    EXPECT_EQ(Colors(Kind::Polygon), "rrS");
}

TEST_F(SpectrumDrawing, AChannelTakesTheSameColorInEveryStyle)
{
    SetCounts(std::vector(48, 50));
    AddROI(10, 30, 1, true);
    AddROI(20, 40, 2, true);
    AddROI(44, 45, 3);
    Show(0, 48, 100);

    const std::string expected = std::string(10, '.') + std::string(31, 'S') + "..." + "rr" + "..";
    Draw(DrawMode::Histogram);
    EXPECT_EQ(Colors(Kind::Rect), expected);
    Draw(DrawMode::Dots);
    EXPECT_EQ(Colors(Kind::Ellipse), expected);
    Draw(DrawMode::Line);
    // The two selected ROIs merge into one area from 10 to 40. It comes after the lone one
    // although it lies further left, so the order of the areas is not that of their channels.
    EXPECT_EQ(Colors(Kind::Polygon), "rS");
}

TEST_F(SpectrumDrawing, APeakAtEitherEdgeOfTheWindowShowsInFullOnScreenAndOnPaper)
{
    AddROI(0, kMaxChannels - 1, 1);
    struct CWindow
    {
        int first;
        int shown;
    };
    // The whole spectrum, a window that ends before the spectrum does, and two of ten pixels for a channel, the second
    // at the spectrum's end.
    const CWindow windows[] = {{0, kMaxChannels}, {2048, 1024}, {100, 32}, {kMaxChannels - 32, 32}};
    for (const auto [first, shown] : windows) {
        const int last = first + shown - 1;
        for (const int peak : {first, first + 1, first + 2, last - 2, last - 1, last}) {
            std::vector<int> counts(kMaxChannels, 10);
            counts[peak] = 90;
            SetCounts(counts);
            for (const bool log : {false, true}) {
                for (const bool paper : {false, true}) {
                    for (const DrawMode style : kStyles) {
                        SCOPED_TRACE(testing::Message()
                                     << "window " << first << "+" << shown << ", peak " << peak << ", log " << log
                                     << ", paper " << paper << ", style " << static_cast<int>(style));
                        params.m_bLogScale = log;
                        Show(first, shown, log ? kLogDecades : 100);
                        params.m_nDrawMode = style;
                        dc.calls.clear();
                        // Printing works on a temporary copy, so what it changes in the parameters
                        // does not reach the next round or the CountToY below. Inside still
                        // compares with the clip of params, so paper must clip to the same area.
                        if (paper)
                            CSpectrumDrawParams(params).DrawSpectrumForPrint(spectrum, dc);
                        else
                            params.DrawSpectrum(spectrum, dc);

                        const int top = params.CountToY(90);
                        const Kind kind = style == DrawMode::Histogram ? Kind::Rect
                                          : style == DrawMode::Dots    ? Kind::Ellipse
                                                                       : Kind::Polyline;
                        EXPECT_TRUE(ReachesClearOfTheAxis(Inside(kind), top));
                        if (style == DrawMode::Line) {
                            EXPECT_TRUE(ReachesClearOfTheAxis(Inside(Kind::Polygon), top));
                        }
                    }
                }
            }
        }
    }
}

TEST_F(SpectrumDrawing, AnAreaBeginsOutsideThePlotAndKeepsEmptyChannelsVisible)
{
    SetCounts({9, 9, 9, 9, 20, 0, 30, 9, 9, 9});
    AddROI(0, 0, 2);
    AddROI(1, 6, 1);
    AddROI(8, 9, CAllowedColors::kColorless);
    Show(4, 32, 100);

    Draw(DrawMode::Line);
    // One ROI ends before the window and one is colourless, so only the ROI from 1 to 6 leaves an
    // area. It starts at x = 90, left of the plot, and channel 5 with no counts is raised one
    // pixel to 109.
    ASSERT_THAT(Inside(Kind::Polygon), SizeIs(1));
    EXPECT_EQ(Inside(Kind::Polygon)[0].points,
              (Points{{90, 110}, {90, 111}, {101, 90}, {110, 109}, {120, 80}, {120, 110}}));

    params.m_bDrawROIAreas = false;
    Draw(DrawMode::Line);
    EXPECT_THAT(Inside(Kind::Polygon), IsEmpty());
}

// The plot's left edge is the axis. An area that begins beyond it, a dot beside it or a wide pen on paper would cover
// it, so all that a style draws stops beside it.
TEST_F(SpectrumDrawing, NoStyleDrawsOverTheAxis)
{
    SetCounts(std::vector(48, 50));
    AddROI(0, 47, 1);
    CScalerSeries scaler;
    scaler.AppendBin(50, 1.0);
    // Starting at channel 4 puts the ROI's beginning left of the plot, where its area could reach
    // the axis.
    Show(4, 32, 100);
    for (const bool paper : {false, true}) {
        for (const DrawMode style : {DrawMode::Histogram, DrawMode::Dots, DrawMode::Line, DrawMode::Scaler}) {
            SCOPED_TRACE(testing::Message() << "paper " << paper << ", style " << static_cast<int>(style));
            params.m_nDrawMode = style;
            dc.calls.clear();
            CSpectrumDrawParams drawn(params);
            if (paper)
                drawn.DrawSpectrumForPrint(spectrum, dc);
            else
                drawn.DrawSpectrum(spectrum, dc);
            drawn.DrawScalerCurves(spectrum, scaler, false, kBlack, dc);
            for (const CDrawCall& call : dc.calls) {
                if (call.clip) {
                    EXPECT_GT(call.clip->left, kPlot.left);
                }
            }
        }
    }
}

TEST_F(SpectrumDrawing, ThousandsOfOverlappingSelectedROIsMakeOneArea)
{
    for (int start = 0; start < 4000; ++start)
        AddROI(start, start + 4000, 1, true);
    Show(0, kMaxChannels, 100);
    Draw(DrawMode::Line);
    // The ranges chain together from 0 to 7999, so the selection is one polygon instead of 4000
    // painted over each other.
    EXPECT_EQ(Colors(Kind::Polygon), "S");
}

TEST_F(SpectrumDrawing, ExtremeCountsLeaveThePlotOnTheirOwnSide)
{
    SetCounts({kMaxInt, kMinInt});
    params.m_nOffset = 1000;
    for (const int step : {0, kTopLadderStep}) {
        Show(0, 32, LadderRange(step));
        Draw(DrawMode::Line);
        const Points line = Inside(Kind::Polyline).at(0).points;
        // kMinInt less the offset of 1000 does not fit in an int; a wrapped result would throw the
        // second channel out at the top.
        EXPECT_LT(line.at(0).y, kPlot.top);
        EXPECT_GT(line.at(1).y, kPlot.bottom);
        Draw(DrawMode::Histogram);
        // The bar's top is the line's own height, not cut to the plot, and the channel below the
        // offset has no bar.
        EXPECT_THAT(Rects(Kind::Rect), ElementsAre(CRect{101, line[0].y, 110, 110}));
    }
}

TEST_F(SpectrumDrawing, DrawingEndsWhateverTheScales)
{
    spectrum.SetCounts(std::vector{kMaxInt, kMinInt, 0, 7});
    AddROI(0, 100, 1);
    for (const double scale : {0.0, -1.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        params.m_dXScale = params.m_dYScale = scale;
        for (const DrawMode style : kStyles) {
            Draw(style);
            // Positions mean nothing at such scales; what counts is that the loops end and the
            // number of calls stays bounded.
            EXPECT_LE(std::ssize(dc.calls), kMaxChannels);
        }
    }
}

TEST_F(SpectrumDrawing, PaperGetsABlackCurveAndNoBackground)
{
    AddROI(2, 3, 1);
    params.DrawSpectrumForPrint(spectrum, dc);
    // Just the curve and the ROI's area: neither background nor frame is recorded.
    ASSERT_THAT(dc.calls, SizeIs(2));
    EXPECT_EQ(Inside(Kind::Polyline).at(0).color, kBlack);
    EXPECT_EQ(Inside(Kind::Polygon).at(0).color, CAllowedColors::At(1).m_color);
}

} // namespace
} // namespace mca
