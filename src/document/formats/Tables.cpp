/*
 * Builds the tab-separated tables that go to the clipboard: channel counts, scaler bins and ROI
 * results. Each has a title row and then one row per channel, bin or ROI, with line ends from
 * kLineEnd. The caller's decimal separator replaces the point in the scaler factors and the ROI
 * values.
 */
#include "document/formats/Tables.h"

#include "document/formats/TextFiles.h"
#include "platform/Text.h"

namespace mca {
namespace {

// Pairs a column title with the CROI getter that supplies its text, so that title and value cannot
// get out of step.
struct CROIColumn
{
    const char* title;
    std::string (CROI::*text)() const;
};

// FormatROIText goes through this array for the titles and again for each row, so its order is the
// column order.
constexpr CROIColumn kROIValueColumns[] = {
    {"Start", &CROI::GetStartText},
    {"End", &CROI::GetEndText},
    {"Integral", &CROI::GetIntegralText},
    {"Net Area", &CROI::GetNetAreaText},
    {"Centroid", &CROI::GetCentroidText},
    {"FWHM", &CROI::GetFWHMText},
    {"Error(int)", &CROI::GetIntegralErrorText},
    {"Error(netarea)", &CROI::GetNetAreaErrorText},
};

// Leaves "N.a." as it is.
std::string WithSeparator(const std::string& value, std::string_view decimalSeparator)
{
    // The text "N.a." contains full stops itself, which the replacement would change.
    return value == CROI::kNotAvailable ? value : ReplaceAll(value, '.', decimalSeparator);
}

std::string FormatCountTable(std::span<const CMultiSpectrumItem> columns, int channels)
{
    std::string text = "Channel";
    for (std::size_t i = 0; i < columns.size(); ++i)
        (text += '\t') += kCountTitle;
    text += kLineEnd;

    for (int channel = 0; channel < channels; ++channel) {
        text += std::to_string(channel);
        for (const CMultiSpectrumItem& column : columns)
            (text += '\t') += std::to_string(column.GetCount(channel));
        text += kLineEnd;
    }
    return text;
}

} // namespace

std::string FormatSpectrumText(const CMeasurement& measurement)
{
    const int channels = measurement.m_spectrum.GetChannels();
    // Two or more cycles get a column each; in sum view, with fewer cycles or in another mode, the
    // displayed counts make the one column.
    if (measurement.IsMultiCycleMode() && !measurement.m_bSumView && measurement.CountCycles() >= 2)
        return FormatCountTable(measurement.m_items, channels);
    const CMultiSpectrumItem displayed{.m_counts = measurement.m_spectrum.GetCounts()};
    return FormatCountTable({&displayed, 1}, channels);
}

std::string FormatScalerText(const CMeasurement& measurement, std::string_view decimalSeparator)
{
    const std::vector<CROI*> rois = measurement.m_spectrum.LiveROIs();
    const CScalerSeries& scaler = measurement.m_scaler;

    std::string text;
    // Each ROI name brings its own tab, so without ROIs the row starts with the total.
    for (const CROI* roi : rois)
        text += roi->GetName() + '\t';
    text += Format("%s\t%s%s", kTotalTitle, "Q factor", kLineEnd);

    for (int bin = 0; bin < scaler.m_nScalerBins; ++bin) {
        for (const CROI* roi : rois)
            text += std::to_string(roi->GetBinIntegral(bin)) + '\t';
        text += std::to_string(scaler.m_scalerCounts[bin]) + '\t';
        text += WithSeparator(Format("%f", scaler.m_scalerFactors[bin]), decimalSeparator) + kLineEnd;
    }
    return text;
}

std::string FormatROIText(const CSpectrum& spectrum, std::string_view decimalSeparator)
{
    std::string text = "ROI";
    for (const CROIColumn& column : kROIValueColumns)
        (text += '\t') += column.title;
    text += kLineEnd;

    for (const CROI* roi : spectrum.LiveROIs()) {
        text += roi->GetName();
        for (const CROIColumn& column : kROIValueColumns)
            (text += '\t') += WithSeparator((roi->*column.text)(), decimalSeparator);
        text += kLineEnd;
    }
    return text;
}

} // namespace mca
