#pragma once

#include "document/Measurement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mca {

// What a ".mca" file brings into a measurement. The hardware setup is not among it.
struct CTextSpectrum
{
    struct CRegion
    {
        int first = 0;
        int last = 0;
        std::optional<double> calibrationValue{};
        std::vector<int> binIntegrals{};
    };

    TimeMode timeMode = TimeMode::Real;
    int presetTime = 0;
    std::int64_t liveMs = 0;
    std::int64_t realMs = 0;
    std::string unit;
    std::vector<CRegion> regions;

    // The data section, if there is one: the mode says which of the three it has filled.
    std::optional<AcquisitionMode> mode;
    int channels = 0;
    std::vector<int> counts;
    CMultiSpectrumArray cycles;
    CScalerSeries scaler;

    // Replaces the ROIs and the calibration, which then has its points and unit but is still to be fitted.
    void ApplyTo(CMeasurement& measurement) &&;
};

// Throws CFormatError.
CTextSpectrum ReadTextSpectrum(std::string_view bytes);

} // namespace mca
