/*
 * Draws the square for each allowed colour once, at three scales, and keeps them as icons from
 * which Qt picks the fitting size.
 */
#include "ui/ROIImages.h"

#include "desktop/QtConversions.h"

#include <QPainter>

namespace mca {
namespace {

// Leaves the top row and the right column of the 16 by 16 picture free.
constexpr QRect kFramedSquare(0, 1, 15, 15);

QPixmap DrawSquare(int colorIndex, int scale)
{
    QPixmap pixmap(CROIImages::kSize * scale, CROIImages::kSize * scale);
    // Painting goes on in units of the 16-wide picture: at scale 2 it has 32 pixels a side and the
    // frame is 2 pixels thick.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    // The colourless entry still gets a picture of full size, only an empty one.
    if (colorIndex != CAllowedColors::kColorless) {
        QPainter painter(&pixmap);
        painter.fillRect(kFramedSquare, Qt::black);
        painter.fillRect(kFramedSquare.adjusted(1, 1, -1, -1), ToQColor(CAllowedColors::At(colorIndex).m_color));
    }
    return pixmap;
}

} // namespace

CROIImages::CROIImages()
{
    for (int index = 0; index < CAllowedColors::kCount; ++index) {
        for (const int scale : {1, 2, 3}) {
            const QPixmap square = DrawSquare(index, scale);
            m_imageList[index].addPixmap(square, QIcon::Normal);
            // Without a picture of its own, a selected row would tint the colour.
            m_imageList[index].addPixmap(square, QIcon::Selected);
        }
    }
}

} // namespace mca
