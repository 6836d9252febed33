/*
 * Converts colours, rectangles, points and file paths between the platform layer and Qt, value by
 * value.
 */
#include "desktop/QtConversions.h"

#include <QFile>

namespace mca {

QColor ToQColor(ColorRef color)
{
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

ColorRef ToColorRef(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QRect ToQRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

CRect ToRect(const QRect& rect)
{
    // QRect::right() is x + width - 1, so the sum is used: x 10 and width 5 give 15, not 14.
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

CPoint ToPoint(const QPoint& point)
{
    return {point.x(), point.y()};
}

QString ToQString(const Path& path)
{
    return QFile::decodeName(path.string().c_str());
}

Path ToPath(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

} // namespace mca
