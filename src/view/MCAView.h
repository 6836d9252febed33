#pragma once

#include "document/Hints.h"
#include "document/MCADoc.h"
#include "plot/Marker.h"
#include "print/MCAPrintView.h"
#include "view/HorizontalZoom.h"
#include "view/VerticalZoom.h"
#include "view/ViewControls.h"

#include <QTimer>

#include <optional>

namespace mca {

enum class ViewTimer { Tick = 100, ScrollRight = 101, ScrollLeft = 102, PortStamp = 222 };

// The upper pane: the plot with its cursor, scroll bars and zoom buttons. Its tick is the heartbeat of the program.
class CMCAView final : public CMCAPrintView
{
public:
    // Binds the zoom commands in the document's command map, and keeps the document's port claim alive.
    CMCAView(CMCADoc& doc, QWidget* parent);

    // Starts the tick. The document knows its frame by then.
    void OnInitialUpdate();
    void OnTimer(ViewTimer timer);
    void OnUpdate(CView* sender, int hint, const CHintObject& object) override;
    void OnDraw(CDC& dc);

    const CMarker& GetCursor() const { return m_cursor; }
    void ResetCursor();
    void RescaleCursor(double ratio);

    bool IsAutoVerZoom() const { return m_vertical.m_bAutoVerZoom; }
    // Switches vertical autozoom on, in the profile too, and runs it from its lowest step.
    void RestartAutoZoom() { SetAutoZoom(true); }

    // Begins as in the profile. The setter keeps the flag and the "F" button; the frame hides the panel.
    bool IsFullscreen() const { return m_bFullscreen; }
    void SetFullscreen(bool on);

    void ShowDeadTimeWarning(bool show) { m_controls.m_wndDeadTimeWarning->setVisible(show); }

private:
    // Window, tick and hints: MCAView.cpp
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FillPrintParams(CPrintParams& params) override;
    CRect GetPaintBox() const;
    CRect GetPlotRect() const;
    float GetMarkerOrigin() const;
    void FollowDocument();
    void PublishGeometry();
    void Refresh();
    void ServeDocumentRequests();
    void OnTick();
    CBottomValues ReadCursorValues() const;
    void SendPeriodicHint(Hint hint, const CHintObject& object = {});
    void OnAddROI();

    // Zooming and scrolling: MCAViewZoom.cpp
    void BindCommands();
    void ConnectControls();
    void UpdateControls();
    void UpdateVerticalButtons();
    void ShowZoom();
    void OnZoomHorizontalMinus();
    void OnZoomHorizontalPlus();
    void OnZoomVerticalMinus();
    void OnZoomVerticalPlus();
    void SendVerticalZoom(bool in);
    void OnAutozoomVertically();
    void SetAutoZoom(bool on);
    void AutoZoomAfresh();
    void SetLogScale(bool on);
    void ResetZoom(bool horizontal);
    void ScrollToChannel(int firstChannel);
    void ScrollToPosition(int verticalPosition);
    void ScrollStep(bool toRight);
    CSmallSpectrumDrawParams GetSmallDrawParams() const;
    void ApplySmallDrawParams(const CSmallSpectrumDrawParams& params);

    // Cursor, mouse and keys: MCAViewInput.cpp
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void StepCursor(int step);
    void EnsureCursorVisible();
    int GetTrackingX() const;
    bool IsNearCursor(int x) const;
    void DragTo(CPoint point);
    void EndDrag();
    void SetAutoScrollTimer(std::optional<ViewTimer> timer);

    CViewControls m_controls{*this};
    CHorizontalZoom m_horizontal;
    CVerticalZoom m_vertical;
    CMarker m_cursor;
    bool m_bFullscreen = false;

    QTimer m_tickTimer;
    QTimer m_portStampTimer;
    bool m_bInTick = false;

    bool m_bNearCursor = false; // the mouse shows that the line can be grabbed
    bool m_bDragging = false;
    QTimer m_autoScrollTimer;
    std::optional<ViewTimer> m_nAutoScrollTimer; // what that timer stands for while it runs
    int m_nAutoScrollRepeat = 0;
    int m_nWheelAngle = 0; // short of a notch
};

} // namespace mca
