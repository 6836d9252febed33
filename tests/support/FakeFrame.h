#pragma once

#include "document/FrameRoute.h"

namespace mca {

// A frame without windows: it keeps what it is given and answers dialogs as the test has set them.
struct CFakeFrame : CFrameRoute
{
    std::vector<Path> recentFiles;
    bool fullscreen = false;
    bool printing = false;
    int viewMenus = 0;

    CHWControlParams bar;
    bool barModified = false;
    bool barRefuses = false;
    bool barEnabled = true;

    CMeasInfo status;
    bool selectionLocked = false;
    double cursor = 16;
    int autoZooms = 0;

    std::optional<CCalibrationInfo> calibration;
    std::optional<CHardwareSetup> hardwareSetup;
    CHardwareSetup offeredSetup;
    bool setupWasEditable = false;
    std::optional<CManipulation> manipulation;

    void UpdateTitle() override {}
    void AddToRecentFileList(const Path& path) override { recentFiles.push_back(path); }
    void SetFullscreen(bool on) override { fullscreen = on; }
    void ShowViewMenu(CPoint) override { ++viewMenus; }
    void SetPrinting(bool on) override { printing = on; }

    void SetBarParams(const CHWControlParams& params) override { bar = params; }
    bool GetBarParams(CHWControlParams& params) override
    {
        barModified = false;
        params.CopyAcquisitionFields(bar);
        return !barRefuses;
    }
    bool IsBarModified() const override { return barModified; }
    void EnableBar(bool on) override { barEnabled = on; }

    void ShowMeasInfo(const CMeasInfo& info) override { status = info; }
    void LockROISelection(bool locked) override { selectionLocked = locked; }

    void ResetCursor() override { cursor = 0; }
    void RescaleCursor(double ratio) override { cursor *= ratio; }
    void RestartAutoZoom() override { ++autoZooms; }

    std::optional<CCalibrationInfo> RunCalibrateDialog(CSpectrum&) override { return calibration; }
    std::optional<CHardwareSetup> RunHardwareSetupDialog(const CHardwareSetup& setup, bool editable) override
    {
        offeredSetup = setup;
        setupWasEditable = editable;
        return hardwareSetup;
    }
    std::optional<CManipulation> RunAddSpectrumDialog() override { return manipulation; }
    void RunSimulationDialog() override {}
};

} // namespace mca
