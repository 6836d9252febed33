/*
 * Assembles the main window from the control bar, the spectrum view and the bottom panel, and
 * binds the window's own commands into the document's command map. The document calls back through
 * the frame interface to show values or run dialogs. Recent files and dropped files both end in
 * the document's OpenDocumentFile. The layout is read from the profile on construction and written
 * back on closing, with some settings also saved as they change.
 */
#include "app/MainFrame.h"

#include "app/WindowPlacement.h"
#include "desktop/QtConversions.h"
#include "document/CommandIds.h"
#include "document/DisplayProfile.h"
#include "ui/AboutDlg.h"
#include "ui/AddPhaSpectrumDlg.h"
#include "ui/CalibrateDlg.h"
#include "ui/HWSetupDlg.h"
#include "ui/SimulationThreadDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace mca {
namespace {

constexpr CProfileKey kToolbarKey{"ShowParams", "Toolbar", 1};
constexpr double kDeadTimeWarningRatio = 0.99;

// The primary screen comes first.
QList<QRect> ScreenAreas()
{
    // The available geometry leaves out panels and docks, so a window placed within it is not
    // covered by them.
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

std::vector<Path> FilesOf(const QDropEvent& event)
{
    std::vector<Path> files;
    // Links to anything but local files are left out, so a drag that holds only such links yields
    // an empty list and is not accepted.
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            files.push_back(ToPath(url.toLocalFile()));
    }
    return files;
}

// A file manager that proposed to move the files would delete them afterwards.
void AcceptAsCopy(QDropEvent& event)
{
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

} // namespace

// The command interface is built before the commands are bound. That works because its constructor
// asks for no states; it does so once events arrive.
CMainFrame::CMainFrame(CMCADoc& doc)
    : m_doc(doc),
      m_profile(doc.Services().profile),
      m_recentFiles(m_profile),
      m_wndHWControlBar(doc, this),
      m_mainView(doc, this),
      m_bottomView(doc, this),
      m_commandUI(*this, doc.Commands(), m_recentFiles)
{
    // From here on the document can reach the frame, whose members all exist by now.
    m_doc.SetFrame(*this);
    CreateClientArea();
    BindCommands();
    RestoreState();
    UpdateTitle();
    setAcceptDrops(true);
}

void CMainFrame::CreateClientArea()
{
    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The layout makes these members children of the central widget. They are destroyed before the
    // QMainWindow base deletes its children, and each leaves its parent as it goes, so none is
    // deleted twice.
    layout->addWidget(&m_wndHWControlBar);
    layout->addWidget(&m_mainView, 1);
    layout->addWidget(&m_bottomView);
    m_mainView.setFocus();
}

void CMainFrame::BindCommands()
{
    CCommandMap& commands = m_doc.Commands();
    for (int i = 0; i < CRecentFileList::kCapacity; ++i) {
        // The index is captured by value, as each command needs its own. Opening is disabled
        // during an acquisition.
        commands.Bind(
            ID_FILE_MRU_FIRST + i, [this, i] { OnOpenRecentFile(i); },
            [this] { return CCommandState{.enabled = !m_doc.IsAcquiring()}; });
    }
    commands.Bind(ID_FILE_PRINT_SETUP, [this] { m_mainView.OnFilePrintSetup(); });
    commands.Bind(ID_APP_EXIT, [this] { close(); });
    commands.Bind(
        ID_VIEW_TOOLBAR, [this] { OnViewToolbar(); }, [this] { return CCommandState{.checked = IsToolBarShown()}; });
    for (const int id : {ID_HELP_TOPICS, ID_HELP, ID_CONTEXT_HELP, ID_DEFAULT_HELP})
        commands.Bind(id, [this] { OnHelp(); });
    commands.Bind(ID_APP_ABOUT, [this] { CAboutDlg(this).exec(); });
}

void CMainFrame::RestoreState()
{
    setMinimumSize(kMinimumFrameSize);
    setGeometry(PlaceWindow(ReadWindowPlacement(m_profile), ScreenAreas()));
    m_commandUI.GetToolBar().setVisible(m_profile.ReadFlag(kToolbarKey));
    UpdateBottomView();
}

void CMainFrame::StoreState()
{
    // The normal geometry is stored even for a maximised window, so that it has a size to return
    // to. A window that is minimised is not recorded as maximised.
    WriteWindowPlacement(m_profile, ToRect(normalGeometry()), isMaximized() && !isMinimized());
    m_profile.WriteInt(kToolbarKey, IsToolBarShown());
    m_profile.WriteInt(kFullscreenKey, m_mainView.IsFullscreen());
    m_profile.WriteInt(kAutoVerZoomKey, m_mainView.IsAutoVerZoom());
}

void CMainFrame::UpdateBottomView()
{
    // Both conditions are tested together, so the end of printing does not bring the panel back in
    // fullscreen mode.
    m_bottomView.setVisible(!m_mainView.IsFullscreen() && !m_bPrinting);
}

void CMainFrame::UpdateTitle()
{
    // Qt takes a single "[*]" for the place of a modified mark.
    setWindowTitle(QString::fromStdString(m_doc.GetTitle() + " - " + kApplicationName).replace("[*]", "[*][*]"));
}

void CMainFrame::SetFullscreen(bool on)
{
    m_mainView.SetFullscreen(on);
    m_profile.WriteInt(kFullscreenKey, on);
    UpdateBottomView();
}

void CMainFrame::ShowViewMenu(CPoint screenPoint)
{
    QMenu& menu = m_commandUI.GetMenu(Menu::View);
    // Moves the menu left by its own width, so that its right edge meets the point: at x = 500 a
    // menu 180 wide starts at 320.
    menu.popup({screenPoint.x - menu.sizeHint().width(), screenPoint.y});
}

void CMainFrame::SetPrinting(bool on)
{
    m_bPrinting = on;
    UpdateBottomView();
}

void CMainFrame::EnableBar(bool on)
{
    // Left to Qt, the keys of a disabled field would go to whichever button comes next.
    const bool losesFocus = !on && m_wndHWControlBar.isAncestorOf(focusWidget());
    m_wndHWControlBar.EnableControls(on);
    if (losesFocus)
        m_mainView.setFocus();
}

void CMainFrame::ShowMeasInfo(const CMeasInfo& info)
{
    m_bottomView.ShowMeasInfo(info);
    // A ratio of exactly 0.99 already warns. While the view is not visible, the warning is
    // switched off.
    m_mainView.ShowDeadTimeWarning(m_mainView.isVisible() && info.m_dDeadTimeRatio >= kDeadTimeWarningRatio);
}

std::optional<CCalibrationInfo> CMainFrame::RunCalibrateDialog(CSpectrum& spectrum)
{
    CCalibrateDlg dialog(m_doc.Services().prompts, spectrum, this);
    // The result is taken out while the dialog still exists. A cancelled dialog gives nullopt,
    // which the caller can tell from any calibration.
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetCalibration()) : std::nullopt;
}

std::optional<CHardwareSetup> CMainFrame::RunHardwareSetupDialog(const CHardwareSetup& setup, bool editable)
{
    CHWSetupDlg dialog(m_doc.Services().prompts, setup, editable, m_doc.IsModified(), this);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetSetup()) : std::nullopt;
}

std::optional<CManipulation> CMainFrame::RunAddSpectrumDialog()
{
    AddPhaSpectrumDlg dialog(m_doc.Services(), this);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetManipulation()) : std::nullopt;
}

void CMainFrame::RunSimulationDialog()
{
    CSimulationThreadDlg(m_doc, this).exec();
}

bool CMainFrame::IsToolBarShown() const
{
    // isHidden tells whether the toolbar itself was hidden. isVisible would also be false while
    // the window around it is not shown, and the wrong setting would be stored.
    return !m_commandUI.GetToolBar().isHidden();
}

void CMainFrame::OnViewToolbar()
{
    // Saved at once, so the choice also survives an end without a close event.
    m_commandUI.GetToolBar().setVisible(!IsToolBarShown());
    m_profile.WriteInt(kToolbarKey, IsToolBarShown());
}

void CMainFrame::OnOpenRecentFile(int index)
{
    const Path file = m_commandUI.GetRecentFile(index);
    // The entry goes only if opening failed and the file no longer exists. One that exists but
    // could not be opened stays in the list.
    if (!m_doc.OpenDocumentFile(file) && !QFileInfo::exists(ToQString(file)))
        m_recentFiles.Remove(file);
}

void CMainFrame::OnHelp()
{
    const QString file = QCoreApplication::applicationDirPath() + "/mca.html";
    if (!QFileInfo::exists(file) || !QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        m_doc.Services().prompts.ShowMessage("Failed to launch help.");
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Beneath a dialog some command is only half done.
    event->ignore();
    // The event is already refused here, so returning keeps the window open.
    if (QApplication::activeModalWidget())
        return;
    // Stored before the question about unsaved changes, so the layout is kept even if the user
    // then cancels the closing.
    StoreState();
    event->setAccepted(m_doc.SaveModified());
}

bool CMainFrame::CanOpenFiles() const
{
    return !m_doc.IsAcquiring() && !QApplication::activeModalWidget();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop for a drag that was not accepted on entering, so this also decides
    // whether dropEvent is reached.
    if (CanOpenFiles() && !FilesOf(*event).empty())
        AcceptAsCopy(*event);
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    AcceptAsCopy(*event);
    // Opening may ask questions, and the other program waits until this handler returns.
    QTimer::singleShot(0, this, [this, files = FilesOf(*event)] {
        // Asked again, because an acquisition or a dialog may have started since the drag came in.
        // The list of files was captured by value, as the event is gone by now.
        if (!CanOpenFiles())
            return;
        for (const Path& file : files)
            m_doc.OpenDocumentFile(file);
    });
}

} // namespace mca
