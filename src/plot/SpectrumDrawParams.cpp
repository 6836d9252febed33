#include "plot/SpectrumDrawParams.h"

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

} // namespace mca
