#pragma once

#include "platform/Geometry.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <vector>

namespace mca {

// Lies below every point.
inline constexpr int kNoTop = kMaxInt;

// Thins a curve out to one vertex for each pixel column, without losing a peak: the curve enters a column at the
// highest of the points since the last vertex.
class CColumnCurve
{
public:
    // From left to right.
    void Add(CPoint point)
    {
        m_pendingTop = std::min(m_pendingTop, point.y);
        if (m_vertices.empty() || point.x > m_vertices.back().x) {
            m_vertices.push_back({point.x, m_pendingTop});
            m_pendingTop = kNoTop;
        }
    }

    // No column follows the last one, so the curve rises to a peak there within the column itself.
    std::vector<CPoint> Finish() &&
    {
        if (!m_vertices.empty() && m_pendingTop < m_vertices.back().y)
            m_vertices.push_back({m_vertices.back().x, m_pendingTop});
        return std::move(m_vertices);
    }

private:
    std::vector<CPoint> m_vertices;
    int m_pendingTop = kNoTop;
};

} // namespace mca
