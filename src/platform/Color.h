/*
 * Colours as numbers with red in the lowest byte: 0x0000FF is red.
 */
#pragma once

#include <cstdint>

namespace mca {

// 0x00BBGGRR
using ColorRef = std::uint32_t;

inline constexpr ColorRef kBlack = 0x000000;
inline constexpr ColorRef kWhite = 0xFFFFFF;

} // namespace mca
