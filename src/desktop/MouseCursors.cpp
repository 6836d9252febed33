#include "desktop/MouseCursors.h"

#include <QGuiApplication>
#include <QPainter>

namespace mca {
namespace {

constexpr QSize kSize(32, 32);
constexpr QPoint kHotSpot(16, 15);

// Arms that point up, each clockwise from the corner that it shares with the one before.
QPolygonF Arrow()
{
    return {{-1, -1}, {-1, -7}, {-4, -7}, {0, -12}, {4, -7}, {1, -7}};
}

QPolygonF Bar()
{
    return {{-1, -1}, {-1, -12}, {1, -12}};
}

// A black cross with a white edge, which shows on any ground.
QCursor MakeCross(const QPolygonF& upAndDown, const QPolygonF& leftAndRight, qreal scale)
{
    QPolygonF outline;
    for (int quarter = 0; quarter < 4; ++quarter)
        outline += QTransform().rotate(90 * quarter).map(quarter % 2 == 0 ? upAndDown : leftAndRight);

    QPixmap pixmap(kSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kHotSpot);
    painter.setBrush(Qt::black);
    for (const QPen& pen : {QPen(Qt::white, 2), QPen(Qt::NoPen)}) {
        painter.setPen(pen);
        painter.drawPolygon(outline);
    }
    painter.end();

    // Qt scales the hot spot for every window system but X11.
    const QPoint hotSpot = QGuiApplication::platformName() == "xcb" ? kHotSpot * scale : kHotSpot;
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

} // namespace

QCursor MakeMoveCursor(qreal scale)
{
    return MakeCross(Arrow(), Arrow(), scale);
}

QCursor MakeLineCursor(qreal scale)
{
    return MakeCross(Bar(), Arrow(), scale);
}

} // namespace mca
