#pragma once

#include "platform/DC.h"

namespace mca {

// The cursor line, and the dotted second mark that delimits a new ROI with it.
struct CMarker
{
    int m_nPos = 16;
    int m_nPos2 = 0;
    ColorRef m_crColor = kBlack;
    int m_nWidth = 1;
    bool m_bVisible = true;
    bool m_bShowSecond = false;

    // `first` is the channel, or the fraction of one, at the plot's left edge.
    void Draw(float first, double xScale, const CRect& plot, CDC& dc) const;
    void DrawSecondMark(float first, double xScale, const CRect& plot, CDC& dc) const;
    // The inverted line that stands for the cursor while it is dragged.
    void DrawTracking(int first, double xScale, const CRect& plot, CDC& dc) const;

    int CursorX(float first, double xScale, const CRect& plot) const;

    // The channel count has changed by the ratio.
    void Rescale(double ratio);
    void KeepWithin(int channels);
};

} // namespace mca
