#include "desktop/MouseCursors.h"
#include "desktop/QtConversions.h"
#include "document/CommandIds.h"
#include "view/MCAView.h"

#include <QMouseEvent>

#include <cstdlib>

namespace mca {
namespace {

constexpr int kGrabDistance = 3; // pixels beside the cursor line
constexpr int kEdgeZone = 64;    // pixels inside the plot, where the cursor makes the window scroll

} // namespace

void CMCAView::ResetCursor()
{
    m_cursor.m_nPos = 0;
    Refresh();
}

void CMCAView::RescaleCursor(double ratio)
{
    m_cursor.Rescale(ratio);
    Refresh();
}

void CMCAView::StepCursor(int step)
{
    FollowDocument();
    const int channel = m_cursor.m_nPos + step;
    if (channel < 0 || channel >= GetDocument().m_spectrum.GetChannels())
        return;

    m_cursor.m_nPos = channel;
    setFocus();
    EnsureCursorVisible();
    Refresh();
}

void CMCAView::EnsureCursorVisible()
{
    const CRect plot = GetPlotRect();
    if (GetTrackingX() > plot.right - kEdgeZone)
        ScrollStep(true);
    else if (GetTrackingX() < plot.left + kEdgeZone)
        ScrollStep(false);
}

int CMCAView::GetTrackingX() const
{
    const auto first = static_cast<float>(m_horizontal.GetFirstChannel());
    return m_cursor.CursorX(first, m_horizontal.GetXScale(), GetPlotRect());
}

bool CMCAView::IsNearCursor(int x) const
{
    return std::abs(x - m_cursor.CursorX(GetMarkerOrigin(), m_horizontal.GetXScale(), GetPlotRect())) <= kGrabDistance;
}

void CMCAView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;

    const CPoint point = ToPoint(event->pos());
    const CRect plot = GetPlotRect();
    m_bDragging = IsNearCursor(point.x);
    // The second press of a double click would put both marks on one channel.
    if (!m_bDragging && plot.Contains(point) && event->type() != QEvent::MouseButtonDblClick) {
        m_cursor.m_nPos2 = m_cursor.m_nPos;
        m_cursor.m_bShowSecond = true;
        m_cursor.m_nPos = m_horizontal.ChannelAt(point.x - plot.left);
    }
    Refresh();
}

void CMCAView::mouseMoveEvent(QMouseEvent* event)
{
    const CPoint point = ToPoint(event->pos());
    if (m_bDragging)
        return DragTo(point);

    const bool nearLine = GetPaintBox().Contains(point) && IsNearCursor(point.x);
    if (std::exchange(m_bNearCursor, nearLine) != nearLine)
        setCursor(nearLine ? MakeLineCursor(devicePixelRatio()) : QCursor());
}

void CMCAView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndDrag();
}

// A menu or a message that opens during a drag takes the button's release with it.
void CMCAView::leaveEvent(QEvent*)
{
    EndDrag();
}

void CMCAView::DragTo(CPoint point)
{
    const CRect plot = GetPlotRect();
    CRect dragArea = plot;
    dragArea.right += ToPixels(m_horizontal.GetXScale() / 2);
    if (!dragArea.Contains(point)) {
        EndDrag();
        return;
    }

    std::optional<ViewTimer> towardEdge;
    if (point.x > plot.right - kEdgeZone) {
        if (point.x >= GetTrackingX())
            towardEdge = ViewTimer::ScrollRight;
    } else if (point.x < plot.left + kEdgeZone && point.x <= GetTrackingX()) {
        towardEdge = ViewTimer::ScrollLeft;
    }
    SetAutoScrollTimer(towardEdge);

    m_cursor.m_nPos = m_horizontal.ChannelAt(point.x - plot.left);
    Refresh();
}

void CMCAView::EndDrag()
{
    SetAutoScrollTimer(std::nullopt);
    if (std::exchange(m_bDragging, false))
        Refresh();
}

void CMCAView::SetAutoScrollTimer(std::optional<ViewTimer> timer)
{
    if (std::exchange(m_nAutoScrollTimer, timer) == timer)
        return;

    if (timer) {
        m_nAutoScrollRepeat = 0;
        m_autoScrollTimer.start();
    } else {
        m_autoScrollTimer.stop();
    }
}

// Touch pads and fine wheels send parts of a notch.
void CMCAView::wheelEvent(QWheelEvent* event)
{
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    m_nWheelAngle += event->angleDelta().y();
    while (std::abs(m_nWheelAngle) >= kNotch) {
        const bool in = m_nWheelAngle > 0;
        m_nWheelAngle -= in ? kNotch : -kNotch;
        if (event->modifiers() & Qt::ControlModifier)
            GetDocument().Commands().Execute(in ? ID_ZOOM_HORIZONTAL_PLUS : ID_ZOOM_HORIZONTAL_MINUS);
        else
            SendVerticalZoom(in);
    }
}

void CMCAView::keyPressEvent(QKeyEvent* event)
{
    if (m_vertical.IsLogScale())
        return event->ignore();

    FollowDocument();
    switch (event->key()) {
    case Qt::Key_Down:
        return OnZoomVerticalMinus();
    case Qt::Key_Up:
        return OnZoomVerticalPlus();
    case Qt::Key_A:
        return RestartAutoZoom();
    default:
        return event->ignore();
    }
}

void CMCAView::contextMenuEvent(QContextMenuEvent* event)
{
    GetDocument().Frame().ShowViewMenu(ToPoint(event->globalPos()));
}

} // namespace mca
