#include "ui/MoveCursor.h"

#include <QPainter>

namespace mca {
namespace {

constexpr QSize kSize(32, 32);
constexpr QPoint kHotSpot(16, 15);

QPolygonF FourWayArrow()
{
    // The arm that points up, clockwise from the corner that it shares with the one before.
    QPolygonF arm{{-1, -1}, {-1, -7}, {-4, -7}, {0, -12}, {4, -7}, {1, -7}};
    QPolygonF outline;
    for (int i = 0; i < 4; ++i) {
        outline += arm;
        arm = QTransform().rotate(90).map(arm);
    }
    return outline;
}

} // namespace

QCursor MakeMoveCursor(qreal scale)
{
    QPixmap pixmap(kSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kHotSpot);
    painter.setBrush(Qt::black);
    for (const QPen& pen : {QPen(Qt::white, 2), QPen(Qt::NoPen)}) {
        painter.setPen(pen);
        painter.drawPolygon(FourWayArrow());
    }
    painter.end();
    return QCursor(pixmap, kHotSpot.x(), kHotSpot.y());
}

} // namespace mca
