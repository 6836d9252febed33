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

ByteSource WriteCycleFile(const CMultiSpectrumItem& item, int channels);
// Throws CFormatError.
CCycleFile ReadCycleFile(std::string_view bytes);

} // namespace mca
