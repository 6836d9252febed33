/*
 * Keeps a spectrum's list of ROIs and the lookup tables derived from it. Adding or clearing ROIs
 * goes through LockForROIChange(), which empties m_routes under the mutex, and UpdateRoutes()
 * takes an empty table as its cue to rebuild. The totals over the selected ROIs are recounted from
 * the channels once that table is up to date.
 */
#include "spectrum/Spectrum.h"

#include <algorithm>

namespace mca {

CROI& CSpectrum::AddROI(int a, int b)
{
    // Deleted ROIs that are still in the list count too, so the new number does not repeat one of
    // theirs.
    auto roi = std::make_unique<CROI>(*this, static_cast<int>(m_ROIs.size()) + 1, a, b);
    const auto lock = LockForROIChange();
    return *m_ROIs.emplace_back(std::move(roi));
}

void CSpectrum::DeleteAllROIs()
{
    const auto lock = LockForROIChange();
    m_ROIs.clear();
}

std::vector<CROI*> CSpectrum::LiveROIs() const
{
    std::vector<CROI*> live;
    for (const auto& roi : m_ROIs) {
        if (!roi->IsDeleted())
            live.push_back(roi.get());
    }
    return live;
}

int CSpectrum::CountLiveROIs() const
{
    return static_cast<int>(LiveROIs().size());
}

int CSpectrum::CountSelectedROIs() const
{
    return static_cast<int>(std::ranges::count_if(LiveROIs(), &CROI::IsSelected));
}

std::unique_lock<std::mutex> CSpectrum::LockForROIChange()
{
    std::unique_lock lock(m_mutex);
    m_routes.clear();
    return lock;
}

// Spreads the analyser's whole range over the channels in use, whatever their number.
int CSpectrum::BinOf(int channel) const
{
    // With m_nChannels at half of kMaxChannels, channels 6 and 7 both give bin 3. The product is
    // formed in 64 bits, so it cannot overflow an int.
    return static_cast<int>(std::int64_t{channel} * m_nChannels / kMaxChannels);
}

// Looks the selection up once, so that an event costs the same however many ROIs there are.
void CSpectrum::UpdateRoutes()
{
    if (!m_routes.empty())
        return;

    // With no ROI selected every bin starts as true, so the whole spectrum counts as selected.
    m_selectedBins.assign(kMaxChannels, CountSelectedROIs() == 0);
    for (const CROI* roi : LiveROIs()) {
        // The end of a ROI is inclusive, hence the + 1.
        if (roi->IsSelected())
            std::fill(m_selectedBins.begin() + roi->GetStart(), m_selectedBins.begin() + roi->GetEnd() + 1, true);
    }
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        const int bin = BinOf(channel);
        m_routes.push_back({static_cast<std::uint16_t>(bin), static_cast<std::int16_t>(IsInSelectedROI(bin) ? -1 : 0)});
    }
}

// Walks the bins and not the ROIs, so overlapping ones such as 10 to 20 and 15 to 30 add bins 15
// to 20 only once.
void CSpectrum::RecountSelectedROIs()
{
    UpdateRoutes();
    m_nROIIntegral = 0;
    m_nROIMax = 0;
    for (int bin = 0; bin < m_nChannels; ++bin) {
        if (IsInSelectedROI(bin)) {
            m_nROIIntegral += m_channels[bin].m_nCount;
            m_nROIMax = std::max(m_nROIMax, m_channels[bin].m_nCount);
        }
    }
}

} // namespace mca
