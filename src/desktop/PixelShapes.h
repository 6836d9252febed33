#pragma once

#include "platform/DC.h"

class QPainter;

// Shapes as runs of whole device pixels. QPainter's own will not do for a plot: at a scale factor above 1 its strokes
// straddle the pixel grid and are slow for a noisy curve, and its small ellipses come out flattened.

namespace mca {

// Leaves out the last point.
void DrawPixelLines(QPainter& painter, std::span<const CPoint> points, const CPen& pen);
void FillPixelEllipse(QPainter& painter, const CRect& bounds, ColorRef color);

} // namespace mca
