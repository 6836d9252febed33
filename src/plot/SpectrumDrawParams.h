#pragma once

#include "platform/DC.h"
#include "plot/PlotScale.h"

#include <algorithm>
#include <cstdint>

namespace mca {

class CScalerSeries;
class CSpectrum;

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
    int m_nFirstChannel = 0;
    int m_nOffset = 0; // the count at the bottom edge
    int m_nChannelsShown = 0;
    int m_nRange = 0;       // counts, or decades, across the height
    double m_dXScale = 1.0; // pixels per channel
    double m_dYScale = 1.0; // pixels per count or decade
    DrawMode m_nDrawMode = DrawMode::Line;
    bool m_bLogScale = true;
    bool m_bDrawROIAreas = true;

    // Geometry: SpectrumDrawParams.cpp

    // Makes the channels shown and the range fill the rectangle. A side without length keeps its scale.
    void FitTo(const CRect& plot);
    // The one at the right edge, whether or not the spectrum reaches that far.
    int LastChannel() const;
    int ChannelToX(int channel) const { return m_rcPlot.left + ToPixels((channel - m_nFirstChannel) * m_dXScale); }
    // Where a channel is drawn. The left edge is the axis, so a channel shown there moves into the column beside it.
    int ChannelToColumn(int channel) const
    {
        const int x = ChannelToX(channel);
        return channel >= m_nFirstChannel ? std::max(x, FirstColumn()) : x;
    }
    int FirstColumn() const { return m_rcPlot.left + 1; }
    // Where the channels are drawn: the plot beside its axis, so that neither a dot nor an area covers the axis.
    CRect DrawingArea() const { return {FirstColumn(), m_rcPlot.top, m_rcPlot.right, m_rcPlot.bottom}; }
    // Does not subtract the offset.
    int CountToY(std::int64_t value) const;
    int CountToYAboveOffset(int count) const { return CountToY(std::int64_t{count} - m_nOffset); }

    // The spectrum: SpectrumDrawing.cpp

    // Background and outline.
    void DrawFrame(CDC& dc) const;
    void DrawSpectrum(const CSpectrum& spectrum, CDC& dc) const;
    // Has neither background nor outline, and makes the spectrum colour black.
    void DrawSpectrumForPrint(const CSpectrum& spectrum, CDC& dc);

    // The scaler and the overview: ScalerDrawing.cpp

    // The total, and over it a curve for each of the spectrum's ROIs.
    void DrawScalerCurves(const CSpectrum& spectrum, const CScalerSeries& scaler, bool corrected, ColorRef totalColor,
                          CDC& dc) const;
    // The whole spectrum, or in the scaler style the whole total curve, in black. First channel and offset are ignored.
    void DrawOverviewSpectrumOrScaler(const CSpectrum& spectrum, const CScalerSeries& scaler, bool corrected,
                                      CDC& dc) const;
};

} // namespace mca
