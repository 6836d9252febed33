/*
 * Works out the geometry of the small overview picture: which rectangle of it stands for the
 * scrolled view, and which drawing parameters fit the whole spectrum into it. The rectangle comes
 * from the two scroll states, each direction handled alone by VisibleSpan.
 */
#include "ui/OverviewDrawing.h"

#include "document/MCADoc.h"
#include "plot/ZoomLadder.h"

namespace mca {
namespace {

constexpr int kLeastWindowSize = 10;
constexpr int kLeastRange = 100;

// In one direction: where the window begins and ends between the area's two edges.
std::pair<int, int> VisibleSpan(const CScrollInfo& scroll, int low, int high)
{
    // With nothing to scroll, the window fills the whole area.
    if (scroll.nMax <= scroll.nMin)
        return {low, high};

    const double range = static_cast<double>(scroll.nMax) - scroll.nMin;
    const auto pixelsOf = [&](int amount) {
        return TruncateToInt((high - low) * std::clamp(amount / range, 0.0, 1.0));
    };
    const int begin = low + pixelsOf(scroll.nPos);
    const int end = begin + pixelsOf(scroll.nPage);
    // In an area from 0 to 200 with a range of 1000, position 500 and page 20 give 100 to 104,
    // widened to 100 to 110. At position 980 there is no room to the right, so 196 to 200 becomes
    // 190 to 200.
    if (end - begin >= kLeastWindowSize)
        return {begin, end};
    if (begin + kLeastWindowSize < high)
        return {begin, begin + kLeastWindowSize};
    return {end - kLeastWindowSize > low ? end - kLeastWindowSize : begin, end};
}

} // namespace

CRect GetVisibleWindowRect(const CSmallSpectrumDrawParams& overview, const CRect& area)
{
    const auto [left, right] = VisibleSpan(overview.m_siHorz, area.left, area.right);
    const auto [top, bottom] = VisibleSpan(overview.m_siVert, area.top, area.bottom);
    return {left, top, right, bottom};
}

CSpectrumDrawParams GetOverviewDrawParams(const CMCADoc& doc, bool logScale, const CRect& area)
{
    CSpectrumDrawParams params;
    params.m_nDrawMode = doc.m_drawParams.m_nDrawMode;
    params.m_bLogScale = logScale;
    params.m_nChannelsShown = doc.m_spectrum.GetChannels();
    // The lower limit also gives an empty spectrum a usable range.
    params.m_nRange = logScale ? kLogDecades : std::max(LadderRangeAbove(doc.GetDataMaximum()), kLeastRange);
    params.FitTo(area);
    return params;
}

} // namespace mca
