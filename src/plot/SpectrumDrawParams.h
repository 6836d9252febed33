#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "spectrum/Channels.h"

namespace mca {

// The profile holds these numbers.
enum class DrawMode { Histogram = 0, Dots = 1, Line = 2, Scaler = 3 };

// The geometry and style of one drawing of a spectrum.
struct CSpectrumDrawParams
{
    CRect m_rcPlot;
    ColorRef m_crBackground = 0xB5FFC6;
    ColorRef m_crSpectrum = 0x800000;
    ColorRef m_crFrame = kBlack;
    ColorRef m_crSelectedROI = 0xC0C0C0; // also the scaler's total curve on screen
    int m_nChannels = kMaxChannels;
    int m_nFirstChannel = 0;
    int m_nOffset = 0; // the count at the bottom edge
    int m_nChannelsShown = 0;
    int m_nRange = 0;       // counts, or decades, across the height
    double m_dXScale = 1.0; // pixels per channel
    double m_dYScale = 1.0; // pixels per count or decade
    DrawMode m_nDrawMode = DrawMode::Line;
    bool m_bLogScale = true;
    bool m_bDrawROIAreas = true;

    CSpectrumDrawParams() = default;
    CSpectrumDrawParams(const CSpectrumDrawParams&) = default;
    // The target keeps its own selected-ROI colour and channel count.
    CSpectrumDrawParams& operator=(const CSpectrumDrawParams& other);
};

} // namespace mca
