/*
 * Creates the child widgets of the spectrum view, places them around the plot and loads scroll
 * positions into the bars. The widgets are children of the view, so Qt deletes them with it. The
 * view calls Place with its client and plot rectangles, and ShowScrollInfo whenever an axis
 * changes, without the bars reporting back.
 */
#include "view/ViewControls.h"

namespace mca {
namespace {

constexpr QSize kSmallestWarning{190, 35};
constexpr int kWarningInset = 10; // from the plot's top right corner

template <typename Control>
Control* Identified(Control* control, int id)
{
    // The id serves as the object name, by which a widget can be found among the view's children.
    control->setObjectName(QString::number(id));
    control->setFocusPolicy(Qt::NoFocus);
    // A disabled control shows the view's mouse cursor instead of its own, so the view must see the mouse come.
    control->setCursor(Qt::ArrowCursor);
    control->setMouseTracking(true);
    return control;
}

// It lies on the plot, so it is as light as that whatever the theme.
QLabel* MakeWarning(QWidget& view)
{
    auto* label = new QLabel("WARNING: Deadtime>=99%. Check your Hardware Setup!", &view);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMargin(2);
    label->setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    // Without this the label would not paint its own background, and the plot would show through
    // the text.
    label->setAutoFillBackground(true);
    // Mouse events over the warning go on to the view beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

// Grows until each of its two sentences has a line.
QSize SizeOfWarning(const QLabel& label)
{
    const QString text = label.text().replace(". ", ".\n");
    // With the label's margin of 2 this adds 5 pixels each way to the text's size.
    const int margins = 2 * label.margin() + 1;
    return (label.fontMetrics().size(0, text) + QSize(margins, margins)).expandedTo(kSmallestWarning);
}

} // namespace

CViewControls::CViewControls(QWidget& view)
    : m_wndHorzScrollBar(Identified(new QScrollBar(Qt::Horizontal, &view), 100)),
      m_wndVertScrollBar(Identified(new QScrollBar(Qt::Vertical, &view), 101)),
      m_btnHorzPlus(Identified(new QPushButton("+", &view), 102)),
      m_btnHorzMinus(Identified(new QPushButton("-", &view), 103)),
      m_btnVertPlus(Identified(new QPushButton("+", &view), 104)),
      m_btnVertMinus(Identified(new QPushButton("-", &view), 105)),
      m_btnFullscreen(Identified(new QPushButton("F", &view), 106)),
      m_wndDeadTimeWarning(Identified(MakeWarning(view), 129))
{
    m_btnFullscreen->setCheckable(true);
}

// Positions are counted in strips from the bottom right corner. For a client area from 0,0 to
// 800,600 the buttons in the bottom row start at x 752, 768 and 784 and at y 584. The horizontal
// bar is then 752 wide, and the vertical one ends at y 552, above its two buttons.
void CViewControls::Place(const CRect& client, const CRect& plot) const
{
    const auto x = [&](int strips) { return client.right - strips * kStrip; };
    const auto y = [&](int strips) { return client.bottom - strips * kStrip; };

    m_wndHorzScrollBar->setGeometry(client.left, y(1), x(3) - client.left, kStrip);
    m_btnHorzMinus->setGeometry(x(3), y(1), kStrip, kStrip);
    m_btnHorzPlus->setGeometry(x(2), y(1), kStrip, kStrip);
    m_btnFullscreen->setGeometry(x(1), y(1), kStrip, kStrip);
    m_btnVertMinus->setGeometry(x(1), y(2), kStrip, kStrip);
    m_btnVertPlus->setGeometry(x(1), y(3), kStrip, kStrip);
    m_wndVertScrollBar->setGeometry(x(1), client.top, kStrip, y(3) - client.top);

    const QSize size = SizeOfWarning(*m_wndDeadTimeWarning);
    m_wndDeadTimeWarning->setGeometry({{plot.right - kWarningInset - size.width(), plot.top + kWarningInset}, size});
}

void ShowScrollInfo(QScrollBar& bar, const CScrollInfo& info, int lineStep)
{
    // A change of range or value would otherwise emit valueChanged, and the view would scroll its
    // model in answer to its own update.
    const QSignalBlocker blocker(bar);
    // The range is set before the value, because Qt limits a value to the range in force. The
    // upper end is the last position that Clamp allows, not nMax itself.
    bar.setRange(info.nMin, info.Clamp(info.nMax));
    bar.setPageStep(info.nPage);
    bar.setSingleStep(lineStep);
    bar.setValue(info.nPos);
    bar.setEnabled(bar.maximum() > bar.minimum());
}

} // namespace mca
