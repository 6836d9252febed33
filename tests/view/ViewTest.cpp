/*
 * Checks how the view ties the document to the other views. A tick sends the cursor readout and
 * the overview state as hints, follows a run and serves autozoom requests, while scroll bars,
 * thumbnail and printing work on the same draw parameters. CPanel listens beside the view and
 * keeps what the latest hints carried, so a test can compare it after a tick.
 */
#include "view/ViewFixture.h"

namespace mca {
namespace {

using View = CViewFixture;

// Stands where the bottom panel does.
struct CPanel final : CView
{
    using CView::CView;

    void OnUpdate(CView*, int hint, const CHintObject& object) override
    {
        if (hint == HINT_CURSOR_VALUES)
            values = object.As<CBottomValues>();
        if (hint == HINT_OVERVIEW_STATE)
            state = object.As<CSmallSpectrumDrawParams>();
        // Runs after the values are stored, so a test can act in the midst of a tick.
        if (onHint)
            onHint();
    }
    bool IsPrintPreview() const override { return preview; }
    auto Readout() const
    {
        return std::tuple(values.m_nChannel, values.m_nCounts, values.m_nSpectrum, values.m_nSpectra);
    }

    CBottomValues values;
    CSmallSpectrumDrawParams state;
    std::function<void()> onHint;
    bool preview = false;
};

TEST_F(View, TheTickReadsOutTheCursorInSpectraAndInScalerBins)
{
    CPanel panel(doc.Views());
    GiveCycles({5, 6, 7});
    pane.ResetCursor();
    Tick();
    // Channel 0 holds 7 in the last of three cycles, whose index 2 counts from 0.
    EXPECT_EQ(panel.Readout(), std::tuple(0, 7, 2, 3));

    frame.bar.m_nMultiMode = frame.bar.m_nScalerMode = frame.barModified = true;
    doc.m_scaler = {};
    doc.m_scaler.AppendBin(40, 2.0);
    doc.m_scaler.AppendBin(50, 2.0);
    Tick();
    EXPECT_EQ(panel.Readout(), std::tuple(0, 40, 1, 2));
    Tick();
    // The larger bin holds 50, and a range has to exceed the data, so it is 100.
    EXPECT_EQ(shown.m_nRange, 100);

    // The corrected value is 40 times the 2.0 given with the bin.
    Run(ID_DRAW_CORRECTED_SCALER);
    Tick();
    EXPECT_EQ(panel.Readout(), std::tuple(0, 80, 1, 2)) << "the value that the corrected curve draws";
}

TEST_F(View, TheTickNeitherEntersItselfNorDisturbsAPreview)
{
    CPanel panel(doc.Views());
    // Starts another tick while the first is still running. Unguarded, this would never end;
    // exactly two hints show that the inner ticks sent none.
    panel.onHint = [this] { Tick(); };
    CPanel preview(doc.Views());
    preview.preview = true;
    preview.onHint = [] { ADD_FAILURE(); };
    Tick();
    EXPECT_THAT(view.hints, ElementsAre(HINT_CURSOR_VALUES, HINT_OVERVIEW_STATE));
}

TEST_F(View, ARunWidensTheRangeWithoutTakingTheFocusAndItsEndIsTidiedUp)
{
    Choose(AcquisitionMode::Pha);
    Start();
    field.setFocus();
    pane.ShowDeadTimeWarning(true);
    Send(stream.Events(0, 300));
    ASSERT_TRUE(WaitUntil([&] {
        clock.Advance(200);
        Tick();
        return shown.m_nRange == 500;
    }));
    EXPECT_TRUE(frame.selectionLocked);
    EXPECT_TRUE(Child<QLabel>(129).isVisible());

    Run(ID_MEASUREMENT_STOP);
    // Drops the hints of the run, so that the count covers just the two ticks: the end of a run is
    // handled once, not on each idle tick.
    view.hints.clear();
    Tick();
    Tick();
    EXPECT_EQ(std::ranges::count(view.hints, HINT_ROI_VALUES), 1);
    EXPECT_FALSE(frame.selectionLocked);
    EXPECT_FALSE(Child<QLabel>(129).isVisible());
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(View, AnAutoZoomRequestWaitsForTheLinearScale)
{
    Run(ID_SCALE_LOGARITHMIC);
    SetMaximum(70);
    doc.m_bAutoZoomRequest.Set();
    Tick();
    EXPECT_EQ(shown.m_nRange, 10);
    EXPECT_TRUE(doc.m_bAutoZoomRequest.IsSet());
    EXPECT_FALSE(IsEnabled(ID_ZOOM_VERTICAL_MINUS) || IsEnabled(ID_ZOOM_VERTICAL_PLUS));

    Run(ID_SCALE_LINEAR);
    EXPECT_EQ(shown.m_nRange, 100);
    SetMaximum(30);
    // Autozoom by itself only widens, so the fall from 100 to 50 shows that the request was still
    // waiting and that this tick served it.
    Tick();
    EXPECT_EQ(shown.m_nRange, 50);
}

TEST_F(View, ThePortClaimIsRenewed)
{
    const auto before = profile.values;
    // The clock moves on first so that a fresh stamp can differ from the one before.
    clock.Advance(15'000);
    pane.OnTimer(ViewTimer::PortStamp);
    EXPECT_NE(profile.values, before);
}

TEST_F(View, ButtonsAndScrollBarFollowTheHorizontalZoomAndItsReset)
{
    QScrollBar& bar = Child<QScrollBar>(100);
    EXPECT_FALSE(bar.isEnabled() || Child(103).isEnabled());
    Child(102).click();
    Child(102).click();
    EXPECT_EQ(shown.m_nChannelsShown, 64);
    EXPECT_EQ(shown.m_dXScale, 8.0);
    EXPECT_TRUE(pane.hasFocus());

    // A page is the 64 channels shown, so a page forward and a step back end at 63. The furthest
    // start is 256 - 64 = 192.
    bar.triggerAction(QScrollBar::SliderPageStepAdd);
    bar.triggerAction(QScrollBar::SliderSingleStepSub);
    EXPECT_EQ(shown.m_nFirstChannel, 63);
    bar.triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(shown.m_nFirstChannel, 192);

    SendHint(HINT_VERTICAL_ZOOM_RESET);
    EXPECT_EQ(bar.value(), 192);
    SendHint(HINT_FULL_ZOOM_RESET);
    EXPECT_EQ(std::tuple(bar.value(), bar.maximum(), bar.pageStep()), std::tuple(0, 0, 256));
}

TEST_F(View, TheThumbnailScrollsInBothDirections)
{
    CPanel panel(doc.Views());
    SetMaximum(150);
    pane.RestartAutoZoom();
    Run(ID_ZOOM_VERTICAL_PLUS);
    Run(ID_ZOOM_HORIZONTAL_PLUS);
    Tick();

    CSmallSpectrumDrawParams state = panel.state;
    // A quarter of 256 channels is 64. Vertically, a quarter of 200 is bar position 50. The bar is
    // inverted and ends at 200 - 101 = 99, so the offset is 99 - 50 = 49.
    state.SetScrollFractions(0.25, 0.25);
    SendHint(HINT_OVERVIEW_SCROLL, &state);
    Tick();
    EXPECT_EQ(shown.m_nFirstChannel, 64);
    EXPECT_EQ(shown.m_nOffset, 49);
    EXPECT_EQ(panel.state.m_siVert, state.m_siVert);
    EXPECT_EQ(Child<QScrollBar>(101).value(), 50);
}

TEST_F(View, BothMarksFollowTheChannelCountAndStayWithinIt)
{
    Click(kPlot.left + 400);
    Click(kPlot.left + 100);
    doc.m_spectrum.SetChannels(128);
    // The clicks chose channels 200 and 50, the earlier one now being the second mark; both are
    // halved along with the channel count.
    pane.RescaleCursor(0.5);
    EXPECT_EQ(CursorAndMark(), Marks(25, 100));

    // The mark at 100 is now past the end, so the region stops at the last channel, 39.
    doc.m_spectrum.SetChannels(40);
    Run(ID_ROI_ADD);
    const CROI& roi = *doc.m_spectrum.LiveROIs().at(0);
    EXPECT_EQ(Marks(roi.GetStart(), roi.GetEnd()), Marks(25, 39));
    EXPECT_THAT(view.hints, testing::Contains(HINT_ROI_ADDED));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(View, APrintJobFindsGeometryAndReadoutOfAViewThatWasNeverShown)
{
    CMCAView hidden(doc, nullptr);
    CPanel panel(doc.Views());
    SendHint(HINT_FULL_ZOOM_RESET);
    doc.m_spectrum.SetChannels(64);
    doc.m_spectrum.SetCounts(std::vector(64, 3));

    // The test sends no tick, so printing itself has to bring about the geometry and the readout.
    hidden.PrintTo("PDF", folder / "report.pdf");
    EXPECT_EQ(shown.m_nChannelsShown, 64);
    EXPECT_EQ(panel.Readout(), std::tuple(16, 3, 0, 0));
}

TEST_F(View, AWindowTooSmallForAPlotKeepsTheScales)
{
    SetMaximum(kMaxInt);
    doc.m_spectrum.AddROI(0, 9);
    // The margin left of the plot, 64 pixels, is already wider than this window. The scales stay
    // at 512 / 256 and 200 / 10 from the size before.
    pane.resize(40, 20);
    for (const int style : {ID_DRAW_HISTOGRAM, ID_DRAW_DOTS, ID_DRAW_LINE}) {
        Run(style);
        pane.repaint();
    }
    EXPECT_EQ(std::pair(shown.m_dXScale, shown.m_dYScale), std::pair(2.0, 20.0));
}

TEST_F(View, TheWarningStaysLegibleInALargeFontAndADarkTheme)
{
    window.setFont(QFont("Sans", 14));
    window.setPalette(QPalette(Qt::black));
    pane.resize(700, 300);
    const QLabel& warning = Child<QLabel>(129);
    EXPECT_EQ(warning.palette().windowText().color(), Qt::black);
    EXPECT_GT(warning.palette().window().color().lightness(), 200);
    EXPECT_LE(warning.heightForWidth(warning.width()), warning.height());
    // 24 is the margin right of the plot and 10 the gap inside it; the 1 is there because QRect's
    // right edge is its last pixel. 18 is the plot's top, 8, plus the same gap.
    EXPECT_EQ(warning.geometry().topRight(), QPoint(700 - 24 - 10 - 1, 18));
}

} // namespace
} // namespace mca
