/*
 * Tests the arithmetic of both zooms without any widget. The horizontal zoom halves or doubles a
 * window of channels around a given channel and holds it within the spectrum. The vertical zoom
 * takes its range from a ladder of 10, 20, 50, 100 and so on, and an inverted scroll bar moves its
 * offset. The data maximum has to be set before an autozoom, which picks the range from it.
 */
#include "view/HorizontalZoom.h"
#include "view/VerticalZoom.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

using Window = std::pair<int, int>;

Window WindowOf(const CHorizontalZoom& zoom)
{
    return {zoom.GetFirstChannel(), zoom.GetChannelsShown()};
}

CVerticalZoom AutoZoomedTo(int maximum)
{
    CVerticalZoom zoom;
    zoom.SetDataMaximum(maximum);
    zoom.AutoZoomVertical();
    return zoom;
}

TEST(HorizontalZoom, CentersOnTheCursorAsFarAsTheEndsAllow)
{
    CHorizontalZoom zoom;
    zoom.SetChannels(256);
    zoom.ShowAll();
    EXPECT_FALSE(zoom.CanZoomOut());

    // 100 less half of 128 gives 36. Around 253 the start would be 221, but 256 - 64 = 192 is the
    // last that fits; around 5 it would be negative, so it is 0.
    zoom.ZoomIn(100);
    EXPECT_EQ(WindowOf(zoom), Window(36, 128));
    zoom.ZoomIn(253);
    EXPECT_EQ(WindowOf(zoom), Window(192, 64));
    zoom.ZoomIn(5);
    EXPECT_EQ(WindowOf(zoom), Window(0, 32));
    EXPECT_FALSE(zoom.CanZoomIn());
    zoom.ZoomOut(100);
    EXPECT_EQ(WindowOf(zoom), Window(68, 64));
}

TEST(HorizontalZoom, LevelAndScaleFollowALowerChannelCount)
{
    CHorizontalZoom zoom;
    zoom.SetWidth(512);
    zoom.ShowAll();
    zoom.ZoomIn(8000);
    zoom.SetChannels(256);
    EXPECT_EQ(WindowOf(zoom), Window(0, 256));
    EXPECT_EQ(zoom.GetXScale(), 2.0);

    // Three halvings lead from 256 to the narrowest window, 32.
    int steps = 0;
    for (; zoom.CanZoomIn(); ++steps)
        zoom.ZoomIn(0);
    EXPECT_EQ(steps, 3);

    // A negative width is ignored, so the scale stays at 512 / 32.
    zoom.SetWidth(-5);
    EXPECT_EQ(zoom.GetXScale(), 16.0);
}

TEST(HorizontalZoom, TheFirstChannelIsNeverNegativeWhateverTheChannelCount)
{
    for (const int channels : {1, 31, 33, 1000}) {
        CHorizontalZoom zoom;
        // The window can be wider than the spectrum. Channels minus window would then be negative,
        // so the start has to be held at 0.
        zoom.SetChannels(channels);
        while (zoom.CanZoomOut())
            zoom.ZoomOut(channels - 1);
        EXPECT_EQ(zoom.GetFirstChannel(), 0);
        EXPECT_GE(zoom.GetChannelsShown(), channels);
        zoom.ScrollTo(kMaxInt);
        EXPECT_EQ(zoom.GetFirstChannel(), 0);
        EXPECT_EQ(zoom.ChannelAt(319), channels - 1);
    }
}

TEST(HorizontalZoom, AutoScrollGathersSpeedExceptNearTheEnds)
{
    CHorizontalZoom zoom;
    zoom.SetWidth(1000);
    zoom.ShowAll();
    zoom.ZoomIn(0);
    // The step is still 4 at tick 19, then grows with the ticks: 16 at 20, 20 at 25. Channels 8093
    // and 99 are one too close to their end and get the slow step again.
    EXPECT_EQ(zoom.GetAutoScrollStep(true, 19, 4000), 4);
    EXPECT_EQ(zoom.GetAutoScrollStep(true, 20, 8092), 16);
    EXPECT_EQ(zoom.GetAutoScrollStep(true, 20, 8093), 4);
    EXPECT_EQ(zoom.GetAutoScrollStep(false, 25, 100), -20);
    EXPECT_EQ(zoom.GetAutoScrollStep(false, 25, 99), -4);
}

TEST(VerticalZoom, AutoZoomTakesTheFirstRangeAboveTheData)
{
    // The range has to exceed the data, so 10 needs 20. Above the top of the ladder, the last
    // range has to do.
    const std::pair<int, int> cases[] = {{kMinInt, 10}, {0, 10},     {9, 10},      {10, 20},
                                         {20, 50},      {999, 1000}, {1000, 2000}, {kMaxInt, 2'000'000'000}};
    for (const auto& [maximum, range] : cases)
        EXPECT_EQ(AutoZoomedTo(maximum).GetRange(), range) << maximum;
}

TEST(VerticalZoom, AutoZoomOnlyWidensUntilItBeginsAfresh)
{
    CVerticalZoom zoom = AutoZoomedTo(700);
    zoom.SetDataMaximum(30);
    // The range of 1000 already covers 30, so nothing changes; only a fresh start may narrow it.
    EXPECT_FALSE(zoom.AutoZoomVertical());
    EXPECT_EQ(zoom.GetRange(), 1000);
    EXPECT_TRUE(zoom.AutoZoomAfresh());
    EXPECT_EQ(zoom.GetRange(), 50);
}

TEST(VerticalZoom, DataThatOutgrowAFixedRangeCanBeZoomedOutTo)
{
    CVerticalZoom zoom;
    zoom.m_bAutoVerZoom = false;
    EXPECT_FALSE(zoom.IsZoomOutButtonEnabled());
    EXPECT_FALSE(zoom.HasDataToZoomInto());

    zoom.SetDataMaximum(30);
    // Leaves the range at 10, because autozoom is off.
    zoom.AutoZoomVertical();
    zoom.UpdateVerticalButtons(false);
    EXPECT_EQ(zoom.GetRange(), 10);
    EXPECT_TRUE(zoom.HasDataToZoomInto());
    EXPECT_TRUE(zoom.IsZoomOutButtonEnabled());

    // 50 is the first range above 30, so zooming out stops there.
    for (const int range : {20, 50, 50}) {
        zoom.ZoomOut();
        EXPECT_EQ(zoom.GetRange(), range);
    }
    EXPECT_FALSE(zoom.IsZoomOutButtonEnabled());
    for (const int range : {20, 10, 10}) {
        zoom.ZoomIn();
        EXPECT_EQ(zoom.GetRange(), range);
    }
    EXPECT_FALSE(zoom.IsZoomInButtonEnabled());
}

TEST(VerticalZoom, TheInvertedScrollBarMovesTheOffsetUpToTheLimit)
{
    CVerticalZoom zoom = AutoZoomedTo(1000);
    while (zoom.GetRange() > 50)
        zoom.ZoomIn();
    // The page is the range plus one. Offset 0 is the far end of the inverted bar, 2000 - 51 =
    // 1949.
    EXPECT_EQ(zoom.GetScrollInfo(), (CScrollInfo{0, 2000, 51, 1949}));

    zoom.ScrollTo(-40);
    EXPECT_EQ(zoom.GetOffset(), 1949);
    EXPECT_EQ(zoom.GetScrollInfo().nPos, 0);
    // A range of 100 may not reach above 2000, which pulls the offset back to 1900.
    zoom.ZoomOut();
    EXPECT_EQ(zoom.GetOffset(), 1900);
    zoom.Reset();
    EXPECT_EQ(zoom.GetOffset(), 1900);
    zoom.ScrollTo(kMaxInt);
    EXPECT_EQ(zoom.GetOffset(), 0);
}

TEST(VerticalZoom, TheLargestCountCanBeZoomedAndScrolledAtEveryRange)
{
    CVerticalZoom zoom = AutoZoomedTo(kMaxInt);
    zoom.ZoomOut();
    EXPECT_EQ(zoom.GetRange(), 2'000'000'000);
    while (zoom.GetRange() > 10) {
        zoom.ZoomIn();
        zoom.ScrollTo(0);
        // Up to 2e9 counts share at most 30000 bar positions, so one position can stand for tens
        // of thousands of counts and the offset only comes near its limit.
        EXPECT_LE(zoom.GetScrollInfo().nMax, 30000);
        EXPECT_NEAR(zoom.GetOffset(), 2e9 - zoom.GetRange(), 1e7);
    }
}

TEST(VerticalZoom, TheLogarithmicScaleIsFixedAndLeavesTheLadderAtItsFoot)
{
    CVerticalZoom zoom = AutoZoomedTo(5000);
    // Leaves a range of 5000 and a raised offset, so that the logarithmic scale has both to put
    // back.
    zoom.ZoomIn();
    zoom.ScrollTo(0);
    zoom.SetLogScale(true);
    zoom.ScrollTo(3);
    EXPECT_EQ(zoom.GetOffset(), 0);
    EXPECT_EQ(zoom.GetRange(), 10);
    EXPECT_EQ(zoom.GetScrollInfo(), (CScrollInfo{0, 0, 1, 0}));
    EXPECT_FALSE(zoom.IsZoomInButtonEnabled() || zoom.IsZoomOutButtonEnabled());

    // The old range does not return: the linear scale goes on from 10, where zooming in changes
    // nothing.
    zoom.SetLogScale(false);
    zoom.ZoomIn();
    EXPECT_EQ(zoom.GetRange(), 10);
    zoom.ZoomOut();
    EXPECT_EQ(zoom.GetRange(), 20);
}

} // namespace
} // namespace mca
