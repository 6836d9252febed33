#pragma once

#include "platform/Files.h"

#include <span>
#include <vector>

namespace mca {

// How a stored spectrum is to be added to the live one, or subtracted from it.
struct CManipulation
{
    Path file{};
    double m_dValueRatio = 1.0;   // the factor on the stored counts
    double m_dChannelRatio = 1.0; // live channel i takes stored channel i / ratio
    bool m_bMinus = false;

    // No count goes below 0 or above the largest.
    std::vector<int> Combine(std::vector<int> live, std::span<const int> stored) const;
};

} // namespace mca
