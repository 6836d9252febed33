/*
 * Reads and writes a stored cycle in one of two record layouts, chosen by file version, and sums
 * such cycles channel by channel.
 */
#include "spectrum/MultiSpectrumItem.h"

#include "platform/Saturate.h"
#include "spectrum/FormatVersion.h"

namespace mca {

void CMultiSpectrumItem::Serialize(CArchive& ar)
{
    const std::uint32_t version = SerializeVersion(ar);
    ar.Int(m_nIndex);
    if (version >= kVersionCycleCounts) {
        if (ar.IsLoading())
            m_counts.resize(kMaxChannels);
        // A record holds kMaxChannels counts, so 1024 counts are followed by 7168 zeros. After the
        // resize for loading, the padding is empty.
        std::vector<int> padding(kMaxChannels - m_counts.size());
        ar.Ints(m_counts);
        ar.Ints(padding);
    } else {
        ar.String(m_strFileName);
    }
    ar.Time(m_nRealTime);
    ar.Time(m_nLiveTime);
}

ChannelCounts SumOfCycles(const CMultiSpectrumArray& items)
{
    ChannelCounts sum{};
    for (const CMultiSpectrumItem& item : items) {
        for (std::size_t channel = 0; channel < item.m_counts.size(); ++channel)
            sum[channel] = SaturateToInt(std::int64_t{sum[channel]} + item.m_counts[channel]);
    }
    return sum;
}

} // namespace mca
