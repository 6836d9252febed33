#pragma once

#include <QCursor>

namespace mca {

// A four-way arrow, drawn for the screen's scale factor.
QCursor MakeMoveCursor(qreal scale);

} // namespace mca
