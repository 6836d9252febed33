#pragma once

#include "platform/Color.h"

#include <vector>

namespace mca {

class CSpectrum;

// Consecutive channels of one colour.
struct CColorRun
{
    int first;
    int last;
    ColorRef color;
};

// The colours that a spectrum's ROIs give to its channels. Made once for each drawing, so that no answer needs a look
// at every ROI.
class CROIColors
{
public:
    CROIColors(const CSpectrum& spectrum, ColorRef normal, ColorRef selected);

    // The ROIs that overlap no other, and after them the selected ones, joined where they overlap. An unselected ROI
    // that overlaps another shows no colour.
    const std::vector<CColorRun>& Areas() const { return m_areas; }
    ColorRef GetChannelColor(int channel) const;
    // The run of channels of one colour that begins after the channel.
    CColorRun GetNextColorBoundary(int previousLast) const;

private:
    struct CEntry
    {
        int start;
        int end;
        ColorRef color;
        bool selected;
        bool overlaps = false;
    };

    void FindOverlaps();
    void CollectAreas();

    ColorRef m_normal;
    int m_nChannels;
    std::vector<CEntry> m_entries; // by their start, and then in the order of their creation
    std::vector<CColorRun> m_areas;
    std::vector<ColorRef> m_channelColors;
};

} // namespace mca
