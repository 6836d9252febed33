#include "spectrum/ScalerSeries.h"

#include "spectrum/Spectrum.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

using testing::ElementsAre;

TEST(ScalerSeries, BinHasTheTotalTheFactorAndEachROIsShare)
{
    CSpectrum spectrum;
    const CROI& inside = spectrum.AddROI(10, 20);
    const CROI& across = spectrum.AddROI(800, 900);
    const CROI& beyond = spectrum.AddROI(801, 900);
    CScalerSeries series;

    series.AddScalerBin({std::vector<int>(801, 1), 1000, 200}, spectrum.LiveROIs());
    series.AddScalerBin({std::vector<int>(801, 2), 1000, 1000}, spectrum.LiveROIs());

    EXPECT_EQ(series.m_nScalerBins, 2);
    EXPECT_THAT(std::span(series.m_scalerCounts).first(3), ElementsAre(801, 1602, 0));
    EXPECT_THAT(std::span(series.m_scalerFactors).first(3), ElementsAre(1.25, 0.0, 1.0));
    EXPECT_EQ(series.Maximum(false), 1602);
    EXPECT_EQ(series.Maximum(true), 1001);
    EXPECT_THAT(inside.GetBinIntegrals(), ElementsAre(11, 22));
    EXPECT_THAT(across.GetBinIntegrals(), ElementsAre(1, 2));
    EXPECT_THAT(beyond.GetBinIntegrals(), ElementsAre());
}

TEST(ScalerSeries, NeitherValuesNorTheNumberOfBinsOverflow)
{
    CScalerSeries series;
    for (int bin = 0; bin < 9000; ++bin)
        series.AddScalerBin({{kMaxInt, kMaxInt}, 20, 10}, {});
    EXPECT_EQ(series.m_nScalerBins, 8192);
    EXPECT_EQ(series.Maximum(false), kMaxInt);
    EXPECT_EQ(series.Maximum(true), kMaxInt);
}

} // namespace
} // namespace mca
