#pragma once

#include "spectrum/CalibrationInfo.h"

#include <string>
#include <string_view>

// ".clb": a calibration with its slope on the 8192-channel scale, so that it suits any channel count.

namespace mca {

std::string WriteCalibrationFile(const CCalibrationInfo& calibration, int channels);
// Gives a valid calibration for that channel count. Throws CFormatError.
CCalibrationInfo ReadCalibrationFile(std::string_view bytes, int channels);

} // namespace mca
