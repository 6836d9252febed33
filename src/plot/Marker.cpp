/*
 * Draws the cursor and the second mark as upright lines clipped to the plot, and adjusts both
 * positions when the number of channels changes. Lines and CursorX take their column from XOf, so
 * they agree for the same scroll position and scale.
 */
#include "plot/Marker.h"

#include "plot/PlotScale.h"

#include <algorithm>

namespace mca {
namespace {

// The left edge is the axis, so the mark of a channel shown there stands in the column beside it, with the channel.
int XOf(int channel, double first, double xScale, const CRect& plot)
{
    const int x = plot.left + ToPixels((channel - first) * xScale);
    // With the plot at 50, first channel 10 and 2 pixels per channel, channel 10 moves from 50 to
    // 51, while channel 9 stays at 48, outside the clip.
    return channel >= first ? std::max(x, plot.left + 1) : x;
}

void DrawUpright(int x, const CPen& pen, const CRect& plot, CDC& dc)
{
    const CScopedClip clip(dc, plot);
    dc.Line({x, plot.top}, {x, plot.bottom}, pen);
}

} // namespace

void CMarker::Draw(float first, double xScale, const CRect& plot, CDC& dc) const
{
    // The second mark comes first, so that the cursor covers it where both share a column.
    DrawSecondMark(first, xScale, plot, dc);
    if (m_bVisible)
        DrawUpright(CursorX(first, xScale, plot), {m_crColor, m_nWidth}, plot, dc);
}

void CMarker::DrawSecondMark(float first, double xScale, const CRect& plot, CDC& dc) const
{
    if (m_bVisible && m_bShowSecond)
        DrawUpright(XOf(m_nPos2, first, xScale, plot), {.color = m_crColor, .dotted = true}, plot, dc);
}

void CMarker::DrawTracking(int first, double xScale, const CRect& plot, CDC& dc) const
{
    const CScopedClip clip(dc, plot);
    const int x = XOf(m_nPos, first, xScale, plot);
    // Inverting the same column again restores it, so a repeated call with the same arguments
    // erases the line.
    dc.InvertRect({x, plot.top, x + 1, plot.bottom});
}

int CMarker::CursorX(float first, double xScale, const CRect& plot) const
{
    return XOf(m_nPos, first, xScale, plot);
}

void CMarker::Rescale(double ratio)
{
    // The fraction is lost: halving takes 101 to 50, and doubling that gives 100.
    m_nPos = TruncateToInt(m_nPos * ratio);
    m_nPos2 = TruncateToInt(m_nPos2 * ratio);
}

void CMarker::KeepWithin(int channels)
{
    // Needs at least one channel, since std::clamp requires ordered bounds.
    m_nPos = std::clamp(m_nPos, 0, channels - 1);
    m_nPos2 = std::clamp(m_nPos2, 0, channels - 1);
}

} // namespace mca
