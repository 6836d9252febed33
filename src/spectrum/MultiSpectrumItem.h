#pragma once

#include "platform/Archive.h"
#include "spectrum/Channels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mca {

// A stored cycle of a Multi-cycle PHA run.
struct CMultiSpectrumItem
{
    // An old record with an empty file name.
    static constexpr std::size_t kSmallestRecordSize = 17;

    int m_nIndex = 0;
    std::string m_strFileName{};  // of the cycle's temporary file; old records hold it in place of the counts
    std::vector<int> m_counts{};  // from channel 0; the channels beyond its end count 0
    std::int64_t m_nRealTime = 0; // ms
    std::int64_t m_nLiveTime = 0;

    int GetCount(int channel) const { return channel < std::ssize(m_counts) ? m_counts[channel] : 0; }

    void Serialize(CArchive& ar);
};

using CMultiSpectrumArray = std::vector<CMultiSpectrumItem>;

// Channel by channel; a sum that does not fit stays at the largest count.
ChannelCounts SumOfCycles(const CMultiSpectrumArray& items);

} // namespace mca
