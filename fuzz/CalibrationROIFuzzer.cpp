/*
 * Offers the input to the calibration reader and, if that refuses it, to the ROI reader, then
 * exercises the resulting measurement.
 */
#include "Exercise.h"
#include "document/formats/CalibrationFile.h"
#include "document/formats/ROIFile.h"

namespace mca {

void Fuzz(std::string_view input)
{
    constexpr int kChannels = 300;
    CMeasurement measurement;
    measurement.m_spectrum.SetChannels(kChannels);
    // The ROI from 0 to 4 covers kMaxInt and its neighbours, whose sum exceeds an int.
    measurement.m_spectrum.SetCounts(std::array{1, 50, kMaxInt, 7, 0, 3});
    try {
        measurement.m_spectrum.m_calibration = ReadCalibrationFile(input, kChannels);
        measurement.m_spectrum.AddROI(0, 4);
    } catch (const CFormatError&) {
        for (const auto& [a, b] : ReadROIFile(input, kChannels))
            measurement.m_spectrum.AddROI(a, b);
    }
    Exercise(measurement);
}

} // namespace mca
