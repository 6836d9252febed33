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
        std::erase_if(calls, [this](const CDrawCall& call) { return call.clip != params.DrawingArea(); });
        return calls;
    }

    // Whether one of the calls reaches the height in a column that the plot shows clear of its axis.
    bool ReachesClearOfTheAxis(const std::vector<CDrawCall>& calls, int y) const
    {
        const int first = params.FirstColumn();
        const int end = params.m_rcPlot.right;
        return std::ranges::any_of(calls, [&](const CDrawCall& call) {
            switch (call.kind) {
            case Kind::Rect:
                return call.rect.top == y && call.rect.right > first && call.rect.left < end;
            case Kind::Ellipse: {
                const CPoint middle{(call.rect.left + call.rect.right) / 2, (call.rect.top + call.rect.bottom) / 2};
                return middle.y == y && middle.x >= first && middle.x < end;
            }
            default: {
                // A line does not paint its last point.
                const auto painted =
                    std::span(call.points)
                        .first(call.points.size() - (call.kind == Kind::Polyline && !call.points.empty()));
                return std::ranges::any_of(painted,
                                           [&](const CPoint& p) { return p.y == y && p.x >= first && p.x < end; });
            }
            }
        });
    }

    static int TopOf(const CDrawCall& call)
    {
        return call.points.empty() ? call.rect.top : std::ranges::min(call.points, {}, &CPoint::y).y;
    }
};

} // namespace mca
