#pragma once

#include "platform/EventWord.h"

#include <vector>

namespace mca {

// The share of a mixed gamma source's pulses that a scintillation detector turns into each event word, at 0.25 keV
// a channel. The index is the word, and the last one is kOutOfRangeBit.
std::vector<double> GammaSpectrum();

} // namespace mca
