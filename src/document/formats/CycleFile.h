#pragma once

#include "spectrum/MultiSpectrumItem.h"

#include <string_view>

// ".SPE": one stored cycle, written as soon as it has ended.

namespace mca {

struct CCycleFile
{
    CMultiSpectrumItem item;
    int channels = 0;
};

// What this program writes: the magic, a version, a cycle record and the channel count.
inline constexpr std::size_t kCycleRecordOffset = 8;
inline constexpr std::size_t kCycleRecordSize = 4 + 4 + 4 * kMaxChannels + 4 + 4;
inline constexpr std::size_t kCycleFileSize = kCycleRecordOffset + kCycleRecordSize + 4;

ByteSource WriteCycleFile(const CMultiSpectrumItem& item, int channels);
// Throws CFormatError.
CCycleFile ReadCycleFile(std::string_view bytes);
// The cycle record of a file that this program has written, as it stands in a document archive. Throws CFormatError
// for any other bytes.
std::string_view CycleRecordOf(std::string_view bytes);

} // namespace mca
