#include "plot/SpectrumDrawParams.h"

#include <cmath>

namespace mca {

CSpectrumDrawParams& CSpectrumDrawParams::operator=(const CSpectrumDrawParams& other)
{
    m_rcPlot = other.m_rcPlot;
    m_crBackground = other.m_crBackground;
    m_crSpectrum = other.m_crSpectrum;
    m_crFrame = other.m_crFrame;
    m_nFirstChannel = other.m_nFirstChannel;
    m_nOffset = other.m_nOffset;
    m_nChannelsShown = other.m_nChannelsShown;
    m_nRange = other.m_nRange;
    m_dXScale = other.m_dXScale;
    m_dYScale = other.m_dYScale;
    m_nDrawMode = other.m_nDrawMode;
    m_bLogScale = other.m_bLogScale;
    m_bDrawROIAreas = other.m_bDrawROIAreas;
    return *this;
}

void CSpectrumDrawParams::FitTo(const CRect& plot)
{
    m_rcPlot = plot;
    if (plot.Width() > 0 && m_nChannelsShown > 0)
        m_dXScale = static_cast<double>(plot.Width()) / m_nChannelsShown;
    if (plot.Height() > 0 && m_nRange > 0)
        m_dYScale = VerticalScale(plot.Height(), m_nRange, m_bLogScale);
}

int CSpectrumDrawParams::LastChannel() const
{
    return m_nFirstChannel + std::clamp(TruncateToInt(m_rcPlot.Width() / m_dXScale), 0, kMaxChannels);
}

int CSpectrumDrawParams::CountToY(std::int64_t value) const
{
    double height = static_cast<double>(value);
    if (m_bLogScale)
        height = value > 0 ? std::log10(height) + kLog10Of2 : 0.0;
    return m_rcPlot.bottom - ToPixels(height * m_dYScale);
}

} // namespace mca
