#pragma once

#include "document/Measurement.h"

#include <ctime>
#include <string>
#include <string_view>

namespace mca {

// ".mca": the measurement as text that people and other programs can read. Its START_TIME is `now`.
std::string WriteTextSpectrum(const CMeasurement& measurement, std::time_t now, std::string_view decimalSeparator);

} // namespace mca
