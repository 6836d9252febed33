/*
 * Draws the whole report page for A4 into a recording context and checks boxes, texts, fonts and
 * colours to the pixel. Print builds a CPrintFrame from the shared params and draws it at once;
 * building it fixes the table texts, while the plot is read from the document when drawn. The
 * helpers find a text by its content and rely on the order of drawing, where a value directly
 * follows its label.
 */
#include "print/PrintFrame.h"

#include "platform/Text.h"
#include "print/PaperDC.h"
#include "print/PrintTest.h"

#include <map>

namespace mca {
namespace {

using Kind = CDrawCall::Kind;
using testing::ElementsAre;
using testing::Not;

struct ReportPage : CPrintTest
{
    CRecordingDC dc;
    CPrintParams params;

    ReportPage()
    {
        params.SetupFromDC(dc, kA4, profile);
        params.m_pDoc = &doc;
    }

    void Draw(const CPrintFrame& page)
    {
        dc.calls.clear();
        page.Draw(dc);
    }
    // A new frame each time picks up what the test has changed in doc and params since the last
    // one.
    void Print() { Draw(CPrintFrame(params)); }

    // The text, or one that was drawn after it.
    CDrawCall Find(const std::string& text, int later = 0) const
    {
        const std::vector<CDrawCall> texts = dc.Calls(Kind::Text);
        // If the text is missing, the index runs past the end and at() throws, which fails the
        // test.
        return texts.at(std::ranges::find(texts, text, &CDrawCall::text) - texts.begin() + later);
    }

    void ExpectValues(const std::map<std::string, std::string>& values) const
    {
        for (const auto& [label, value] : values) {
            SCOPED_TRACE(label);
            EXPECT_EQ(Find(label, 1).text, value);
        }
    }

    void ListROIs(int count)
    {
        params.m_roiTable = CROITable{{{"Name"}, {"Integral", HAlign::Right}}, {}};
        // The row number doubles as the colour, so a swatch tells which row it belongs to.
        for (int n = 1; n <= count; ++n)
            params.m_roiTable->rows.push_back({static_cast<ColorRef>(n), {Format("ROI %d", n), Format("%d000", n)}});
    }
};

TEST_F(ReportPage, IsCutIntoItsBoxesOnA4)
{
    ListROIs(1);
    Print();

    const CRect plotBox{354, 506, 3542, 4332};
    const CRect bottom{354, 4332, 4605, 6685};
    // Rows cut their share and columns round it: 0.75 of 4251 gives the plot box 3188 pixels. The
    // right column's 3826 split by 0.6, 0.3 and 0.1 into 2295, 1147 and 382, which leaves two
    // pixels unused at the bottom.
    EXPECT_THAT(Outlines(dc), ElementsAre(CRect{354, 307, 4605, 6685}, CRect{354, 307, 4605, 506},
                                          CRect{354, 506, 4605, 4332}, plotBox, plotBox, CRect{3542, 506, 4605, 4332},
                                          CRect{3542, 506, 4605, 2801}, CRect{3542, 2801, 4605, 3948},
                                          CRect{3542, 3948, 4605, 4330}, bottom, bottom, CRect{354, 4332, 4605, 4488}));
    EXPECT_EQ(dc.calls.front().pen, (CPen{.color = kBlack, .width = 4}));
    const auto curve = std::ranges::find_if(dc.calls, [](const CDrawCall& call) { return call.clip.has_value(); });
    ASSERT_NE(curve, dc.calls.end());
    EXPECT_EQ(curve->clip, (CRect{594, 544, 3511, 4141})) << "the plot beside its axis";
}

TEST_F(ReportPage, EachTextStandsInItsPlaceInItsFont)
{
    ListROIs(1);
    Print();

    // ROI names start 100 pixels right of their heading, at 471 and not 371, which leaves room for
    // the colour swatch from 377 to 448.
    const struct
    {
        const char* text;
        CRect rect;
        int weight;
        int charWidth;
        HAlign alignment;
    } cases[] = {
        {"MCA document name: ", {396, 307, 1098, 506}, 700, 0, HAlign::Left},
        {"03/03/2010 14:05:09", {4031, 307, 4563, 506}, 400, 20, HAlign::Right},
        {"Status: ", {3563, 2801, 3880, 2992}, 700, 0, HAlign::Left},
        {"Cursor: ", {3563, 3948, 3760, 4057}, 700, 20, HAlign::Left},
        {"Threshold: ", {3595, 776, 4179, 1001}, 700, 20, HAlign::Left},
        {"0 cps", {4179, 3470, 4605, 3629}, 400, 20, HAlign::Left},
        {"Counts: ", {3595, 4148, 4126, 4238}, 700, 20, HAlign::Left},
        {"Name", {371, 4332, 2479, 4488}, 700, 20, HAlign::Left},
        {"ROI 1", {471, 4488, 2479, 4605}, 400, 20, HAlign::Left},
        {"1000", {2479, 4488, 4588, 4605}, 400, 20, HAlign::Right},
    };
    for (const auto& [text, rect, weight, charWidth, alignment] : cases) {
        SCOPED_TRACE(text);
        const CDrawCall call = Find(text);
        EXPECT_EQ(call.rect, rect);
        EXPECT_EQ(call.font, (CFont{"Arial", 70, charWidth, weight}));
        EXPECT_EQ(call.format, (CTextFormat{alignment, VAlign::Center, true}));
    }
}

TEST_F(ReportPage, TheHardwareTableShowsEachSettingUnderItsOwnLabel)
{
    // The assignment replaces all settings, and those not named fall back to their defaults.
    doc.m_params = {.m_nThreshold = 32, .m_nPeakingCode = 1, .m_bFirstPeak = true, .m_bPUR = true, .m_nMeasTime = 60};
    Print();
    ExpectValues({{"Threshold: ", "32 channels"},
                  {"Peaking time: ", "0.33 us"},
                  {"First peak: ", "yes"},
                  {"Absolute peak: ", "no"},
                  {"Pile-up rejection: ", "yes"},
                  {"Pile-up deadtime enable: ", "no"},
                  {"Protect time enable: ", "no"},
                  {"Meas. time: ", "60 s"},
                  {"Meas. mode: ", "real"}});

    // There is one flag for both peak rows, so switching it off turns the absolute peak to yes.
    doc.m_params = {.m_bFirstPeak = false,
                    .m_bPUDEN = true,
                    .m_nMeasTime = 20,
                    .m_nMeasTimeUnit = TimeUnit::Milliseconds,
                    .m_nTimeMode = TimeMode::Live};
    Print();
    ExpectValues({{"First peak: ", "no"},
                  {"Absolute peak: ", "yes"},
                  {"Pile-up rejection: ", "no"},
                  {"Pile-up deadtime enable: ", "yes"},
                  {"Protect time enable: ", "no"},
                  {"Meas. time: ", "20 ms"},
                  {"Meas. mode: ", "live"}});

    doc.m_params = {.m_bPTE = true, .m_nStopMode = StopMode::Count, .m_nCountPreset = 5000};
    Print();
    ExpectValues({{"Protect time enable: ", "yes"}, {"Count preset: ", "5000 Counts"}});
    // Stopping at a count replaces the time row with the preset, so no time may remain.
    EXPECT_THAT(dc.Texts(), Not(testing::Contains("Meas. time: ")));
}

TEST_F(ReportPage, StatusAndCursorArePrintedInFull)
{
    CMeasInfo& status = doc.m_measInfo;
    // Whole seconds are cut, not rounded up to 5000001. The out-of-range and acquisition counts
    // below do not fit in a signed 32-bit int either.
    status.m_nRealMsTotal = 5'000'000'999;
    status.m_nOutOfRange = 3'000'000'000;
    // A ratio above 1 is printed as it is, not capped at 100 %.
    status.m_dDeadTimeRatio = 1.2;
    status.m_nInputRate = 81234;
    status.m_nAcquisitions = 9'876'543'210;
    params.m_strCursorLabel = "Channel:";
    params.m_strCursorPos = "662";
    params.m_strCursorCounts = "4711";
    Print();

    ExpectValues({{"MCA document name: ", ""},
                  {"Elapsed time: ", "5000000 s"},
                  {"Out of range: ", "3000000000"},
                  {"Dead time: ", "120.00 %"},
                  {"Count rate: ", "81234 cps"},
                  {"ADC acquisitions: ", "9876543210"},
                  {"Channel: ", "662"},
                  {"Counts: ", "4711"}});
}

TEST_F(ReportPage, HoldsEighteenROIsEachBehindItsColour)
{
    ListROIs(19);
    // The µ takes two bytes in UTF-8, so the cut to 99 below has to count characters and must not
    // split one.
    params.m_roiTable->rows[0].cells[0] = ReplaceAll(std::string(150, 'x'), 'x', "µ");
    Print();

    const std::vector<CDrawCall> swatches = dc.Calls(Kind::Rect);
    const auto first = std::ranges::find(swatches, CRect{377, 4511, 448, 4582}, &CDrawCall::rect);
    // Rows are 117 pixels high and 2197 remain under the headings, enough for 18 of them and not
    // for the 19th.
    ASSERT_EQ(swatches.end() - first, 18);
    EXPECT_EQ(first->color, 1U);
    EXPECT_EQ(swatches.back().color, 18U);
    EXPECT_EQ(dc.Texts().back(), "18000");
    EXPECT_EQ(Find("Integral", 1).text, ReplaceAll(std::string(99, 'x'), 'x', "µ"));
}

TEST_F(ReportPage, WithoutROIsTheHeadingsRemainAndWithoutAListTheEmptyBox)
{
    Print();
    EXPECT_EQ(Outlines(dc).back(), (CRect{354, 4332, 4605, 6685}));
    ExpectValues({{"Counts: ", ""}});

    // An empty table still has its headings, while no table at all leaves just the outline.
    ListROIs(0);
    Print();
    EXPECT_EQ(dc.Texts().back(), "Integral");
}

TEST_F(ReportPage, ThePeakOfAWhiteROIShowsInEveryStyle)
{
    doc.m_spectrum.SetCounts(std::vector(1024, 100));
    doc.m_scaler.m_nScalerBins = 10;
    CROI& roi = doc.m_spectrum.AddROI(100, 200);
    roi.SetColorIndex(10);
    ASSERT_EQ(roi.GetColor(), kWhite);

    for (const DrawMode style : {DrawMode::Histogram, DrawMode::Dots, DrawMode::Line, DrawMode::Scaler}) {
        doc.m_drawParams.m_nDrawMode = style;
        Print();
        // White on white paper would vanish, so the ink for white has to stand in for it in each
        // style.
        EXPECT_EQ(std::ranges::count(dc.calls, kWhite, &CDrawCall::color), 0);
        EXPECT_GT(std::ranges::count(dc.calls, CPaperDC::kInkForWhite, &CDrawCall::color), 0);
    }
}

TEST_F(ReportPage, CountLabelsKeepAllTheirDigitsInTheNarrowMarginOfLandscape)
{
    params.SetupFromDC(dc, kA4Landscape, profile);
    doc.m_drawParams.m_bLogScale = false;
    doc.m_drawParams.m_nOffset = 8000;
    // The top label is 8000 + 80000 = 88000, written as 8.80e4.
    doc.m_drawParams.m_nRange = 80000;
    Print();

    for (const char* text : {"8.00e3", "8.80e4"}) {
        const CDrawCall label = Find(text);
        EXPECT_LE(dc.MeasureText(text, label.font).cx, label.rect.Width()) << text;
        EXPECT_GT(label.font.height, 50) << text;
    }
}

TEST_F(ReportPage, TheTablesAreThoseOfTheStartButThePlotIsCurrent)
{
    const CPrintFrame page(params);
    const CSpectrumDrawParams screen = doc.m_drawParams;
    doc.m_measInfo.m_nInputRate = 5;
    doc.m_drawParams.m_nFirstChannel = 100;
    clock.Advance(60'000);
    // The frame was built before the changes, so rate and date are the old ones, yet the channel
    // labels show the new window, 100 to 100 + 1024 - 1 = 1123.
    Draw(page);

    ExpectValues({{"Count rate: ", "0 cps"}, {"Print date: ", "03/03/2010 14:05:09"}, {"100", "1123"}});
    // Printing must leave the screen's colours and plot rectangle in the document alone.
    EXPECT_EQ(doc.m_drawParams.m_crSpectrum, screen.m_crSpectrum);
    EXPECT_EQ(doc.m_drawParams.m_rcPlot, screen.m_rcPlot);
}

} // namespace
} // namespace mca
