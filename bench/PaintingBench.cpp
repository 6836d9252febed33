/*
 * Times the painting of a whole spectrum frame, in four draw modes and on both linear and
 * logarithmic scales, against filling one bare bar for each pixel column. A scene of synthetic
 * counts, ROIs and scaler bins is built before the timing starts, and both sides draw into the
 * same off-screen image. The bar heights are also worked out beforehand, so the baseline pays for
 * little more than the filling.
 */
#include "Ratio.h"
#include "desktop/PainterDC.h"
#include "desktop/QtConversions.h"
#include "plot/Marker.h"
#include "plot/SpectrumFrame.h"
#include "plot/ZoomLadder.h"
#include "spectrum/ScalerSeries.h"
#include "spectrum/Spectrum.h"

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>

#include <cmath>
#include <random>

namespace mca {
namespace {

constexpr CRect kBox{0, 0, 1920, 850};
constexpr CRect kPlot{64, 8, 1912, 818};
constexpr int kROIs = 18;
constexpr int kPeakSpacing = 450;

// A falling continuum with a peak in each ROI, and the noise of counting. The scaler bins hold the same numbers.
struct CScene
{
    CSpectrum spectrum;
    CScalerSeries scaler;

    CScene()
    {
        // Each ROI is centred on its peak: the first runs from 125 to 325 about channel 225, and
        // the last ends at 7975.
        for (int i = 0; i < kROIs; ++i)
            spectrum.AddROI(i * kPeakSpacing + 125, i * kPeakSpacing + 325).SetSelected(i == 5);

        // Default-seeded, so that repeated runs of one build paint the same scene.
        std::mt19937 random;
        std::vector<int> counts;
        for (int channel = 0; channel < kMaxChannels; ++channel) {
            // The distance from the middle of the current group of 450 channels, in units of 25:
            // channel 225 gives 0 and channel 250 gives 1.
            const double fromPeak = (channel % kPeakSpacing - kPeakSpacing / 2) / 25.0;
            const double mean = 2000 * std::exp(-channel / 4000.0) * (1 + std::exp(-fromPeak * fromPeak));
            counts.push_back(std::poisson_distribution(mean)(random));
            scaler.AppendBin(counts.back(), 1.0);
            for (CROI* roi : spectrum.LiveROIs())
                roi->SetBinIntegral(channel, std::poisson_distribution(mean / kROIs)(random));
        }
        spectrum.SetCounts(counts);
    }
};

void PaintingAgainstBareBars(benchmark::State& state, DrawMode style)
{
    // Qt reads this when the application object is constructed, so it has to be set before that.
    // The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false"); // of a missing runtime folder, between the results
    // The application keeps a reference to this variable, which therefore has to outlive it.
    int argc = 0;
    const QGuiApplication application(argc, nullptr);

    const CScene scene;
    CSpectrumDrawParams params;
    params.m_nDrawMode = style;
    params.m_bLogScale = state.range() != 0;
    params.m_nChannelsShown = kMaxChannels;
    params.m_nRange = params.m_bLogScale ? kLogDecades : LadderRangeAbove(scene.spectrum.GetMaxCount());
    params.FitTo(kPlot);
    QImage image(kBox.Width(), kBox.Height(), QImage::Format_RGB32);

    const auto paint = [&] {
        QPainter painter(&image);
        CPainterDC dc(painter);
        CSpectrumFrame(&scene.spectrum, kBox, params).Draw(dc);
        params.DrawSpectrum(scene.spectrum, dc);
        if (style == DrawMode::Scaler)
            params.DrawScalerCurves(scene.spectrum, scene.scaler, false, params.m_crSelectedROI, dc);
        CMarker{.m_bShowSecond = true}.Draw(0, params.m_dXScale, kPlot, dc);
    };

    std::vector<int> tops;
    // Picks one channel for each pixel column: with 8192 channels, column 960 shows channel 4096.
    for (int x = 0; x < kBox.Width(); ++x)
        tops.push_back(params.CountToY(scene.spectrum.GetCount(x * kMaxChannels / kBox.Width())));
    const auto bare = [&] {
        QPainter painter(&image);
        painter.fillRect(ToQRect(kBox), Qt::white);
        for (int x = 0; x < kBox.Width(); ++x)
            painter.fillRect(x, tops[x], 1, kBox.bottom - tops[x], Qt::darkBlue);
    };

    paint(); // loads the font
    MeasureRatio(state, 3.0, paint, bare);
}

void InBothScales(benchmark::internal::Benchmark* benchmark)
{
    // The argument 0 or 1 is what state.range() gives back, where 1 selects the logarithmic scale.
    benchmark->ArgName("log")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PaintingAgainstBareBars, histogram, DrawMode::Histogram)->Apply(InBothScales);
BENCHMARK_CAPTURE(PaintingAgainstBareBars, dots, DrawMode::Dots)->Apply(InBothScales);
BENCHMARK_CAPTURE(PaintingAgainstBareBars, line, DrawMode::Line)->Apply(InBothScales);
BENCHMARK_CAPTURE(PaintingAgainstBareBars, scaler, DrawMode::Scaler)->Apply(InBothScales);

} // namespace
} // namespace mca
