#include "desktop/PixelLines.h"

#include "desktop/QtConversions.h"

#include <QPainter>

#include <cstdlib>
#include <vector>

namespace mca {
namespace {

constexpr int kDotLength = 3; // and that of the gap

// A square nib that moves over device pixels, and notes the rectangles that it covers.
class CNib
{
public:
    CNib(const CPen& pen, double scale)
        : m_nSize(std::max(1, qRound(pen.width * scale))), m_nLead(qRound(pen.width / 2 * scale)), m_bDotted(pen.dotted)
    {
    }

    // Each step across the line's main direction begins a new run along it.
    void Draw(CPoint from, CPoint to)
    {
        const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
        const CPoint sign{to.x < from.x ? -1 : 1, to.y < from.y ? -1 : 1};
        const std::int64_t along = std::abs(steep ? to.y - from.y : to.x - from.x);
        const int across = std::abs(steep ? to.x - from.x : to.y - from.y);
        const auto at = [&](int step, int run) {
            return CPoint{from.x + sign.x * (steep ? run : step), from.y + sign.y * (steep ? step : run)};
        };

        // The nib stops short of the end by its own size.
        const std::int64_t steps = along - (m_nSize - 1);
        for (int run = 0, first = 0; first < steps; ++run) {
            const std::int64_t next = across == 0 ? steps : ((2 * run + 1) * along + 2 * across - 1) / (2 * across);
            const int end = static_cast<int>(std::min(next, steps));
            if (!m_bDotted)
                Sweep(at(first, run), at(end - 1, run));
            for (int step = first; m_bDotted && step < end; ++step) {
                if (step % (2 * kDotLength * m_nSize) <= (kDotLength - 1) * m_nSize)
                    Sweep(at(step, run), at(step, run));
            }
            first = end;
        }
    }

    const std::vector<QRect>& Runs() const { return m_runs; }

private:
    void Sweep(CPoint a, CPoint b)
    {
        m_runs.emplace_back(std::min(a.x, b.x) - m_nLead, std::min(a.y, b.y) - m_nLead, std::abs(a.x - b.x) + m_nSize,
                            std::abs(a.y - b.y) + m_nSize);
    }

    const int m_nSize;
    const int m_nLead; // of a wide pen, left of and above its point
    const bool m_bDotted;
    std::vector<QRect> m_runs;
};

} // namespace

void DrawPixelLines(QPainter& painter, std::span<const CPoint> points, const CPen& pen)
{
    const double scale = painter.deviceTransform().m11();
    const auto toDevice = [scale](CPoint p) { return CPoint{qRound(p.x * scale), qRound(p.y * scale)}; };

    CNib nib(pen, scale);
    for (std::size_t i = 1; i < points.size(); ++i)
        nib.Draw(toDevice(points[i - 1]), toDevice(points[i]));

    const QTransform logical = painter.worldTransform();
    painter.scale(1 / scale, 1 / scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(pen.color));
    painter.drawRects(nib.Runs().data(), static_cast<int>(nib.Runs().size()));
    painter.setWorldTransform(logical);
}

} // namespace mca
