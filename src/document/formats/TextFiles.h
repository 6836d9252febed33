#pragma once

// What the text formats have in common.

namespace mca {

inline constexpr const char* kLineEnd = "\r\n";

inline constexpr const char* kSpectrumMarker = "<<PMCA SPECTRUM>>";
inline constexpr const char* kCalibrationMarker = "<<CALIBRATION>>";
inline constexpr const char* kROIMarker = "<<ROI>>";
inline constexpr const char* kDataMarker = "<<DATA>>";
inline constexpr const char* kEndMarker = "<<END>>";

// These four characters end the line that names the ROI of a calibration point.
inline constexpr const char* kPointLineEnd = "0.0f";

// The column titles by which a table's layout is told.
inline constexpr const char* kCountTitle = "Count";
inline constexpr const char* kTotalTitle = "Total";

} // namespace mca
