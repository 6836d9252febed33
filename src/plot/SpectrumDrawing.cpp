#include "plot/ColumnCurve.h"
#include "plot/ROIColors.h"
#include "plot/SpectrumDrawParams.h"
#include "plot/SpectrumSnapshot.h"

#include <cstdlib>
#include <optional>

namespace mca {
namespace {

constexpr int kDotRadius = 2;
constexpr int kDotSpacing = 4; // the least, between dots that follow each other in one column

// Fills bars from the baseline up. Those that follow each other on the same spot become one, so that the cost of a
// histogram follows its width and not the number of its channels.
class CBarFiller
{
public:
    CBarFiller(CDC& dc, int baseline) : m_dc(dc), m_bar{.top = baseline, .bottom = baseline} {}

    void Add(int left, int top, int right, ColorRef color)
    {
        if (left == m_bar.left && right == m_bar.right && color == m_color) {
            m_bar.top = std::min(m_bar.top, top);
            return;
        }
        Flush();
        m_bar = {left, top, right, m_bar.bottom};
        m_color = color;
    }

    void Flush()
    {
        if (m_bar.Height() > 0)
            m_dc.FillRect(m_bar, m_color);
    }

private:
    CDC& m_dc;
    CRect m_bar;
    ColorRef m_color = kBlack;
};

// One drawing of the channels shown, in the style of its parameters.
class CSpectrumDrawing
{
public:
    CSpectrumDrawing(const CSpectrumDrawParams& params, const CSpectrum& spectrum, CDC& dc)
        : m_params(params),
          m_plot(params.m_rcPlot),
          m_counts(spectrum, params.m_nFirstChannel, params.LastChannel()),
          m_colors(spectrum, params.m_crSpectrum, params.m_crSelectedROI),
          m_dc(dc)
    {
    }

    void Draw()
    {
        const CScopedClip clip(m_dc, m_params.DrawingArea());
        switch (m_params.m_nDrawMode) {
        case DrawMode::Histogram:
            return DrawBars();
        case DrawMode::Dots:
            return DrawDots();
        case DrawMode::Line:
            return DrawLine();
        case DrawMode::Scaler:
            return;
        }
    }

private:
    CPoint PointOf(int channel) const
    {
        return {m_params.ChannelToColumn(channel), m_params.CountToYAboveOffset(m_counts[channel])};
    }

    std::vector<CPoint> CurveOf(int first, int last) const
    {
        return ColumnCurve(m_params, first, last, [this](int channel) { return m_counts[channel]; });
    }

    // A channel's bar is filled when the next channel is reached. Within one column, that is whenever the heights go
    // down. The bars begin beside the axis, so that the first channels shown stand clear of it.
    void DrawBars()
    {
        const int shown = m_params.m_nChannelsShown;
        if (shown <= 0)
            return;

        const double barWidth = static_cast<double>(m_plot.Width()) / shown;
        CBarFiller bars(m_dc, m_plot.bottom);
        int left = m_params.FirstColumn();
        int pendingTop = kMaxInt; // of the channel before; before the first, below every point
        for (int k = 0; k <= shown; ++k) {
            const int channel = m_counts.First() + k;
            const ColorRef color = m_colors.GetChannelColor(channel - 1);
            const int right = std::max(m_plot.left + ToPixels(k * barWidth), left);
            const int y = m_params.CountToYAboveOffset(m_counts[channel]);
            if (right > left) {
                bars.Add(left, pendingTop, right, color);
                left = right;
            } else if (y > pendingTop) {
                bars.Add(left, pendingTop, left + 1, color);
            }
            pendingTop = y;
        }
        bars.Flush();
    }

    void DrawDots()
    {
        CColorRun run{.first = -1, .last = -1, .color = m_params.m_crSpectrum};
        std::optional<CPoint> lastDot;
        for (int channel = m_counts.First(); channel <= m_counts.Last(); ++channel) {
            const CPoint dot = PointOf(channel);
            if (dot.x >= m_plot.right)
                break;
            if (lastDot && dot.x == lastDot->x && std::abs(dot.y - lastDot->y) < kDotSpacing)
                continue;
            while (channel > run.last)
                run = m_colors.GetNextColorBoundary(run.last);
            m_dc.FillEllipse({dot.x - kDotRadius, dot.y - kDotRadius, dot.x + kDotRadius, dot.y + kDotRadius},
                             run.color);
            lastDot = dot;
        }
    }

    void DrawLine()
    {
        DrawColumnCurve(m_dc, CurveOf(m_counts.First(), m_counts.Last()), m_params.m_crSpectrum);
        if (m_params.m_bDrawROIAreas) {
            for (const CColorRun& area : m_colors.Areas())
                DrawROIArea(area);
        }
    }

    void DrawROIArea(const CColorRun& area)
    {
        if (area.color == kBlack || area.last < m_counts.First() || area.first > m_counts.Last())
            return;

        // An area that goes on beyond the plot ends one channel outside it, where the clip hides its side.
        std::vector<CPoint> outline =
            CurveOf(std::max(area.first, m_counts.First() - 1), std::min(area.last, m_counts.Last() + 1));
        // Empty channels stay visible above the baseline.
        for (CPoint& vertex : std::span(outline).subspan(1)) {
            if (vertex.y == m_plot.bottom)
                --vertex.y;
        }
        outline.insert(outline.begin(), {outline.front().x, m_plot.bottom});
        outline.push_back({outline.back().x, m_plot.bottom});
        m_dc.FillPolygon(outline, area.color);
    }

    const CSpectrumDrawParams& m_params;
    const CRect m_plot;
    const CSpectrumSnapshot m_counts;
    const CROIColors m_colors;
    CDC& m_dc;
};

} // namespace

void CSpectrumDrawParams::DrawFrame(CDC& dc) const
{
    dc.FillRect(m_rcPlot, m_crBackground);
    dc.Outline(m_rcPlot, {m_crFrame});
}

void CSpectrumDrawParams::DrawSpectrum(const CSpectrum& spectrum, CDC& dc) const
{
    DrawFrame(dc);
    CSpectrumDrawing(*this, spectrum, dc).Draw();
}

void CSpectrumDrawParams::DrawSpectrumForPrint(const CSpectrum& spectrum, CDC& dc)
{
    m_crSpectrum = kBlack;
    CSpectrumDrawing(*this, spectrum, dc).Draw();
}

} // namespace mca
