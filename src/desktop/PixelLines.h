#pragma once

#include "platform/DC.h"

class QPainter;

namespace mca {

// Draws a polyline, without its last point, as runs of whole device pixels. QPainter's own strokes will not do for a
// plot: at a scale factor above 1 they straddle the pixel grid, and take many times as long for a noisy curve.
void DrawPixelLines(QPainter& painter, std::span<const CPoint> points, const CPen& pen);

} // namespace mca
