#include "acquisition/EventProcessing.h"
#include "document/Hints.h"
#include "document/MCADoc.h"
#include "platform/Text.h"

#include <utility>

namespace mca {
namespace {

// How long after STOP the analyser's last data may still arrive.
constexpr std::int64_t kLastDataMs = 1100;

constexpr const char* kUsbErrorText = "USB communication error!";

} // namespace

void CMCADoc::OnMeasurementStart()
{
    if (!IsHardwarePresent()) {
        m_services.prompts.ShowMessage("No MCA hardware is found!", "No hardware");
        return;
    }
    if (!TakeBarParams() || m_params.m_nThreshold >= m_spectrum.GetChannels() || m_params.TotalPresetMs() <= 0)
        return;
    if (ConfirmCountPresetROI() && ConfirmClearingSeries())
        StartAcquisition();
}

bool CMCADoc::ConfirmCountPresetROI()
{
    return m_params.m_nStopMode == StopMode::Time || m_spectrum.CountSelectedROIs() > 0 ||
           m_services.prompts.Confirm(
               "Warning! No ROI selected!\nDo you want Count Preset to be valid over the whole spectrum?",
               "No ROI Selected");
}

// A PHA run adds to the spectrum, but not to what a series has left there: that is one cycle under the times of all.
bool CMCADoc::StartClearsData() const
{
    return m_params.m_nMultiMode || !m_items.empty() || m_scaler.m_nScalerMax > 0;
}

bool CMCADoc::ConfirmClearingSeries()
{
    return !StartClearsData() || !IsModified() ||
           m_services.prompts.Ask("Do you want to clear all spectra?", "New acquisition", Buttons::YesNoCancel) ==
               Answer::Yes;
}

// A new measurement is named by its start, and saving it asks where, so that it never replaces the file that held
// the one before. A series claims its recovery archive under that name; a second instance that starts one in the same
// second takes the next name that is free.
void CMCADoc::NameNewMeasurement()
{
    const std::string stamp = FormatTimeStamp(m_services.clock.WallTime());
    m_strMeasName = stamp;
    for (int next = 2; IsMultiCycleMode() && m_recoveryFile.empty(); ++next) {
        const Path archive = RecoveryArchivePath(m_strTempDir, m_strMeasName);
        try {
            if (m_temporaryFiles.Claim(archive))
                m_recoveryFile = archive;
            else
                m_strMeasName = Format("%s-%d", stamp.c_str(), next);
        } catch (const CFileError& error) {
            ReportTemporaryFileFailure(error.what());
            break;
        }
    }
    SetPathName(m_strSaveDir / m_strMeasName);
}

void CMCADoc::StartAcquisition()
{
    // A run that the analyser refuses has not begun, and leaves the measurement as it was.
    if (!SendSetupCommand() || !SendPresetCommand()) {
        SendStopCommand();
        m_services.prompts.ShowMessage(kUsbErrorText);
        return;
    }
    m_recoveryWriter.Cancel();
    CTemporaryFiles previousRun = std::exchange(m_temporaryFiles, {});
    m_bTemporaryFileFailed = false;
    m_recoveryFile.clear();
    m_nArchivedCycles = 0;
    if (GetTitle() == kUntitled || StartClearsData())
        NameNewMeasurement();
    Frame().EnableBar(false);
    Frame().LockROISelection(true);
    SetModifiedFlag();

    if (StartClearsData())
        ResetAcquisitionData();
    RemoveCycles();
    m_scaler.m_nScalerBins = 0;
    SendHint(HINT_VERTICAL_ZOOM_RESET);

    m_hStoppedEvent.Reset();
    m_spectrum.SetPresets(m_params);
    m_measInfo.InitForAcquisition(m_params, m_params.TotalPresetMs());
    // Without cycles it is small, and it opens from the first moment of the series, taking up its cycle files.
    if (!m_recoveryFile.empty())
        WriteTemporaryFile(m_recoveryFile, WriteDocumentArchive(*this));
    m_bAcquiring = true;
    m_reader.Start();
    m_hProcessThread = std::jthread([this](const std::stop_token& stop) { ProcessEvents(stop); });
    // The analyser counts from its preset command on. Its data are read while the files of the previous run go,
    // however many cycles they hold; no cycle of this run is stored before the next update.
    previousRun.RemoveAll();
}

// Runs on the processing thread.
void CMCADoc::ProcessEvents(const std::stop_token& stop)
{
    DecodeUntilStopped(m_reader.m_buffer, m_spectrum, m_services.clock, stop, [this] {
        SendStopCommand();
        m_hStoppedEvent.Set();
        m_bStopped.Set();
        m_bAutoZoomRequest.Set();
    });
}

void CMCADoc::UpdateAcquisition()
{
    if (!m_bAcquiring)
        return;

    if (m_hStoppedEvent.Consume() || m_reader.HasFailed()) {
        UpdateAllViews(FindPreviewView(), HINT_ACQUISITION_ENDED);
        StopAcquisition();
        return;
    }
    TakeFinishedCycles();
    m_spectrum.FetchStatus(m_measInfo);
    m_spectrum.FetchProgress(m_measInfo);
    Frame().ShowMeasInfo(m_measInfo);
    UpdateAllViews(FindPreviewView(), HINT_MEAS_INFO, &m_measInfo);
}

void CMCADoc::StopAcquisition()
{
    m_services.prompts.Beep();
    SendStopCommand();
    m_services.clock.Sleep(kLastDataMs);
    JoinThreads();

    // Every word has been decoded now, so the times and the cycles taken here match the counts.
    CCycleData unfinished = m_spectrum.FinishRun(m_measInfo);
    TakeFinishedCycles();
    // The partial cycle is a stored cycle of the series like the others, so a kill after Stop must not lose it.
    if (IsMultiCycleMode() && CountCycles() < m_params.m_nCycles)
        SaveSpectrumItem(AppendCycle(std::move(unfinished)));
    if (IsMultiCycleMode())
        UpdateRecoveryArchive(true);

    m_bAcquiring = false;
    m_bStopped.Set();
    SendHint(HINT_MEAS_INFO, &m_measInfo);
    Frame().ShowMeasInfo(m_measInfo);
    Frame().EnableBar(true);
    if (m_reader.HasFailed())
        m_services.prompts.ShowMessageLater(kUsbErrorText);
}

// The reader ends first, so that the processing thread finds all there is before it ends.
void CMCADoc::JoinThreads()
{
    m_reader.Stop();
    m_hProcessThread = {};
}

} // namespace mca
