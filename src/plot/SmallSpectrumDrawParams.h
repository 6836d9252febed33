#pragma once

#include "platform/Saturate.h"

#include <algorithm>

namespace mca {

// A scroll bar as we think of it: the range covers all the data, and the position goes up to nMax - nPage.
struct CScrollInfo
{
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    int nPos = 0;

    int Clamp(int position) const { return std::max(nMin, std::min(nMax - nPage, position)); }

    bool operator==(const CScrollInfo&) const = default;
};

// The spectrum view's scroll state, which travels between the view and the overview thumbnail.
struct CSmallSpectrumDrawParams
{
    CScrollInfo m_siHorz; // in channels
    CScrollInfo m_siVert; // inverted: position 0 shows the highest counts
    bool m_bLogScale = true;

    void SetScrollFractions(double fx, double fy)
    {
        m_siHorz.nPos = m_siHorz.Clamp(TruncateToInt((m_siHorz.nMax - m_siHorz.nMin) * fx));
        m_siVert.nPos = m_siVert.Clamp(TruncateToInt((m_siVert.nMax - m_siVert.nMin) * fy));
    }
};

} // namespace mca
