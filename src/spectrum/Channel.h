#pragma once

#include "platform/Saturate.h"

namespace mca {

// One bin of a spectrum.
struct CChannel
{
    int m_nCount = 0;

    // Returns the new count. A full bin stays full.
    int Increment()
    {
        if (m_nCount != kMaxInt) [[likely]]
            ++m_nCount;
        return m_nCount;
    }
};

} // namespace mca
