/*
 * Carries data between the document and the outside world: the clipboard, text spectra,
 * calibration files and ROI files. The handlers leave the byte layout to the format functions and
 * keep for themselves the dialogs, the messages and the order of changes to the document. An empty
 * path from a dialog ends a command without effect. Loads parse the whole file before they replace
 * anything in the measurement, so a file that fails to parse changes nothing in it.
 */
#include "document/Hints.h"
#include "document/MCADoc.h"
#include "document/formats/CalibrationFile.h"
#include "document/formats/ROIFile.h"
#include "document/formats/Tables.h"
#include "document/formats/TextExport.h"
#include "document/formats/TextImport.h"
#include "platform/Text.h"

namespace mca {
namespace {

using enum CFileRequest::Purpose;

CFileRequest TextFile(CFileRequest::Purpose purpose)
{
    return {purpose, {{"MCA files (*.mca)", ".mca"}, {"All files (*.*)", ""}}, ".mca"};
}

CFileRequest CalibrationFile(CFileRequest::Purpose purpose)
{
    return {purpose, {{"Calibration files (*.clb)", ".clb"}}, ".clb"};
}

CFileRequest ROIFile(CFileRequest::Purpose purpose)
{
    return {purpose, {{"ROI files (*.roi)", ".roi"}}, ".roi"};
}

// Reads a small text file with `parse`, and says in the given words when that fails.
template <typename Parse>
auto ReadOrComplain(const Path& path, Parse parse, const char* cannotOpen, const char* notSupported)
{
    const std::string name = path.filename().string();
    try {
        // Reading and parsing share one try block, so the type of the exception alone picks the
        // message; exceptions of other types pass through unchanged.
        return parse(ReadWholeFile(path));
    } catch (const CFileError&) {
        throw CFileError(cannotOpen + name + " !");
    } catch (const CFormatError&) {
        throw CFormatError(notSupported + name + " !");
    }
}

} // namespace

void CMCADoc::OnEditCopy()
{
    // The acquisition mode chooses the table here, not the draw mode that drawing goes by.
    m_services.clipboard.SetText(IsScalerMode() ? FormatScalerText(*this, m_services.decimalSeparator)
                                                : FormatSpectrumText(*this));
}

void CMCADoc::OnCopyROI()
{
    m_services.clipboard.SetText(FormatROIText(m_spectrum, m_services.decimalSeparator));
}

void CMCADoc::OnExportTextFormat()
{
    if (const auto path = m_services.prompts.ChooseFile(TextFile(Save)))
        WriteFileAtomically(*path, WriteTextSpectrum(*this, m_services.clock.WallTime(), m_services.decimalSeparator));
}

void CMCADoc::OnImportTextFormat()
{
    const auto path = m_services.prompts.ChooseFile(TextFile(Open));
    // The offer to save comes after a file is chosen, so a cancelled dialog asks nothing further.
    if (!path || !OfferToSave())
        return;
    CTextSpectrum text = ReadTextSpectrum(ReadWholeFile(*path));

    SendHint(HINT_ROIS_DELETED);
    std::move(text).ApplyTo(*this);
    DeleteTemporaryFiles();
    Detach(path->filename().string());
    AdoptChannelCount(ReadHardwareSetup());
    ChooseDrawModeForLoaded(false);
    ShowLoadedMeasurement();
}

void CMCADoc::OnSaveCalibration()
{
    // Checked before the dialog, so that the user is not asked for a file name when there is
    // nothing to save.
    if (!m_spectrum.m_calibration.m_bValid)
        m_services.prompts.ShowMessage("No available calibration found, calibrate first!");
    else if (const auto path = m_services.prompts.ChooseFile(CalibrationFile(Save)))
        WriteFileAtomically(*path, WriteCalibrationFile(m_spectrum.m_calibration, m_spectrum.GetChannels()));
}

void CMCADoc::OnLoadCalibration()
{
    // The channel count is read when the file is parsed, after the dialog has closed, and scales
    // the slope to the spectrum in use.
    const auto parse = [this](std::string_view bytes) { return ReadCalibrationFile(bytes, m_spectrum.GetChannels()); };
    const auto path = m_services.prompts.ChooseFile(CalibrationFile(Open));
    if (!path)
        return;
    const CCalibrationInfo loaded =
        ReadOrComplain(*path, parse, "Cannot open calibration file:", "Not supported file type:");
    // Without a slope every channel would read the same energy.
    if (loaded.m_dB == 0.0)
        m_services.prompts.ShowMessage("Invalid calibration parameters!");
    else
        ApplyCalibration(loaded);
}

void CMCADoc::OnSaveROIs()
{
    if (const auto path = m_services.prompts.ChooseFile(ROIFile(Save)))
        WriteFileAtomically(*path, WriteROIFile(m_spectrum));
}

void CMCADoc::OnLoadROIs()
{
    const auto path = m_services.prompts.ChooseFile(ROIFile(Open));
    if (!path)
        return;
    const auto parse = [this](std::string_view bytes) { return ReadROIFile(bytes, m_spectrum.GetChannels()); };
    const auto ranges = ReadOrComplain(*path, parse, "Cannot open ROI file:", "Not supported ROI file:");
    // The ranges go in as one edit, already scaled to the channel count of this spectrum.
    EditSpectrum([&] {
        for (const auto& [first, last] : ranges)
            m_spectrum.AddROI(first, last);
    });
    SendHint(HINT_ROIS_REPLACED);
}

} // namespace mca
