#pragma once

#include "plot/SpectrumDrawParams.h"
#include "spectrum/Spectrum.h"
#include "support/RecordingDC.h"

#include <gmock/gmock.h>

namespace mca {

// A linear plot of 32 channels, with 10 pixels for a channel and one for a count.
struct CPlotFixture : testing::Test
{
    using Kind = CDrawCall::Kind;
    using Points = std::vector<CPoint>;

    static constexpr CRect kPlot{100, 10, 420, 110};

    CSpectrum spectrum;
    CSpectrumDrawParams params;
    CRecordingDC dc;

    CPlotFixture()
    {
        params.m_bLogScale = false;
        Show(0, 32, 100);
    }

    void Show(int first, int channels, int range)
    {
        params.m_nFirstChannel = first;
        params.m_nChannelsShown = channels;
        params.m_nRange = range;
        params.FitTo(kPlot);
    }

    // Without the frame, which is not clipped.
    std::vector<CDrawCall> Inside(Kind kind) const
    {
        std::vector<CDrawCall> calls = dc.Calls(kind);
        std::erase_if(calls, [](const CDrawCall& call) { return call.clip != kPlot; });
        return calls;
    }

    static int TopOf(const CDrawCall& call)
    {
        return call.points.empty() ? call.rect.top : std::ranges::min(call.points, {}, &CPoint::y).y;
    }
};

} // namespace mca
