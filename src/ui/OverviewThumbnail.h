#pragma once

#include "platform/Geometry.h"
#include "plot/SmallSpectrumDrawParams.h"

#include <QWidget>

namespace mca {

class CMCADoc;

// The whole spectrum in small, over a rectangle that marks what the spectrum view shows. Dragging the rectangle asks
// the view to scroll; the rectangle follows when the view reports its new state.
class COverviewThumbnail final : public QWidget
{
public:
    explicit COverviewThumbnail(CMCADoc& doc);

    void SetOverviewParams(const CSmallSpectrumDrawParams& params);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CRect VisibleWindow() const;
    void SetHover(bool hover);
    void DragTo(QPoint point);

    CMCADoc& m_doc;
    CSmallSpectrumDrawParams m_overview;
    bool m_bHover = false;
    bool m_bDragging = false;
    QPoint m_sizeDragOffset; // from the mouse to the rectangle's top left corner
};

} // namespace mca
