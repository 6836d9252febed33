/*
 * Drives the plot with mouse, wheel and key events and with commands, then checks the cursor, the
 * second mark, the zoom and the drawing. Pixel positions are kPlot.left plus channels times pixels
 * per channel: 2 pixels with all 256 channels shown, 4 after one zoom step. Many expectations
 * build on a cursor that starts at channel 16 with the second mark at 0.
 */
#include "view/ViewFixture.h"

namespace mca {
namespace {

struct Input : CViewFixture
{
    void Press(int x) { QTest::mousePress(&pane, Qt::LeftButton, {}, {x, 100}); }

    void Move(int x, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // A move changes no button itself, hence NoButton; the default buttons make it a drag, {}
        // a mere hover.
        QMouseEvent event(QEvent::MouseMove, QPointF(x, 100), QPointF(), Qt::NoButton, buttons, {});
        QApplication::sendEvent(&pane, &event);
    }

    void Turn(int angle, Qt::KeyboardModifiers modifiers = {})
    {
        QWheelEvent event({}, {}, {}, {0, angle}, {}, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&pane, &event);
    }

    CDrawCall LastDrawn()
    {
        // The cursor line has to be the last thing that OnDraw paints, or the tests would look at
        // another call.
        CRecordingDC dc;
        pane.OnDraw(dc);
        return dc.calls.back();
    }
};

TEST_F(Input, AClickBesideTheLineMovesTheCursorAndLeavesTheSecondMark)
{
    constexpr int kLine = kPlot.left + 2 * 16;
    // Three pixels off still grabs the line, so the cursor stays. The next two clicks miss the
    // plot, whose bottom edge is already outside.
    Click(kLine + 3);
    Click(kPlot.left - 1);
    Click(300, kPlot.bottom);
    EXPECT_EQ(CursorAndMark(), Marks(16, 0));
    EXPECT_FALSE(pane.GetCursor().m_bShowSecond);

    // One pixel further is beside the line: 36 / 2 gives channel 18, and the old position 16
    // becomes the second mark.
    Click(kLine + 4);
    EXPECT_EQ(CursorAndMark(), Marks(18, 16));
    EXPECT_TRUE(pane.GetCursor().m_bShowSecond);
}

TEST_F(Input, InAHistogramTheLineIsDrawnAndGrabbedInTheMiddleOfItsBar)
{
    Run(ID_DRAW_HISTOGRAM);
    while (Run(ID_ZOOM_HORIZONTAL_PLUS)) {
    }
    // Fully zoomed in, 32 channels share 512 pixels, so a bar is 16 wide and its middle lies 8
    // pixels in.
    constexpr int kMiddle = kPlot.left + 16 * 16 + 8;
    EXPECT_THAT(LastDrawn().points, ElementsAre(CPoint{kMiddle, kPlot.top}, CPoint{kMiddle, kPlot.bottom}));
    Move(kMiddle - 3, {});
    EXPECT_EQ(pane.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Child<QScrollBar>(100).cursor().shape(), Qt::ArrowCursor) << "the scroll bar below the line";
    Move(kMiddle - 4, {});
    EXPECT_EQ(pane.cursor().shape(), Qt::ArrowCursor);
}

// The left edge is the axis, which would hide the line.
TEST_F(Input, TheLineOnTheFirstChannelShownStandsClearOfTheAxis)
{
    pane.ResetCursor();
    for (const int style : {ID_DRAW_LINE, ID_DRAW_DOTS, ID_DRAW_HISTOGRAM}) {
        Run(style);
        EXPECT_EQ(LastDrawn().points.at(0).x, kPlot.left + 1) << style;
    }
    Run(ID_DRAW_LINE);
    Press(kPlot.left + 1);
    Move(kPlot.left);
    EXPECT_EQ(LastDrawn().rect.left, kPlot.left + 1) << "dragged";
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, {kPlot.left, 100});
    EXPECT_EQ(CursorAndMark().first, 0);

    Run(ID_ZOOM_HORIZONTAL_PLUS);
    Click(kPlot.left + 4 * 2 + 1);
    Child<QScrollBar>(100).setValue(2);
    ASSERT_EQ(shown.m_nFirstChannel, 2);
    EXPECT_EQ(CursorAndMark(), Marks(2, 0));
    EXPECT_EQ(LastDrawn().points.at(0).x, kPlot.left + 1) << "scrolled";
}

TEST_F(Input, ADisabledScrollBarBelowTheLineDoesNotOfferToGrabIt)
{
    constexpr int kLine = kPlot.left + 2 * 16;
    QScrollBar& bar = Child<QScrollBar>(100);
    ASSERT_FALSE(bar.isEnabled());
    Move(kLine, {});
    // Sent through the window so that Qt finds the receiver: a disabled bar does not take the
    // move, which then goes to its parent.
    QTest::mouseMove(window.windowHandle(), {kLine, bar.geometry().center().y()});
    EXPECT_EQ(pane.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Input, ADragEndsWhereItLeavesThePlot)
{
    Press(kPlot.left + 2 * 16);
    Move(kPlot.left + 200);
    EXPECT_EQ(LastDrawn().kind, CDrawCall::Kind::Inversion);
    EXPECT_EQ(LastDrawn().rect.left, kPlot.left + 200);
    // 512 / 2 would be channel 256, so the cursor is held at the last one, 255.
    Move(kPlot.right);
    EXPECT_EQ(CursorAndMark(), Marks(255, 0));
    // This ends the drag for good: coming back with the button down moves nothing, and the line is
    // a polyline again instead of an inversion.
    Move(kPlot.right + 1);
    Move(kPlot.left + 200);
    EXPECT_EQ(CursorAndMark(), Marks(255, 0));
    EXPECT_EQ(LastDrawn().kind, CDrawCall::Kind::Polyline);
}

TEST_F(Input, ALineHeldNearAnEdgeScrollsTheWindowAndGoesWithIt)
{
    const auto scrollsTo = [this](int first) {
        return WaitUntil([&] {
            QApplication::processEvents();
            return shown.m_nFirstChannel == first;
        });
    };
    Run(ID_ZOOM_HORIZONTAL_PLUS);
    Child<QScrollBar>(100).setValue(2);
    Press(kPlot.left + 4 * 14);
    // The line stays under the pointer, so it goes from channel 12 to 10 while the window scrolls
    // back by 2.
    Move(kPlot.left + 4 * 10);
    ASSERT_TRUE(scrollsTo(0));
    EXPECT_EQ(pane.GetCursor().m_nPos, 10);

    Move(kPlot.right - 4 * 10);
    // The first 19 ticks scroll by 1 channel and the last two by 4, which makes 27. The pointer is
    // 118 channels into the window, so the cursor ends at 145.
    for (int tick = 0; tick < 21; ++tick)
        pane.OnTimer(ViewTimer::ScrollRight);
    EXPECT_EQ(shown.m_nFirstChannel, 19 + 2 * 4);
    EXPECT_EQ(pane.GetCursor().m_nPos, 118 + 27);
}

TEST_F(Input, CursorKeysScrollNearAnEdgeAndStopAtTheEnds)
{
    Run(ID_ZOOM_HORIZONTAL_PLUS);
    // 444 / 4 is channel 111. The first step right ends exactly 64 pixels from the edge, which
    // does not scroll yet; the second does.
    Click(kPlot.right - 64 - 4);
    Run(ID_CURSOR_RIGHT);
    EXPECT_EQ(shown.m_nFirstChannel, 0);
    Run(ID_CURSOR_RIGHT);
    EXPECT_EQ(shown.m_nFirstChannel, 1);

    pane.ResetCursor();
    field.setFocus();
    Run(ID_CURSOR_LEFT);
    EXPECT_EQ(pane.GetCursor().m_nPos, 0);
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(Input, VerticalKeysZoomInTheLinearScaleOnly)
{
    SetMaximum(70);
    profile.WriteInt(kAutoVerZoomKey, 0);
    // A picks 100, the first range above 70. Down then has nothing wider to offer and leaves
    // autozoom on, whereas Up switches it off.
    const std::tuple<Qt::Key, int, bool> presses[] = {
        {Qt::Key_Down, 20, false}, {Qt::Key_A, 100, true}, {Qt::Key_Down, 100, true}, {Qt::Key_Up, 50, false}};
    for (const auto& [key, range, autoZoom] : presses) {
        QTest::keyClick(&pane, key);
        EXPECT_EQ(std::pair(shown.m_nRange, pane.IsAutoVerZoom()), std::pair(range, autoZoom));
    }
    // The last press turned autozoom off in the view, yet the stored flag is set: zooming by hand
    // does not overwrite it.
    EXPECT_TRUE(profile.ReadFlag(kAutoVerZoomKey));

    Run(ID_SCALE_LOGARITHMIC);
    QTest::keyClick(&pane, Qt::Key_A);
    QTest::keyClick(&pane, Qt::Key_Down);
    Run(ID_ZOOM_AUTOZOOM);
    Run(ID_SCALE_LINEAR);
    EXPECT_EQ(std::pair(shown.m_nRange, pane.IsAutoVerZoom()), std::pair(10, false));
}

TEST_F(Input, TheWheelZoomsByWholeNotches)
{
    SetMaximum(70);
    pane.RestartAutoZoom();
    // Half a notch does nothing yet but is kept: with the next 180 it makes 240, two notches from
    // 100 to 20.
    Turn(60);
    EXPECT_EQ(shown.m_nRange, 100);
    Turn(180);
    EXPECT_EQ(shown.m_nRange, 20);
    Turn(-240);
    EXPECT_FALSE(pane.IsAutoVerZoom());
    // One more notch out at the widest range that the data need turns autozoom back on.
    Turn(-120);
    EXPECT_EQ(std::pair(shown.m_nRange, pane.IsAutoVerZoom()), std::pair(100, true));

    Turn(-120, Qt::ControlModifier);
    Turn(120, Qt::ControlModifier);
    EXPECT_EQ(shown.m_nChannelsShown, 128);
}

} // namespace
} // namespace mca
