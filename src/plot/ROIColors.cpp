/*
 * Works out the colour of every channel once, from the spectrum's live ROIs. The constructor
 * copies them, sorts them by start, marks overlaps, gathers the coloured areas and paints these
 * into a table by channel. Each step reads what the one before has left, so their order matters;
 * the queries afterwards only read.
 */
#include "plot/ROIColors.h"

#include "spectrum/Spectrum.h"

#include <algorithm>

namespace mca {

CROIColors::CROIColors(const CSpectrum& spectrum, ColorRef normal, ColorRef selected)
    : m_normal(normal), m_nChannels(spectrum.GetChannels()), m_channelColors(kMaxChannels, normal)
{
    for (const CROI* roi : spectrum.LiveROIs()) {
        const ColorRef color = roi->IsSelected() ? selected : roi->GetColor();
        m_entries.push_back({roi->GetStart(), roi->GetEnd(), color, roi->IsSelected()});
    }
    std::ranges::stable_sort(m_entries, {}, &CEntry::start);
    FindOverlaps();
    CollectAreas();
    // `last` is inclusive, hence the + 1. Areas must end below kMaxChannels, the size of the
    // table.
    for (const CColorRun& area : m_areas)
        std::fill(m_channelColors.begin() + area.first, m_channelColors.begin() + area.last + 1, area.color);
}

ColorRef CROIColors::GetChannelColor(int channel) const
{
    return IsChannel(channel) ? m_channelColors[channel] : m_normal;
}

// From the colours of the channels, so that a dot takes the colour of its channel's bar.
CColorRun CROIColors::GetNextColorBoundary(int previousLast) const
{
    // A run holds at least its first channel, so a caller that starts at -1 and passes back `last`
    // always moves on, even beyond the spectrum.
    const int first = previousLast + 1;
    const ColorRef color = GetChannelColor(first);
    int last = first;
    while (last + 1 < m_nChannels && m_channelColors[last + 1] == color)
        ++last;
    return {first, last, color};
}

void CROIColors::FindOverlaps()
{
    int reach = -1; // the last channel of any ROI so far
    for (auto roi = m_entries.begin(); roi != m_entries.end(); ++roi) {
        const auto next = std::next(roi);
        // The sorting makes the next ROI enough to look ahead, but looking back needs the furthest
        // end: after 10-50 and 20-30, a ROI 40-60 overlaps the first and not its neighbour.
        roi->overlaps = roi->start <= reach || (next != m_entries.end() && next->start <= roi->end);
        reach = std::max(reach, roi->end);
    }
}

void CROIColors::CollectAreas()
{
    std::vector<CColorRun> selection;
    for (const CEntry& roi : m_entries) {
        if (!roi.selected) {
            if (!roi.overlaps)
                m_areas.push_back({roi.start, roi.end, roi.color});
        } else if (!selection.empty() && roi.start <= selection.back().last) {
            // Selected ROIs 10-20 and 15-30 become 10-30; one that starts at 21 would stay apart
            // from 10-20.
            selection.back().last = std::max(selection.back().last, roi.end);
        } else {
            selection.push_back({roi.start, roi.end, roi.color});
        }
    }
    m_areas.insert(m_areas.end(), selection.begin(), selection.end());
}

} // namespace mca
