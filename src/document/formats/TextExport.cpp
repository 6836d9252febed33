/*
 * Writes a measurement as marked sections: header, calibration, ROIs, data, then hardware setup.
 * WriteTextSpectrum joins the strings that the section functions return, and their order matters
 * because ReadTextSpectrum looks for each marker only once, in this sequence. The text stays UTF-8
 * until the whole of it is converted to Windows-1252 at the end.
 */
#include "document/formats/TextExport.h"

#include "document/formats/Tables.h"
#include "document/formats/TextFiles.h"
#include "platform/Text.h"
#include "platform/Windows1252.h"

namespace mca {
namespace {

std::string Lines(std::initializer_list<std::string> lines)
{
    // Every line gets its end, the last one too, so that sections can simply be joined.
    std::string text;
    for (const std::string& line : lines)
        text += line + kLineEnd;
    return text;
}

// The position of the smallest standard channel count that holds so many channels.
int GainOf(int channels)
{
    // A count above the largest standard one gives the length of the list, one past its last
    // position.
    return static_cast<int>(std::ranges::lower_bound(kChannelCounts, channels) - kChannelCounts.begin());
}

std::string Header(const CMeasurement& m, std::time_t now)
{
    // The import finds these lines by their place and cuts keywords off by length, so none may be
    // added, dropped or moved. Times are cut to whole seconds: 1999 ms is written as 1.
    return Lines({
        kSpectrumMarker,
        "TAG - Test",
        "DESCRIPTION - KORVEL MCA Record",
        Format("GAIN - %d", GainOf(m.m_spectrum.GetChannels())),
        Format("THRESHOLD - %d", m.m_params.m_nThreshold),
        Format("LIVE_MODE - %d", static_cast<int>(m.m_params.m_nTimeMode)),
        Format("PRESET_TIME - %d", m.m_params.m_nMeasTime),
        "LIVE_TIME - " + std::to_string(m.m_measInfo.m_nLiveMsTotal / 1000),
        "REAL_TIME - " + std::to_string(m.m_measInfo.m_nRealMsTotal / 1000),
        "START_TIME - " + FormatDateTime(now),
        "SERIAL_NUMBER - 0",
    });
}

// A point names its ROI by the position of that ROI's line in the next section.
std::string CalibrationSection(const CSpectrum& spectrum)
{
    // Without a valid calibration even the marker is left out, and the import goes on to the next
    // section.
    if (!spectrum.m_calibration.m_bValid)
        return {};
    std::string text = Lines({kCalibrationMarker, "LABEL - " + spectrum.m_calibration.m_strUnit});
    int position = 0;
    for (const CROI* roi : spectrum.LiveROIs()) {
        if (const auto value = roi->GetCalibrationPoint())
            text += Lines({Format("%d %s", position, kPointLineEnd),
                           Format("%4.2f %4.2f", roi->UpdateStatistics().m_dCentroid, *value)});
        // ROIs without a point are counted too, because ROISection writes a line for them as well.
        // If only the third ROI has a point, its line reads "2 0.0f".
        ++position;
    }
    return text;
}

std::string ROISection(const CSpectrum& spectrum)
{
    std::string text;
    for (const CROI* roi : spectrum.LiveROIs())
        text += Lines({Format("%d %d", roi->GetStart(), roi->GetEnd())});
    // No ROIs, no marker.
    return text.empty() ? text : Lines({kROIMarker}) + text;
}

std::string Data(const CMeasurement& m, std::string_view decimalSeparator)
{
    // Asked first, since a scaler run carries the multi-mode flag as well, as ApplyTo sets it.
    if (m.IsScalerMode())
        return FormatScalerText(m, decimalSeparator);
    if (m.IsMultiCycleMode())
        return FormatSpectrumText(m);
    std::string text;
    // A count's line number is its channel, and the import takes the number of lines as the
    // channel count.
    for (const int count : m.m_spectrum.GetCounts())
        text += Lines({std::to_string(count)});
    return text;
}

std::string HardwareSection(const CHWControlParams& params)
{
    return Lines({
        "<<HARDWARE SETUP>>",
        Format("FIRSTPEAK - %d", params.m_bFirstPeak),
        Format("PROTECTTIMEENABLE - %d", params.m_bPTE),
        Format("PILEUPLOSSCORRECTION - %d", params.m_bPUDEN),
        Format("PILEUPREJECTION - %d", params.m_bPUR),
        Format("PEAKINGTIME - %f", params.PeakingTimeMicroseconds()),
    });
}

} // namespace

std::string WriteTextSpectrum(const CMeasurement& measurement, std::time_t now, std::string_view decimalSeparator)
{
    std::string text = Header(measurement, now);
    text += CalibrationSection(measurement.m_spectrum);
    text += ROISection(measurement.m_spectrum);
    // The import reads data up to this end marker and refuses a file that runs out before it.
    text += Lines({kDataMarker}) + Data(measurement, decimalSeparator) + Lines({kEndMarker});
    text += HardwareSection(measurement.m_params) + kEndMarker;
    return ToWindows1252(text);
}

} // namespace mca
