#pragma once

#include "document/Measurement.h"

#include <string>
#include <string_view>

// The tab-separated tables of the clipboard and the text export. Every line ends in "\r\n". They are meant for
// spreadsheets, so numbers with decimals take the user's separator.

namespace mca {

// A column for each stored cycle of a series, or else one for the counts on display.
std::string FormatSpectrumText(const CMeasurement& measurement);
std::string FormatScalerText(const CMeasurement& measurement, std::string_view decimalSeparator);
std::string FormatROIText(const CSpectrum& spectrum, std::string_view decimalSeparator);

} // namespace mca
