#pragma once

#include "platform/Geometry.h"
#include "plot/SmallSpectrumDrawParams.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace mca {

// The child windows of the spectrum view, which owns them: the scroll bars and buttons along its right and bottom
// edges, and the dead-time warning. None of them takes the focus.
struct CViewControls
{
    // The thickness of a scroll bar, and the side of a button.
    static constexpr int kStrip = 16;

    explicit CViewControls(QWidget& view);

    void Place(const CRect& client, const CRect& plot) const;

    QScrollBar* m_wndHorzScrollBar;
    QScrollBar* m_wndVertScrollBar;
    QPushButton* m_btnHorzPlus;
    QPushButton* m_btnHorzMinus;
    QPushButton* m_btnVertPlus;
    QPushButton* m_btnVertMinus;
    QPushButton* m_btnFullscreen;
    QLabel* m_wndDeadTimeWarning;
};

// Emits no signal. A bar with nothing to scroll is disabled.
void ShowScrollInfo(QScrollBar& bar, const CScrollInfo& info, int lineStep);

} // namespace mca
