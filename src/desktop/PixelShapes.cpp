#include "desktop/PixelShapes.h"

#include "desktop/QtConversions.h"

#include <QPainter>
#include <QVarLengthArray>

#include <cmath>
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

        // The nib stops short of the end by its own size, but touches the start of even the shortest line.
        const std::int64_t steps = along == 0 ? 0 : std::max<std::int64_t>(1, along - (m_nSize - 1));
        for (int run = 0, first = 0; first < steps; ++run) {
            const std::int64_t next = across == 0 ? steps : RunEnd(run, along, across);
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
    // Where the run ends along the line, rounded half up. A noisy curve steps one column at a time, and a division by
    // two is a shift.
    static std::int64_t RunEnd(int run, std::int64_t along, int across)
    {
        const std::int64_t twice = (2 * run + 1) * along + 2 * across - 1;
        return across == 1 ? twice / 2 : twice / (2 * across);
    }

    // A noisy curve enters and leaves each column along it, so joining those two runs halves what is to be filled.
    void Sweep(CPoint a, CPoint b)
    {
        const QRect run(std::min(a.x, b.x) - m_nLead, std::min(a.y, b.y) - m_nLead, std::abs(a.x - b.x) + m_nSize,
                        std::abs(a.y - b.y) + m_nSize);
        if (!m_runs.empty() && TouchInOneColumn(m_runs.back(), run)) {
            m_runs.back().setTop(std::min(m_runs.back().top(), run.top()));
            m_runs.back().setBottom(std::max(m_runs.back().bottom(), run.bottom()));
        } else if (!m_runs.empty() && ContinuesRow(m_runs.back(), run)) {
            m_runs.back().setRight(run.right());
        } else {
            m_runs.push_back(run);
        }
    }

    // A flat stretch of a curve goes on in the next column at the same height.
    static bool ContinuesRow(const QRect& a, const QRect& b)
    {
        return b.left() == a.right() + 1 && a.top() == b.top() && a.bottom() == b.bottom();
    }

    static bool TouchInOneColumn(const QRect& a, const QRect& b)
    {
        return a.left() == b.left() && a.right() == b.right() && a.top() <= b.bottom() + 1 && b.top() <= a.bottom() + 1;
    }

    const int m_nSize;
    const int m_nLead; // of a wide pen, left of and above its point
    const bool m_bDotted;
    std::vector<QRect> m_runs;
};

CPoint ToDevice(CPoint point, double scale)
{
    return {qRound(point.x * scale), qRound(point.y * scale)};
}

void FillRuns(QPainter& painter, double scale, std::span<const QRect> runs, ColorRef color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(color));
    // On the screen a device pixel is a logical one, and a dot is drawn thousands of times.
    if (scale == 1.0) {
        painter.drawRects(runs.data(), static_cast<int>(runs.size()));
        return;
    }
    const QTransform logical = painter.worldTransform();
    painter.scale(1 / scale, 1 / scale);
    painter.drawRects(runs.data(), static_cast<int>(runs.size()));
    painter.setWorldTransform(logical);
}

} // namespace

void DrawPixelLines(QPainter& painter, std::span<const CPoint> points, const CPen& pen)
{
    const double scale = painter.deviceTransform().m11();
    CNib nib(pen, scale);
    for (std::size_t i = 1; i < points.size(); ++i)
        nib.Draw(ToDevice(points[i - 1], scale), ToDevice(points[i], scale));
    FillRuns(painter, scale, nib.Runs(), pen.color);
}

// Covers the pixels whose middles lie inside.
void FillPixelEllipse(QPainter& painter, const CRect& bounds, ColorRef color)
{
    const double scale = painter.deviceTransform().m11();
    const auto [left, top] = ToDevice({bounds.left, bounds.top}, scale);
    const auto [width, height] = ToDevice({bounds.Width(), bounds.Height()}, scale);

    QVarLengthArray<QRect, 16> rows(std::max(0, height));
    for (int row = 0; row < height; ++row) {
        const double fromMiddle = (2.0 * row + 1) / height - 1;
        const int inset = qRound(width * (1 - std::sqrt(1 - fromMiddle * fromMiddle)) / 2);
        rows[row] = {left + inset, top + row, width - 2 * inset, 1};
    }
    FillRuns(painter, scale, rows, color);
}

} // namespace mca
