/*
 * Converts a calibration to and from a small text of marker, unit, and offset with slope,
 * rescaling the slope by the channel count on the way.
 */
#include "document/formats/CalibrationFile.h"

#include "document/formats/TextFiles.h"
#include "platform/Text.h"
#include "platform/Windows1252.h"
#include "spectrum/Channels.h"

namespace mca {

std::string WriteCalibrationFile(const CCalibrationInfo& calibration, int channels)
{
    // With 1024 channels a slope of 0.8 is stored as 0.8 * 1024 / 8192 = 0.1, and reading it for
    // 1024 channels gives 0.8 again.
    return ToWindows1252(kCalibrationMarker + (kLineEnd + calibration.m_strUnit) + kLineEnd +
                         Format("%f %f", calibration.m_dA, calibration.m_dB * channels / kMaxChannels));
}

CCalibrationInfo ReadCalibrationFile(std::string_view bytes, int channels)
{
    const std::string_view marker = TakeLine(bytes);
    const std::string_view unit = TakeLine(bytes);
    const auto offset = TakeDouble(bytes);
    const auto slope = TakeDouble(bytes);
    // A decimal comma would leave just the whole part of the slope.
    if (!EqualsIgnoringCase(marker, kCalibrationMarker) || !offset || !slope || bytes.starts_with(','))
        throw CFormatError();
    return {.m_dA = *offset,
            .m_dB = *slope * kMaxChannels / channels,
            .m_strUnit = FromWindows1252(unit),
            .m_bValid = true};
}

} // namespace mca
