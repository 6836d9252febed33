#pragma once

#include "plot/SmallSpectrumDrawParams.h"

namespace mca {

// Which counts the plot shows: a range from the zoom ladder, above an offset. The logarithmic scale shows a fixed
// number of decades, and neither zooms nor scrolls.
class CVerticalZoom
{
public:
    bool m_bAutoVerZoom = true;

    void SetDataMaximum(int maximum) { m_nDataMaximum = maximum; }
    // Goes back to the baseline.
    void SetLogScale(bool on);

    bool IsLogScale() const { return m_bLogScale; }
    int GetOffset() const { return m_nVertOffset; }
    int GetRange() const;

    // One step on the ladder, by hand: autozoom goes off, unless there was nothing to zoom out to.
    void ZoomIn();
    void ZoomOut();
    // Whether the data have outgrown the lowest range since autozoom last began.
    bool HasDataToZoomInto() const { return !m_bLogScale && m_nMaxAutoZoomStep != 0; }

    // Widens the range when the data have outgrown every range that they have needed so far. Both return whether they
    // have set the range.
    bool AutoZoomVertical();
    // Forgets what the data have needed, so that the range can also shrink.
    bool AutoZoomAfresh();
    // Back to the lowest range; the offset stays.
    void Reset();

    // Inverted: position 0 shows the highest counts.
    CScrollInfo GetScrollInfo() const;
    void ScrollTo(int position);

    bool IsZoomInButtonEnabled() const { return !m_bLogScale && m_bZoomInButton; }
    bool IsZoomOutButtonEnabled() const { return !m_bLogScale && (m_bMoreAbove || EndsBelowLimit()); }
    // Zooming sets the buttons as it goes; this applies their standing rule.
    void UpdateVerticalButtons(bool acquiring);

private:
    // The top of what can be scrolled to: the first of 2, 5, 10, 20, 50, ... above the data.
    int GetVerticalLimit() const;
    // The counts in one position of the scroll bar.
    int GetVerticalScrollUnit() const;
    bool EndsBelowLimit() const { return m_nVertOffset < GetVerticalLimit() - GetRange(); }
    void WidenTo(int step);

    int m_nDataMaximum = 0;
    bool m_bLogScale = false;
    int m_nVertOffset = 0;
    int m_nVertZoomStep = 0;
    int m_nMaxAutoZoomStep = 0;
    bool m_bMoreAbove = false;
    bool m_bZoomInButton = false;
};

} // namespace mca
