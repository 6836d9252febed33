/*
 * Keeps the list of stored cycles, the current index and the counts on display in step when cycles
 * are added, removed or loaded. RemoveCycles and SettleDisplayedCycle both pass through
 * OnCyclesChanged, which brings the index back into range.
 */
#include "document/Measurement.h"

namespace mca {

CMultiSpectrumItem& CMeasurement::AppendCycle(CCycleData cycle)
{
    m_nCurrentItem = CountCycles();
    return m_items.emplace_back(CMultiSpectrumItem{.m_nIndex = m_nCurrentItem,
                                                   .m_counts = std::move(cycle.counts),
                                                   .m_nRealTime = cycle.realMs,
                                                   .m_nLiveTime = cycle.LiveMs()});
}

void CMeasurement::OnCyclesChanged()
{
    m_bSumView = false;
    // With no cycles left the upper bound is -1 and the outer max gives 0; with 3 left, index 5
    // becomes 2.
    m_nCurrentItem = std::max(0, std::min(m_nCurrentItem, CountCycles() - 1));
}

void CMeasurement::RemoveCycles()
{
    m_items.clear();
    OnCyclesChanged();
}

void CMeasurement::SettleDisplayedCycle()
{
    // Index and sum view are noted first, since OnCyclesChanged may move the one and clears the
    // other.
    const int index = m_nCurrentItem;
    const bool sumView = m_bSumView && !m_items.empty();
    OnCyclesChanged();
    m_bSumView = sumView;
    if (!IsMultiCycleMode() || m_items.empty() || m_nCurrentItem != index || m_bSumView)
        return;

    // An old record holds no counts, and those on display are all that is left of it.
    std::vector<int>& counts = m_items[m_nCurrentItem].m_counts;
    if (counts.empty())
        counts = m_spectrum.GetCounts();
    m_spectrum.SetCounts(counts);
}

void CMeasurement::Adopt(CMeasurement& loaded)
{
    m_params = loaded.m_params;
    m_measInfo = loaded.m_measInfo;
    m_spectrum.Adopt(loaded.m_spectrum);
    m_items = std::move(loaded.m_items);
    m_nCurrentItem = loaded.m_nCurrentItem;
    m_bSumView = loaded.m_bSumView;
    m_scaler = loaded.m_scaler;
}

} // namespace mca
