/*
 * Holds the fuzzers' common entry point and what they do with a measurement once it is parsed.
 * LLVMFuzzerTestOneInput hands the bytes to whichever Fuzz is linked in and takes CFormatError for
 * a proper refusal. Exercise leads the measurement through analysis, drawing, export and a round
 * trip through the archive. Require turns a broken rule into an abort, which the fuzzer reports as
 * a crash.
 */
#include "Exercise.h"

#include "document/formats/CalibrationFile.h"
#include "document/formats/DocumentArchive.h"
#include "document/formats/ROIFile.h"
#include "document/formats/Tables.h"
#include "document/formats/TextExport.h"
#include "plot/SpectrumFrame.h"
#include "spectrum/CalibrationPairs.h"
#include "support/Bytes.h"
#include "support/RecordingDC.h"

#include <cstdio>
#include <cstdlib>

namespace mca {
namespace {

void Analyse(CMeasurement& m)
{
    CCalibrationPairs pairs;
    for (const CROI* roi : m.m_spectrum.LiveROIs()) {
        if (const auto value = roi->GetCalibrationPoint())
            pairs.push_back({roi->UpdateStatistics().m_dCentroid, *value});
    }
    CCalibrationInfo fitted;
    // The fit is tried with however many pairs were found, even none.
    pairs.Fit(fitted, "keV");
    SumOfCycles(m.m_items);
}

void Draw(const CMeasurement& m)
{
    constexpr CRect kBox{0, 0, 160, 120};
    CSpectrumDrawParams params;
    params.m_nChannelsShown = m.m_spectrum.GetChannels();
    params.m_nRange = 10;

    for (const DrawMode mode : {DrawMode::Histogram, DrawMode::Dots, DrawMode::Line, DrawMode::Scaler}) {
        // Some bit of the input picks the scale, which is cheaper than drawing both.
        params.m_bLogScale = m.m_spectrum.GetCount(0) % 2 != 0;
        params.m_nDrawMode = mode;
        params.FitTo({64, 8, 140, 80});
        CRecordingDC dc;
        CSpectrumFrame(&m.m_spectrum, kBox, params).Draw(dc);
        params.DrawSpectrum(m.m_spectrum, dc);
        if (mode == DrawMode::Scaler) {
            params.DrawScalerCurves(m.m_spectrum, m.m_scaler, true, kBlack, dc);
            params.DrawOverviewSpectrumOrScaler(m.m_spectrum, m.m_scaler, true, dc);
        }
    }
}

// The results are dropped: the formatting itself is what is being tried.
void Export(const CMeasurement& m)
{
    FormatROIText(m.m_spectrum, ",");
    WriteTextSpectrum(m, 0, ",");
    WriteCalibrationFile(m.m_spectrum.m_calibration, m.m_spectrum.GetChannels());
    WriteROIFile(m.m_spectrum);
}

void SaveAndLoad(CMeasurement& m)
{
    const std::string saved = BytesOf(WriteDocumentArchive(m));
    CMeasurement loaded;
    try {
        // A refusal has to be caught here. If it escaped, the entry point would take it for a
        // refusal of the input and pass over an archive that cannot be loaded.
        ReadDocumentArchive(saved, loaded);
    } catch (const CFormatError&) {
        Require(false, "a saved measurement loads");
    }
    // Comparing the two archives byte for byte covers whatever the format stores, with no list of
    // fields to keep up to date.
    Require(BytesOf(WriteDocumentArchive(loaded)) == saved, "a saved measurement loads unchanged");
}

} // namespace

void Exercise(CMeasurement& measurement)
{
    // Set whatever the input says, so that the steps below run with the calibration shown.
    measurement.m_spectrum.m_calibration.m_bShow = true;
    Analyse(measurement);
    Draw(measurement);
    Export(measurement);
    SaveAndLoad(measurement);
}

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "It does not hold that %s.\n", what);
        std::abort();
    }
}

} // namespace mca

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        mca::Fuzz({reinterpret_cast<const char*>(data), size});
    } catch (const mca::CFormatError&) {
    }
    return 0;
}
