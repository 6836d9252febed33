#pragma once

#include "platform/Color.h"

#include <array>

namespace mca {

struct CColoredIconItem
{
    const char* m_strName = "";
    ColorRef m_color = kBlack;
};

// The colours that a ROI can have. Files store the index, so the order is part of their format.
class CAllowedColors
{
public:
    static constexpr int kCount = 11;
    static constexpr int kColorless = 0;

    static constexpr bool IsIndex(int index) { return index >= 0 && index < kCount; }
    // Throws std::out_of_range for an index outside the table.
    static const CColoredIconItem& At(int index);
};

} // namespace mca
