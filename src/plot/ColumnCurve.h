#pragma once

#include "plot/SpectrumDrawParams.h"

#include <algorithm>
#include <vector>

namespace mca {

// A curve through the counts of the channels or bins from `first` to `last`, thinned out to one vertex for each pixel
// column without losing a peak: it enters a column at the highest count since the last vertex.
template <typename CountAt>
std::vector<CPoint> ColumnCurve(const CSpectrumDrawParams& params, int first, int last, CountAt countAt)
{
    std::vector<CPoint> vertices;
    int highest = kMinInt; // of the channels after the last vertex
    // Where no visible column follows, the curve rises to the peak of the last one within that column itself.
    const auto riseWithinLastColumn = [&] {
        if (const int y = params.CountToYAboveOffset(highest); !vertices.empty() && y < vertices.back().y)
            vertices.push_back({vertices.back().x, y});
        highest = kMinInt;
    };

    for (int index = first; index <= last; ++index) {
        const int count = countAt(index);
        const int x = params.ChannelToColumn(index);
        if (!vertices.empty() && x <= vertices.back().x) {
            highest = std::max(highest, count);
            continue;
        }
        if (x >= params.m_rcPlot.right)
            riseWithinLastColumn();
        vertices.push_back({x, params.CountToYAboveOffset(std::max(highest, count))});
        highest = kMinInt;
    }
    riseWithinLastColumn();
    return vertices;
}

// A line does not paint its last point, so the curve goes on by a pixel for its last count to show at its height.
inline void DrawColumnCurve(CDC& dc, std::vector<CPoint> vertices, ColorRef color)
{
    if (!vertices.empty())
        vertices.push_back({vertices.back().x + 1, vertices.back().y});
    dc.Polyline(vertices, {color});
}

} // namespace mca
