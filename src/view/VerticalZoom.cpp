/*
 * Works out which counts the plot shows from a step on the zoom ladder and an offset, and
 * translates both to and from an inverted scroll bar. Every change of range or offset is measured
 * against a limit derived from the data maximum, so SetDataMaximum has to come first. Autozoom
 * remembers the highest step the data have needed and acts only when they need a higher one. The
 * button flags are updated along with the zooming.
 */
#include "view/VerticalZoom.h"

#include "plot/PlotScale.h"
#include "plot/ZoomLadder.h"

namespace mca {
namespace {

constexpr int kScrollUnitsPerRange = 100;
constexpr int kMostScrollPositions = 30000;

} // namespace

void CVerticalZoom::SetLogScale(bool on)
{
    // The highest autozoom step is kept here, so the caller follows with AutoZoomAfresh to find
    // the range anew.
    m_bLogScale = on;
    m_nVertOffset = 0;
    if (on)
        m_nVertZoomStep = 0;
}

int CVerticalZoom::GetRange() const
{
    return m_bLogScale ? kLogDecades : LadderRange(m_nVertZoomStep);
}

void CVerticalZoom::ZoomIn()
{
    m_bAutoVerZoom = false;
    m_nVertZoomStep = std::max(0, m_nVertZoomStep - 1);
    m_bZoomInButton = m_nVertZoomStep != 0;
    m_bMoreAbove = true;
}

void CVerticalZoom::ZoomOut()
{
    // With nothing left above the window, the step and the autozoom flag both stay as they are.
    if (EndsBelowLimit()) {
        m_bAutoVerZoom = false;
        WidenTo(m_nVertZoomStep + 1);
    }
    m_bZoomInButton = true;
    m_bMoreAbove = EndsBelowLimit();
}

bool CVerticalZoom::AutoZoomVertical()
{
    const int step = LadderStepAbove(m_nDataMaximum);
    if (m_bLogScale || step <= m_nMaxAutoZoomStep)
        return false;

    // The step is recorded even while autozoom is off, because HasDataToZoomInto relies on it.
    m_nMaxAutoZoomStep = step;
    m_bZoomInButton = true;
    if (m_bAutoVerZoom) {
        WidenTo(step);
        m_bMoreAbove = false;
    }
    return m_bAutoVerZoom;
}

bool CVerticalZoom::AutoZoomAfresh()
{
    m_nMaxAutoZoomStep = 0;
    return AutoZoomVertical();
}

void CVerticalZoom::Reset()
{
    m_nMaxAutoZoomStep = 0;
    m_nVertZoomStep = 0;
}

CScrollInfo CVerticalZoom::GetScrollInfo() const
{
    if (m_bLogScale)
        return {.nPage = 1};

    const int unit = GetVerticalScrollUnit();
    const int maximum = GetVerticalLimit() / unit;
    // With a limit of 50, a range of 10 and a unit of 1, the page is 11. Offset 0 then gives
    // position 39 and offset 20 gives 19, which ScrollTo turns back into 20.
    const int page = std::min(maximum, GetRange() / unit) + 1;
    return {.nMax = maximum, .nPage = page, .nPos = std::max(0, maximum - m_nVertOffset / unit - page)};
}

void CVerticalZoom::ScrollTo(int position)
{
    if (m_bLogScale)
        return;

    const CScrollInfo bar = GetScrollInfo();
    m_nVertOffset = std::max(0, (bar.nMax - bar.nPage - bar.Clamp(position)) * GetVerticalScrollUnit());
    m_bMoreAbove = EndsBelowLimit();
}

void CVerticalZoom::UpdateVerticalButtons(bool acquiring)
{
    // While autozoom follows a running acquisition, the button stays off.
    m_bZoomInButton = m_nVertZoomStep != 0 && !(m_bAutoVerZoom && acquiring);
}

int CVerticalZoom::GetVerticalLimit() const
{
    return m_nDataMaximum < 2 ? 2 : m_nDataMaximum < 5 ? 5 : LadderRangeAbove(m_nDataMaximum);
}

int CVerticalZoom::GetVerticalScrollUnit() const
{
    // A position is a hundredth of the range, but at least one count. With a range of 10 and a
    // limit of 50000, the unit grows from 1 to 10, which leaves 5000 positions.
    int unit = std::max(1, GetRange() / kScrollUnitsPerRange);
    while (GetVerticalLimit() / unit > kMostScrollPositions)
        unit *= 10;
    return unit;
}

void CVerticalZoom::WidenTo(int step)
{
    m_nVertZoomStep = step;
    // The offset drops if the wider window would pass the limit: with limit 50 and range 20,
    // offset 40 becomes 30. The outer max keeps it at zero when the range exceeds the limit.
    m_nVertOffset = std::max(0, std::min(m_nVertOffset, GetVerticalLimit() - GetRange()));
}

} // namespace mca
