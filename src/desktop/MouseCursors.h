#pragma once

#include <QCursor>

// The program's own mouse cursors, drawn for the screen's scale factor.

namespace mca {

// A four-way arrow.
QCursor MakeMoveCursor(qreal scale);
// An upright line with an arrow to either side.
QCursor MakeLineCursor(qreal scale);

} // namespace mca
