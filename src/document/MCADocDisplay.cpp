/*
 * Keeps the way the data are drawn in step with the measuring mode, and handles scale, calibration
 * and ROI deletion. A change of draw mode goes through SetDrawMode, which updates m_drawParams,
 * sends the hint and stores the choice in the profile.
 */
#include "document/DisplayProfile.h"
#include "document/Hints.h"
#include "document/MCADoc.h"

namespace mca {

void CMCADoc::SyncDrawModeWithMode()
{
    if (Frame().IsBarModified())
        TakeBarParams();
}

// Returns whether the bar has accepted all its values.
bool CMCADoc::TakeBarParams()
{
    const bool newChoices = Frame().IsBarModified();
    const bool accepted = Frame().GetBarParams(m_params);
    if (newChoices) {
        // GetBarParams has just changed m_params, so the style follows the new mode, even if the
        // bar has refused some of its values.
        if (IsScalerMode() && !IsScalerStyle())
            OnDrawScaler();
        LeaveScalerStyleOutsideScalerMode();
    }
    return accepted;
}

int CMCADoc::GetDataMaximum() const
{
    return IsScalerStyle() ? m_scaler.Maximum(m_bShowLiveScaler) : m_spectrum.GetMaxCount();
}

DrawMode CMCADoc::ReadDrawMode() const
{
    // The profile may hold any integer; one outside Histogram to Scaler gives way to the key's
    // fallback.
    const DrawMode mode{m_services.profile.ReadInt(kDrawModeKey)};
    return mode >= DrawMode::Histogram && mode <= DrawMode::Scaler ? mode : DrawMode{kDrawModeKey.fallback};
}

void CMCADoc::SetDrawMode(DrawMode mode)
{
    m_drawParams.m_nDrawMode = mode;
    SendHint(HINT_DRAW_PARAMS, &m_drawParams);
    m_services.profile.WriteInt(kDrawModeKey, static_cast<int>(mode));
}

void CMCADoc::EnterScalerStyle(bool corrected)
{
    // This must come before SetDrawMode, which overwrites the mode to return to.
    m_nPrevDrawMode = m_drawParams.m_nDrawMode;
    m_bShowLiveScaler = corrected;
    m_services.profile.WriteInt(kShowLiveScalerKey, corrected);
    SetDrawMode(DrawMode::Scaler);
    if (m_services.profile.ReadFlag(kAutoVerZoomKey))
        m_bAutoZoomRequest.Set();
}

void CMCADoc::LeaveScalerStyleOutsideScalerMode()
{
    // Entering the scaler style twice leaves Scaler itself as the previous mode, and Line then
    // takes its place.
    if (IsScalerStyle() && !IsScalerMode())
        SetDrawMode(m_nPrevDrawMode == DrawMode::Scaler ? DrawMode::Line : m_nPrevDrawMode);
}

void CMCADoc::OnViewLiveScaler()
{
    m_bShowLiveScaler = !m_bShowLiveScaler;
    m_services.profile.WriteInt(kShowLiveScalerKey, m_bShowLiveScaler);
    SendHint(HINT_DRAW_PARAMS, &m_drawParams);
}

void CMCADoc::SetLogScale(bool on)
{
    if (m_drawParams.m_bLogScale == on)
        return;
    m_drawParams.m_bLogScale = on;
    m_drawParams.m_nOffset = 0;
    SendHint(on ? HINT_SCALE_LOG : HINT_SCALE_LINEAR);
    m_services.profile.WriteInt(kLogScaleKey, on);
}

void CMCADoc::OnCalibrate()
{
    // ApplyCalibration calls EditSpectrum again inside this one, so EditSpectrum has to bear
    // nesting.
    EditSpectrum([this] {
        const auto calibration = Frame().RunCalibrateDialog(m_spectrum);
        if (calibration && calibration->m_bValid)
            ApplyCalibration(*calibration);
    });
    // The dialog edits the ROIs themselves, however it ends.
    SendHint(HINT_ROI_VALUES);
}

// A valid calibration is shown at once.
void CMCADoc::ApplyCalibration(const CCalibrationInfo& calibration)
{
    EditSpectrum([&] { m_spectrum.m_calibration = calibration; });
    // An invalid calibration turns the display off.
    m_spectrum.m_calibration.m_bShow = calibration.m_bValid;
    SendHint(HINT_CALIBRATION);
}

void CMCADoc::OnShowCalibration()
{
    m_spectrum.m_calibration.m_bShow = !m_spectrum.m_calibration.m_bShow;
    SendHint(HINT_CALIBRATION);
}

void CMCADoc::OnDeleteCalibration()
{
    ApplyCalibration({});
}

void CMCADoc::OnDeleteAllROIs()
{
    // The hint goes out while the ROIs still exist; after the deletion, a receiver that keeps
    // pointers to them would hold dangling ones.
    SendHint(HINT_ROIS_DELETED);
    EditSpectrum([this] { m_spectrum.DeleteAllROIs(); });
}

} // namespace mca
