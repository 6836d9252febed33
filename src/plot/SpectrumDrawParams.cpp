/*
 * Sets the scales and turns channels and counts into pixels with them, so FitTo must run again
 * after the plot or a range changes.
 */
#include "plot/SpectrumDrawParams.h"

#include "spectrum/Channels.h"

#include <cmath>

namespace mca {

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
    // A width of 500 at 2 pixels per channel, from channel 100, gives 350.
    return m_nFirstChannel + std::clamp(TruncateToInt(m_rcPlot.Width() / m_dXScale), 0, kMaxChannels);
}

int CSpectrumDrawParams::CountToY(std::int64_t value) const
{
    double height = static_cast<double>(value);
    // Zero and negative values have no logarithm and go to the bottom; 10 stands at about 1.3
    // decades.
    if (m_bLogScale)
        height = value > 0 ? std::log10(height) + kLog10Of2 : 0.0;
    return m_rcPlot.bottom - ToPixels(height * m_dYScale);
}

} // namespace mca
