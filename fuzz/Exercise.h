#pragma once

#include "document/Measurement.h"

#include <cstdint>
#include <string_view>

namespace mca {

// Each fuzzer defines this. It may refuse its input with CFormatError; anything else is a finding.
void Fuzz(std::string_view input);

// Does with a measurement what a user could: analyses it, draws it in every style, exports it and saves it. What is
// saved must load, and then be saved the same again.
void Exercise(CMeasurement& measurement);

void Require(bool condition, const char* what);

} // namespace mca
