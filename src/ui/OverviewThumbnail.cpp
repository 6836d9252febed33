/*
 * Paints the overview and turns drags of its rectangle into scroll requests. A drag never changes
 * m_overview: DragTo sends a changed copy to the document's views, and the rectangle moves only
 * once SetOverviewParams brings new parameters. Hovering and dragging are tracked apart, so the
 * highlight outlasts a pointer that leaves in mid-drag.
 */
#include "ui/OverviewThumbnail.h"

#include "desktop/MouseCursors.h"
#include "desktop/PainterDC.h"
#include "desktop/QtConversions.h"
#include "document/Hints.h"
#include "document/MCADoc.h"
#include "ui/OverviewDrawing.h"

#include <QMouseEvent>
#include <QPainter>

namespace mca {
namespace {

// The curve is black, so these stay light in a dark theme too.
constexpr ColorRef kOutsideColor = 0xDCDCDC;
constexpr ColorRef kWindowColor = kWhite;

// Clamping lets a drag run past the edges, and a widget without extent yields 0.
double FractionOf(int position, int length)
{
    return length > 0 ? std::clamp(static_cast<double>(position) / length, 0.0, 1.0) : 0.0;
}

} // namespace

COverviewThumbnail::COverviewThumbnail(CMCADoc& doc) : m_doc(doc)
{
    // Without tracking, moves with no button held would not arrive and the hover would not show.
    setMouseTracking(true);
    // paintEvent fills the whole area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void COverviewThumbnail::SetOverviewParams(const CSmallSpectrumDrawParams& params)
{
    m_overview = params;
    update();
}

void COverviewThumbnail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CPainterDC dc(painter);
    const CRect area = ToRect(rect());
    const CRect window = VisibleWindow();
    dc.FillRect(area, kOutsideColor);
    dc.FillRect(window, kWindowColor);
    if (m_bHover)
        dc.Outline({window.left, window.top, window.right - 1, window.bottom - 1}, {});
    // The curve is drawn last, so that the fills do not cover it.
    GetOverviewDrawParams(m_doc, m_overview.m_bLogScale, area)
        .DrawOverviewSpectrumOrScaler(m_doc.m_spectrum, m_doc.m_scaler, m_doc.m_bShowLiveScaler, dc);
}

void COverviewThumbnail::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const CRect window = VisibleWindow();
    // The rectangle may have moved under a resting mouse since the last move event, so the hit is
    // tested anew.
    SetHover(window.Contains(ToPoint(event->pos())));
    m_bDragging = m_bHover;
    // Keeps the grabbed spot under the mouse: with the left edge at 40 and a press at 55 the
    // offset is -15, and a move to 65 asks for a left edge at 50.
    m_sizeDragOffset = QPoint(window.left, window.top) - event->pos();
}

void COverviewThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    // A message box can take the button's release away.
    m_bDragging = m_bDragging && event->buttons().testFlag(Qt::LeftButton);
    if (m_bDragging)
        DragTo(event->pos() + m_sizeDragOffset);
    else
        SetHover(VisibleWindow().Contains(ToPoint(event->pos())));
}

void COverviewThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

void COverviewThumbnail::leaveEvent(QEvent*)
{
    if (!m_bDragging)
        SetHover(false);
}

CRect COverviewThumbnail::VisibleWindow() const
{
    return GetVisibleWindowRect(m_overview, ToRect(rect()));
}

void COverviewThumbnail::SetHover(bool hover)
{
    // The cursor is drawn anew only when the state changes, not on each mouse move.
    if (std::exchange(m_bHover, hover) == hover)
        return;
    setCursor(hover ? MakeMoveCursor(devicePixelRatio()) : QCursor());
    update();
}

void COverviewThumbnail::DragTo(QPoint point)
{
    CSmallSpectrumDrawParams wanted = m_overview;
    wanted.SetScrollFractions(FractionOf(point.x(), width()), FractionOf(point.y(), height()));
    // The hint points to a local copy, so a receiver must not keep the pointer.
    m_doc.UpdateAllViews(nullptr, HINT_OVERVIEW_SCROLL, &wanted);
}

} // namespace mca
