#pragma once

#include "spectrum/Spectrum.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// ".roi": ROI ranges on the 8192-channel scale, so that they suit any channel count.

namespace mca {

// Empty without ROIs.
std::string WriteROIFile(const CSpectrum& spectrum);
// Gives the ranges for that channel count. Throws CFormatError.
std::vector<std::pair<int, int>> ReadROIFile(std::string_view bytes, int channels);

} // namespace mca
