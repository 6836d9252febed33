/*
 * Sets up and takes down the document, empties it for a new measurement, and keeps its parts in
 * step when the channel count changes. The constructor fills the parameters and the draw style
 * from the profile and must not call Frame(), as the pointer is still null until SetFrame. The
 * other methods here that report to the frame rely on it being set.
 */
#include "document/MCADoc.h"

#include "document/DisplayProfile.h"
#include "document/Hints.h"

namespace mca {

CMCADoc::CMCADoc(const CServices& services, const PortChooser& choosePort)
    : CDocument(services.prompts, {"MCA Files (*.mcd)", ".mcd"}),
      CMeasurement(services.clock),
      m_portDlg(services.profile, services.clock, services.devices),
      m_services(services),
      m_commands(services.prompts),
      m_strSaveDir(services.workingFolder),
      m_strTempDir(services.workingFolder / "tempspe"),
      m_reader(services.devices, services.clock)
{
    ReadAcquisitionProfile(m_services.profile, m_params);
    LoadDevicePath(choosePort);
    LoadHardwareSettings();
    m_scaler.m_nScalerBins = m_params.m_nChannels;

    m_drawParams.m_bLogScale = m_services.profile.ReadFlag(kLogScaleKey);
    m_drawParams.m_nDrawMode = ReadDrawMode();
    m_bShowLiveScaler = m_services.profile.ReadFlag(kShowLiveScalerKey);
    // Comes after the draw mode and the parameters are read, as it checks one against the other.
    LeaveScalerStyleOutsideScalerMode();

    // Without the folder the program still works; a run that needs it says so.
    std::error_code ignored;
    std::filesystem::create_directory(m_strTempDir, ignored);

    BindCommands();
}

CMCADoc::~CMCADoc()
{
    if (m_bAcquiring)
        SendStopCommand();
    // The stop command goes out first; the threads are then joined while the members still exist.
    JoinThreads();
}

CView* CMCADoc::FindPreviewView()
{
    const auto preview = std::ranges::find_if(Views(), &CView::IsPrintPreview);
    return preview == Views().end() ? nullptr : *preview;
}

bool CMCADoc::OnNewDocument()
{
    // The question is put only when no analyser is present, and before anything is touched, so a
    // refusal leaves the measurement as it was.
    if (!IsHardwarePresent() &&
        !m_services.prompts.Confirm("MCA hardware is not found!\nDo you want to use the software in off-line mode?",
                                    "No hardware"))
        return false;

    Detach();
    m_recoveryWriter.Cancel();
    m_temporaryFiles = {}; // they stay on disk, as the last copy of a series that is cleared here
    LoadHardwareSettings();
    Frame().SetBarParams(m_params);
    RescaleToChannels(m_params.m_nChannels);
    RemoveCycles();
    ResetAcquisitionData();
    SendHint(HINT_FULL_ZOOM_RESET);
    SendHint(HINT_ROI_VALUES);
    return true;
}

void CMCADoc::LoadHardwareSettings()
{
    ReadHardwareProfile(m_services.profile).ApplyTo(m_params);
}

// ROIs, cursor and calibration keep their places within the analyser's range.
void CMCADoc::RescaleToChannels(int channels)
{
    // Taken before SetChannels overwrites the old count. From 4096 to 1024 channels the ratio is
    // 0.25: an ROI from 1001 to 2003 becomes 250 to 500, and an m_dB of 0.5 becomes 2.
    const double ratio = static_cast<double>(channels) / m_spectrum.GetChannels();
    m_spectrum.SetChannels(channels);
    for (CROI* roi : m_spectrum.LiveROIs())
        roi->SetRange(TruncateToInt(roi->GetStart() * ratio), TruncateToInt(roi->GetEnd() * ratio));
    m_spectrum.m_calibration.m_dB /= ratio;
    Frame().RescaleCursor(ratio);
}

void CMCADoc::EditSpectrum(const std::function<void()>& edit)
{
    const std::string before = StoredBytes(m_spectrum);
    edit();
    // An edit that ends with the same bytes sets no flag, and a flag already set is not cleared.
    if (StoredBytes(m_spectrum) != before)
        SetModifiedFlag();
}

void CMCADoc::OnTitleChanged()
{
    Frame().UpdateTitle();
}

void CMCADoc::OnFileUsed(const Path& path)
{
    Frame().AddToRecentFileList(path);
}

} // namespace mca
