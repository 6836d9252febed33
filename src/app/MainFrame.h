/*
 * Declares the main window, which is both a Qt widget and the document's route to the user
 * interface. Calls run both ways: the document uses the overrides, many of which pass straight on
 * to the control bar or a view, while the window's handlers call the document and its command map.
 * The child widgets are members, so they live exactly as long as the frame.
 */
#pragma once

#include "app/CommandUI.h"
#include "document/MCADoc.h"
#include "ui/BottomView.h"
#include "ui/HWControlDialogBar.h"
#include "view/MCAView.h"

#include <QMainWindow>

namespace mca {

// The main window: menus, toolbar, control bar, spectrum view and bottom panel. It is the document's frame from its
// construction on, and must be destroyed before the document. Closing only hides it.
class CMainFrame final : public QMainWindow, public CFrameRoute
{
public:
    explicit CMainFrame(CMCADoc& doc);

    CMCAView& GetMainView() { return m_mainView; }

    void UpdateTitle() override;
    void AddToRecentFileList(const Path& path) override { m_recentFiles.Add(path); }
    void SetFullscreen(bool on) override;
    void ShowViewMenu(CPoint screenPoint) override;
    void SetPrinting(bool on) override;

    void SetBarParams(const CHWControlParams& params) override { m_wndHWControlBar.SetParams(params); }
    bool GetBarParams(CHWControlParams& params) override { return m_wndHWControlBar.GetParams(params); }
    bool IsBarModified() const override { return m_wndHWControlBar.IsModified(); }
    void EnableBar(bool on) override;

    void ShowMeasInfo(const CMeasInfo& info) override;
    void LockROISelection(bool locked) override { m_bottomView.LockROISelection(locked); }

    void ResetCursor() override { m_mainView.ResetCursor(); }
    void RescaleCursor(double ratio) override { m_mainView.RescaleCursor(ratio); }
    void RestartAutoZoom() override { m_mainView.RestartAutoZoom(); }

    std::optional<CCalibrationInfo> RunCalibrateDialog(CSpectrum& spectrum) override;
    std::optional<CHardwareSetup> RunHardwareSetupDialog(const CHardwareSetup& setup, bool editable) override;
    std::optional<CManipulation> RunAddSpectrumDialog() override;
    void RunSimulationDialog() override;

protected:
    // Hides the window only if the document agrees and no modal dialog is open.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateClientArea();
    void BindCommands();
    void RestoreState();
    void StoreState();
    void UpdateBottomView();

    bool IsToolBarShown() const;
    void OnViewToolbar();
    void OnOpenRecentFile(int index);
    void OnHelp();
    // False during an acquisition and beneath a modal dialog.
    bool CanOpenFiles() const;

    CMCADoc& m_doc;
    // Declared before m_recentFiles, which is initialised from it.
    CProfile& m_profile;
    CRecentFileList m_recentFiles;
    CHWControlDialogBar m_wndHWControlBar;
    CMCAView m_mainView;
    CBottomView m_bottomView;
    // Stays after m_recentFiles, to which it keeps a reference, and so is destroyed before it.
    CCommandUI m_commandUI;
    // Together with the view's fullscreen state, this decides whether the bottom panel is shown.
    bool m_bPrinting = false;
};

} // namespace mca
