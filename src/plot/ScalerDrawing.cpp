/*
 * Draws the scaler's curves and the overview curve. Counts reach DrawCurve as a function of the
 * index, so that stored channel counts and bins corrected on the fly share one path: it limits the
 * range, ColumnCurve thins the values to vertices, and DrawColumnCurve paints them.
 */
#include "plot/ColumnCurve.h"
#include "plot/SpectrumDrawParams.h"
#include "spectrum/ScalerSeries.h"
#include "spectrum/Spectrum.h"

namespace mca {
namespace {

// Through the values from the first one shown, until they or the plot end.
template <typename ValueAt>
void DrawCurve(const CSpectrumDrawParams& params, int valueCount, ValueAt valueAt, ColorRef color, CDC& dc)
{
    // The lesser limit keeps valueAt within the data. With 100 values and 40 to 240 in view, 40 to
    // 99 are drawn; from 120 on, nothing is.
    const int last = std::min(valueCount - 1, params.LastChannel());
    if (params.m_nFirstChannel <= last)
        DrawColumnCurve(dc, ColumnCurve(params, params.m_nFirstChannel, last, valueAt), color);
}

// A ROI that was added during the run or after it has fewer counts than there are bins.
void DrawScalerCurve(const CSpectrumDrawParams& params, const CScalerSeries& scaler, std::span<const int> counts,
                     bool corrected, ColorRef color, CDC& dc)
{
    const auto valueAt = [&](int bin) {
        // Bins beyond the end of the counts read as 0, so the curve still runs over all the bins.
        const int count = bin < std::ssize(counts) ? counts[bin] : 0;
        return corrected ? scaler.Corrected(count, bin) : count;
    };
    DrawCurve(params, scaler.m_nScalerBins, valueAt, color, dc);
}

} // namespace

void CSpectrumDrawParams::DrawScalerCurves(const CSpectrum& spectrum, const CScalerSeries& scaler, bool corrected,
                                           ColorRef totalColor, CDC& dc) const
{
    // Keeps the curves off the axis and cuts the vertex that ColumnCurve may place beyond the
    // right edge.
    const CScopedClip clip(dc, DrawingArea());
    DrawScalerCurve(*this, scaler, scaler.m_scalerCounts, corrected, totalColor, dc);
    for (const CROI* roi : spectrum.LiveROIs())
        DrawScalerCurve(*this, scaler, roi->GetBinIntegrals(), corrected, roi->GetColor(), dc);
}

void CSpectrumDrawParams::DrawOverviewSpectrumOrScaler(const CSpectrum& spectrum, const CScalerSeries& scaler,
                                                       bool corrected, CDC& dc) const
{
    // The copy leaves the caller's scroll position alone. It keeps the scales, so these decide how
    // much of the data fits the plot.
    CSpectrumDrawParams whole(*this);
    whole.m_nFirstChannel = 0;
    whole.m_nOffset = 0;
    if (m_nDrawMode == DrawMode::Scaler) {
        DrawScalerCurve(whole, scaler, scaler.m_scalerCounts, corrected, kBlack, dc);
        return;
    }
    const std::vector<int> counts = spectrum.GetCounts();
    const auto valueAt = [&](int channel) { return counts[channel]; };
    DrawCurve(whole, static_cast<int>(counts.size()), valueAt, kBlack, dc);
}

} // namespace mca
