#pragma once

#include "document/Manipulation.h"
#include "platform/Files.h"
#include "platform/Geometry.h"
#include "spectrum/HWControlProfile.h"
#include "spectrum/Spectrum.h"

#include <optional>

namespace mca {

// The way up to the main frame, for what an update hint cannot carry. The document, the views, the panels and
// printing reach one another through it without knowing each other.
class CFrameRoute
{
public:
    virtual ~CFrameRoute() = default;

    // The window
    virtual void UpdateTitle() = 0;
    virtual void AddToRecentFileList(const Path& path) = 0;
    virtual void SetFullscreen(bool on) = 0;
    virtual void ShowViewMenu(CPoint screenPoint) = 0;
    // The bottom panel is hidden for as long as a print job has its page.
    virtual void SetPrinting(bool on) = 0;

    // The control bar
    virtual void SetBarParams(const CHWControlParams& params) = 0;
    // Copies the acquisition fields, refused or not, and returns whether all were accepted.
    virtual bool GetBarParams(CHWControlParams& params) = 0;
    virtual bool IsBarModified() const = 0;
    virtual void EnableBar(bool on) = 0;

    // The bottom panel; the status also sets the spectrum view's dead-time warning
    virtual void ShowMeasInfo(const CMeasInfo& info) = 0;
    virtual void LockROISelection(bool locked) = 0;

    // The spectrum view
    virtual void ResetCursor() = 0;
    // The spectrum's channel count has just changed by this ratio.
    virtual void RescaleCursor(double ratio) = 0;
    // Switches vertical autozoom on, in the profile too, and runs it from its lowest step.
    virtual void RestartAutoZoom() = 0;

    // Modal dialogs; Cancel gives nothing
    virtual std::optional<CCalibrationInfo> RunCalibrateDialog(CSpectrum& spectrum) = 0;
    virtual std::optional<CHardwareSetup> RunHardwareSetupDialog(const CHardwareSetup& setup, bool editable) = 0;
    virtual std::optional<CManipulation> RunAddSpectrumDialog() = 0;
    virtual void RunSimulationDialog() = 0;
};

} // namespace mca
