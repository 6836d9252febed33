#include "document/Hints.h"
#include "document/MCADoc.h"

namespace mca {
namespace {

constexpr const char* kClearCaption = "Clear";
constexpr const char* kClearCurrentQuestion = "Do you really want to clear the current spectrum?";

} // namespace

// The stored cycles and the number of scaler bins are left to the caller.
void CMCADoc::ResetAcquisitionData()
{
    m_measInfo = {};
    m_spectrum.Reset();
    m_reader.m_stati.m_nBytes = 0;
    m_scaler.ClearValues();
    for (CROI* roi : m_spectrum.LiveROIs())
        roi->ClearBinIntegrals();
    SendHint(HINT_MEAS_INFO, &m_measInfo);
    Frame().ShowMeasInfo(m_measInfo);
}

// Outside Multi-cycle PHA the stored cycles stay, and with them their recovery files and the question before they
// are given up.
void CMCADoc::ClearMeasurement()
{
    const bool keepsCycles = !IsMultiCycleMode() && !m_items.empty();
    if (!keepsCycles)
        DeleteTemporaryFiles();
    Detach();
    ResetAcquisitionData();
    m_bSumView = false;
    if (keepsCycles)
        SetModifiedFlag();
    else
        RemoveCycles();
    SendHint(HINT_ROI_VALUES);
}

void CMCADoc::OnClearSpectrum()
{
    const char* question = IsMultiCycleMode() ? "Do you really want to clear all spectra?" : kClearCurrentQuestion;
    if (m_services.prompts.Confirm(question, kClearCaption))
        ClearMeasurement();
}

void CMCADoc::OnClearCurrentSpectrum()
{
    if (!m_services.prompts.Confirm(kClearCurrentQuestion, kClearCaption))
        return;
    if (CountCycles() == 1) {
        ClearMeasurement();
        return;
    }
    m_recoveryWriter.Cancel();
    m_temporaryFiles.Remove(m_items.at(m_nCurrentItem).m_strFileName);
    m_items.erase(m_items.begin() + m_nCurrentItem);
    // A saved series still holds the cycle.
    SetModifiedFlag();
    m_bAutoZoomRequest.Set();
    GoToSpectrum(std::max(m_nCurrentItem - 1, 0));
    // The archive of this series is written again, so that a recovery neither brings the cycle back nor misses those
    // after its gap.
    if (m_temporaryFiles.Holds(m_recoveryFile))
        UpdateRecoveryArchive(true);
}

void CMCADoc::OnHardwareSetup()
{
    if (const auto setup = Frame().RunHardwareSetupDialog(ReadHardwareSetup(), !m_bAcquiring)) {
        WriteHardwareProfile(m_services.profile, *setup);
        RenewWithHardwareProfile();
    }
}

void CMCADoc::OnRestoreDefaultHardwareSetup()
{
    if (IsModified() &&
        !m_services.prompts.Confirm(
            "Do you really want to clear the current spectrum and apply original hardware settings?", kClearCaption))
        return;
    ResetHardwareProfile(m_services.profile);
    RenewWithHardwareProfile();
}

// A new hardware setup leaves the presets alone: what the user has typed into the control bar and not yet
// confirmed is taken first, so that the bar is given it back.
void CMCADoc::RenewWithHardwareProfile()
{
    TakeBarParams();
    OnNewDocument();
}

} // namespace mca
