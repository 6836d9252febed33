#pragma once

#include "platform/Color.h"
#include "platform/Files.h"
#include "platform/Geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

// Between the platform layer's types and Qt's. Text goes by QString::fromStdString and toStdString.

namespace mca {

QColor ToQColor(ColorRef color);
ColorRef ToColorRef(const QColor& color);

QRect ToQRect(const CRect& rect);
CRect ToRect(const QRect& rect);
CPoint ToPoint(const QPoint& point);

QString ToQString(const Path& path);
Path ToPath(const QString& text);

} // namespace mca
