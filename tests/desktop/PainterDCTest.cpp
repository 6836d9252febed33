/*
 * Draws through CPainterDC and inspects the pixels. Paint() gives a drawing function a white image
 * at a chosen scale; PictureOf() turns the result into rows of characters for exact comparison,
 * and InkOf() gives the bounds of all that is not white, for text whose exact pixels depend on the
 * font. Coordinates passed to the drawing calls are units, while both helpers read device pixels.
 */
#include "desktop/PainterDC.h"

#include "desktop/QtConversions.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

namespace mca {
namespace {

using Picture = std::vector<std::string>;

template <typename Drawing>
QImage Paint(QSize size, double scale, Drawing drawing)
{
    // At scale 2 a 14 by 7 drawing gets 28 by 14 pixels, and the pixel ratio lets it go on using
    // the same coordinates.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(painter);
    drawing(dc);
    return image;
}

// '#' where all the device pixels of a unit are black, '.' where all are white, '?' for anything between.
Picture PictureOf(const QImage& image)
{
    const int scale = qRound(image.devicePixelRatio());
    Picture picture(image.height() / scale, std::string(image.width() / scale, '\0'));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const ColorRef color = ToColorRef(image.pixelColor(x, y));
            const char pixel = color == kBlack ? '#' : color == kWhite ? '.' : '?';
            char& unit = picture[y / scale][x / scale];
            // The zero character means that no pixel of the unit has been seen. Once a unit is
            // '?', no later pixel can change it back.
            unit = unit == '\0' || unit == pixel ? pixel : '?';
        }
    }
    return picture;
}

// In device pixels, with right() and bottom() naming the last inked pixel and not the one behind
// it. An image without ink gives a null rectangle.
QRect InkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(PainterDC, ShapesCoverWholePixelsAtEitherScaleFactor)
{
    const auto shapes = [](CDC& dc) {
        // The outline includes its right and bottom edge, columns and rows 0 to 3, whereas a line
        // leaves out its end point: the one from {5, 3} to {5, 0} blackens rows 3 to 1.
        dc.Outline({0, 0, 3, 3}, {});
        dc.Line({5, 3}, {5, 0}, {});
        // Three units on and three off, starting with black.
        dc.Line({0, 5}, {14, 5}, {.dotted = true});
        const CPoint box[] = {{7, 3}, {7, 1}, {9, 1}, {9, 3}};
        dc.FillPolygon(box, kBlack);
        // Column 8 turns black in row 0, above the box, and white in rows 1 and 2, inside it.
        dc.InvertRect({8, 0, 9, 3});
        // Top 7 lies below bottom 6, so the rectangle is empty and row 6 stays white.
        dc.FillRect({3, 7, 9, 6}, kBlack);
        // Leaves columns 11 and 12 of rows 1 to 3. The line beyond it runs a million units up and
        // must still show in column 11, and the large rectangle fills just two units of row 3.
        const CScopedClip clip(dc, {11, 1, 13, 4});
        dc.Line({11, 2}, {12, -1'000'000}, {});
        dc.FillRect({0, 3, 20, 20}, kBlack);
    };
    const Picture expected = {"####....#.....", //
                              "#..#.#.#.#.#..", //
                              "#..#.#.#.#.#..", //
                              "####.#.###.##.", //
                              "..............", //
                              "###...###...##", //
                              ".............."};
    for (const int scale : {1, 2})
        EXPECT_EQ(PictureOf(Paint({14, 7}, scale, shapes)), expected) << scale;
}

TEST(PainterDC, ACurveIsUnbrokenAndReachesItsPeak)
{
    // The peak at {5, 0} must be black although the curve turns there within one column. The last
    // point, {9, 1}, stays white, as the end of a line does.
    const CPoint curve[] = {{0, 4}, {4, 3}, {5, 0}, {6, 4}, {9, 1}};
    const Picture expected = {".....#....", //
                              ".....#....", //
                              "....#.#.#.", //
                              "..###.##..", //
                              "##....#..."};
    EXPECT_EQ(PictureOf(Paint({10, 5}, 1, [&](CDC& dc) { dc.Polyline(curve, {}); })), expected);
}

TEST(PainterDC, TheFinestShapesOfAPageShowInItsPreview)
{
    QPicture page;
    {
        // The inner block ends this painter, which completes the recording before it is played
        // back.
        QPainter painter(&page);
        CPainterDC dc(painter);
        dc.Line({30, 0}, {30, 200}, {});
        dc.FillRect({81, 0, 82, 200}, kBlack);
        dc.FillEllipse({148, 108, 152, 112}, kBlack);
    }
    QImage preview(10, 10, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    // A page of 200 units shrinks to 10 pixels, so a shape one unit wide covers a twentieth of a
    // pixel and would be nearly invisible with plain smoothing. The shapes land in pixels 30 / 20
    // = 1, 81 / 20 = 4 and 150 / 20 = 7.
    painter.scale(0.05, 0.05);
    painter.drawPicture(0, 0, page);

    for (const int x : {1, 4, 7})
        EXPECT_LT(preview.pixelColor(x, 5).lightness(), 160) << x;
}

TEST(PainterDC, ACurveHasNoGapsAtAFractionalScaleFactor)
{
    const CPoint flat[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // Five units make 7.5 device pixels, so pixels 0 to 7 have to be black. Rounding each short
    // segment by itself could leave a white one between them.
    const QImage image = Paint({6, 2}, 1.5, [&](CDC& dc) { dc.Polyline(flat, {}); });
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(image.pixelColor(x, 0), Qt::black) << x;
}

TEST(PainterDC, AnAreaThatReachesFarAboveTheImageIsFilledUpToItsEdge)
{
    // The polygon includes its right edge, which makes columns 1 to 5 black, and the far points
    // must not upset the rows that are visible.
    const CPoint area[] = {{1, 2}, {1, -1'000'000}, {5, -1'000'000}, {5, 2}};
    for (const int scale : {1, 2}) {
        const QImage image = Paint({7, 2}, scale, [&](CDC& dc) { dc.FillPolygon(area, kBlack); });
        EXPECT_EQ(PictureOf(image), (Picture{".#####.", ".#####."}));
    }
}

TEST(PainterDC, ADotIsRound)
{
    // The rectangle spans columns 1 to 4 and rows 0 to 3, without its right and bottom; only its
    // four corners stay white.
    const QImage dot = Paint({5, 5}, 1, [](CDC& dc) { dc.FillEllipse({1, 0, 5, 4}, kBlack); });
    EXPECT_EQ(PictureOf(dot), (Picture{"..##.", ".####", ".####", "..##.", "....."}));
}

TEST(PainterDC, TextFillsItsCellAndIsCondensedToTheCharacterWidth)
{
    const std::string text = "Ågjy peaking time";
    const CFont font{.height = 60, .charWidth = 15};
    CSize size;
    const QRect ink = InkOf(Paint({500, 100}, 1, [&](CDC& dc) {
        size = dc.MeasureText(text, font);
        dc.Text(text, {0, 0, 500, 100}, font, {HAlign::Right, VAlign::Bottom}, kBlack);
    }));

    // The text has 17 characters but 18 bytes in UTF-8, so the width must follow the characters:
    // about 17 * 15 = 255.
    EXPECT_NEAR(size.cx, 17 * 15, 25);
    EXPECT_NEAR(ink.left(), 500 - size.cx, 3);
    EXPECT_NEAR(ink.right(), 499, 3);
    // A cell 60 high at the bottom of 100 starts at 40, with the ring of the first letter just
    // below that and the descenders just above 100.
    EXPECT_NEAR(ink.top(), 43, 3);
    EXPECT_NEAR(ink.bottom(), 98, 2);
}

TEST(PainterDC, TextKeepsItsAccentsAndDescendersInARowThatIsTooLow)
{
    const auto inkInRow = [](int top, int bottom) {
        return InkOf(Paint({200, 100}, 1, [&](CDC& dc) {
            dc.Text("Ågµ", {0, top, 200, bottom}, {.height = 70}, {.vertical = VAlign::Center}, kBlack);
        }));
    };
    // Both rows have their middle at 50. The first is 60 high for a font of 70, so equal ink means
    // that nothing was cut off at its top or bottom.
    EXPECT_EQ(inkInRow(20, 80), inkInRow(0, 100));
}

TEST(PainterDC, TextThatIsTooLongIsCutOffOrEndsInAnEllipsis)
{
    const auto inkAtTheEnd = [](bool ellipsis) {
        const QImage image = Paint({300, 40}, 1, [&](CDC& dc) {
            dc.Text(std::string(40, 'H'), {0, 0, 200, 40}, {.height = 40}, {.endEllipsis = ellipsis}, kBlack);
        });
        EXPECT_LT(InkOf(image).right(), 200);
        // Looks at the last 21 columns of ink: a cut-off H is tall there, the dots of an ellipsis
        // are low.
        return InkOf(image.copy(InkOf(image).right() - 20, 0, 21, 40));
    };
    EXPECT_GT(inkAtTheEnd(false).height(), 20);
    EXPECT_LT(inkAtTheEnd(true).height(), 10);
}

} // namespace
} // namespace mca
