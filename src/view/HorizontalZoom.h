#pragma once

#include "plot/SmallSpectrumDrawParams.h"
#include "spectrum/Channels.h"

namespace mca {

// Which channels the plot shows: 32 times a power of two, from a first channel that keeps them within the spectrum
// as far as they fit.
class CHorizontalZoom
{
public:
    void SetChannels(int channels);
    // In pixels. A plot without width keeps its scale.
    void SetWidth(int width);

    int GetFirstChannel() const { return m_nFirstChannel; }
    int GetChannelsShown() const { return ChannelsAt(m_nHorzZoomLevel); }
    // Pixels per channel.
    double GetXScale() const { return static_cast<double>(m_nWidth) / GetChannelsShown(); }
    // The channel at so many pixels from the left edge, or the nearest one that there is.
    int ChannelAt(int pixels) const;

    bool CanZoomIn() const { return m_nHorzZoomLevel > 0; }
    bool CanZoomOut() const { return m_nHorzZoomLevel < LargestLevel(); }
    // Both bring the channel to the middle, as far as the ends allow.
    void ZoomIn(int center) { ZoomTo(m_nHorzZoomLevel - 1, center); }
    void ZoomOut(int center) { ZoomTo(m_nHorzZoomLevel + 1, center); }
    void ShowAll() { ZoomTo(LargestLevel(), 0); }

    CScrollInfo GetScrollInfo() const;
    void ScrollTo(int firstChannel) { m_nFirstChannel = GetScrollInfo().Clamp(firstChannel); }
    // The channels in one pixel, and at least one.
    int GetLineStep() const;
    // The signed step of an automatic scroll that has been repeated so often. It gathers speed, except when the cursor
    // is close to the end of the channels.
    int GetAutoScrollStep(bool toRight, int repeat, int cursor) const;

private:
    static constexpr int ChannelsAt(int level) { return 32 << level; }
    int LargestLevel() const;
    void ZoomTo(int level, int center);
    void ClampHorizontalZoom();

    int m_nChannels = kMaxChannels;
    int m_nWidth = 320;
    int m_nHorzZoomLevel = 0;
    int m_nFirstChannel = 0;
};

} // namespace mca
