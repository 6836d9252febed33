/*
 * Looks up a ROI colour by its stored index in a fixed table, whose values keep red in the lowest
 * byte: 0x0000FF is red, 0xFF0000 blue.
 */
#include "spectrum/AllowedColors.h"

namespace mca {

const CColoredIconItem& CAllowedColors::At(int index)
{
    static constexpr std::array<CColoredIconItem, kCount> kColors = {{
        {"Colorless", 0x000000},
        {"Green", 0x008000},
        {"Red", 0x000080},
        {"Purple", 0x800080},
        {"Brown", 0x008080},
        {"Lightblue", 0xFF0000},
        {"Lightgreen", 0x00FF00},
        {"Lightred", 0x0000FF},
        {"Cyan", 0xFFFF00},
        {"Pink", 0xFF00FF},
        {"White", 0xFFFFFF},
    }};
    return kColors.at(index);
}

} // namespace mca
