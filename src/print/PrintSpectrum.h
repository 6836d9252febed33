#pragma once

#include "print/DrawObject.h"

namespace mca {

// The plot with its axes: the window, style and scale of the screen, and the counts of the moment of drawing.
class CPrintSpectrum final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void DrawSelf(CDC& dc) const override;
    CRect PlotRect() const;
};

} // namespace mca
