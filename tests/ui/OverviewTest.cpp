/*
 * Checks the overview thumbnail from its arithmetic up to its mouse handling. The rectangle for
 * the visible part and the vertical range come from free functions, tested on a fixed area of 400
 * by 100. The later tests build a thumbnail of that size, look at its painted pixels, and follow a
 * drag through the scroll hint that reaches a recorder.
 */
#include "ui/OverviewDrawing.h"
#include "ui/OverviewThumbnail.h"
#include "ui/UiFixture.h"

namespace mca {
namespace {

constexpr CRect kArea{0, 0, 400, 100};

using Overview = CUiTest;

TEST_F(Overview, TheWindowMarksWhatIsShownAndStaysLargeEnoughToGrab)
{
    // The third number of a scroll record is the visible size, the fourth its position: 4096 of
    // 8192 on 400 pixels starts at 200, and 2048 are 100 wide. A size of 32 would be under 2
    // pixels, so it is widened to 10 and kept inside at the far end.
    const std::tuple<CScrollInfo, CScrollInfo, CRect> cases[] = {
        {{}, {}, kArea},
        {{0, 8192, 8192, 0}, {0, 10, 10, 0}, kArea},
        {{0, 8192, 2048, 4096}, {0, 1000, 500, 250}, {200, 25, 300, 75}},
        {{0, 8192, 32, 0}, {0, kMaxInt, 10, kMaxInt - 10}, {0, 89, 10, 99}},
        {{0, 8192, 32, 8160}, {0, 1000, 10, 0}, {389, 0, 399, 10}},
    };
    for (const auto& [horizontal, vertical, window] : cases)
        EXPECT_EQ(GetVisibleWindowRect({horizontal, vertical}, kArea), window) << window.left;
}

TEST_F(Overview, TheRangeIsTheLadderStepAboveTheLargestCount)
{
    // A count equal to a step moves on to the next one, so 100 gives 200. The ladder ends at
    // 2000000000, even for the larger kMaxInt.
    for (const auto& [count, range] : std::map<int, int>{
             {-5, 100}, {0, 100}, {99, 100}, {100, 200}, {4999, 5000}, {5000, 10000}, {kMaxInt, 2000000000}}) {
        doc.m_spectrum.SetCounts(std::vector{count});
        EXPECT_DOUBLE_EQ(GetOverviewDrawParams(doc, false, kArea).m_dYScale, 100.0 / range) << count;
        EXPECT_NEAR(GetOverviewDrawParams(doc, true, kArea).m_dYScale, 100 / 10.30103, 1e-6);
    }

    doc.m_drawParams.m_nDrawMode = DrawMode::Scaler;
    doc.m_scaler.m_nScalerBins = 0;
    doc.m_scaler.AppendBin(150, 2.0);
    EXPECT_EQ(GetOverviewDrawParams(doc, false, kArea).m_nRange, 200);
    doc.m_bShowLiveScaler = true;
    // The live value 150 * 2.0 = 300 needs the step of 500.
    EXPECT_EQ(GetOverviewDrawParams(doc, false, kArea).m_nRange, 500);
}

TEST_F(Overview, TheLargestCountIsDrawnUpToTheTopEdge)
{
    AddPeak(4096, kMaxInt);
    COverviewThumbnail thumbnail(doc);
    thumbnail.resize(kArea.Width(), kArea.Height());
    thumbnail.SetOverviewParams({{}, {}, false});
    const QImage image = thumbnail.grab().toImage();

    int dark = 0;
    for (int x = 0; x < image.width(); ++x)
        dark += image.pixelColor(x, 0) == Qt::black;
    // A single narrow line has to touch the top row; no dark pixel would mean that the peak ends
    // below it.
    EXPECT_THAT(dark, testing::AllOf(testing::Ge(1), testing::Le(3)));
}

TEST_F(Overview, DraggingTheWindowScrollsTheViewWithinItsRange)
{
    CHintRecorder view(doc.Views());
    COverviewThumbnail thumbnail(doc);
    thumbnail.resize(kArea.Width(), kArea.Height());
    const CUser user(thumbnail);
    thumbnail.SetOverviewParams({{0, 8192, 2048, 4096}, {0, 1000, 500, 250}});
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(&thumbnail, Qt::LeftButton, {}, from);
        QTest::mouseMove(&thumbnail, to);
        QTest::mouseRelease(&thumbnail, Qt::LeftButton, {}, to);
        return std::pair(view.scroll.m_siHorz.nPos, view.scroll.m_siVert.nPos);
    };

    drag({50, 50}, {250, 50});
    EXPECT_THAT(view.hints, IsEmpty());
    EXPECT_EQ(thumbnail.cursor().shape(), Qt::BitmapCursor);

    // Going 100 pixels left is 100 * 8192 / 400 = 2048 channels, and 15 up is 150 of 1000. The
    // second drag stops at the ends of the range: 8192 - 2048 = 6144 and 0.
    EXPECT_EQ(drag({250, 50}, {150, 35}), std::pair(2048, 100));
    EXPECT_EQ(drag({250, 50}, {900, -300}), std::pair(6144, 0));
}

} // namespace
} // namespace mca
