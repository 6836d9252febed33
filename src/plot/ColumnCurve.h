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
    int highest = kMinInt;
    for (int index = first; index <= last; ++index) {
        highest = std::max(highest, countAt(index));
        const int x = params.ChannelToX(index);
        if (vertices.empty() || x > vertices.back().x) {
            vertices.push_back({x, params.CountToYAboveOffset(highest)});
            highest = kMinInt;
        }
    }

    // No column follows the last one, so the curve rises to a peak there within the column itself.
    if (const int y = params.CountToYAboveOffset(highest); !vertices.empty() && y < vertices.back().y)
        vertices.push_back({vertices.back().x, y});
    return vertices;
}

} // namespace mca
