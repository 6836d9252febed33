/*
 * Ties the zoom and scroll commands, buttons and scroll bars of the view to its two axis models,
 * m_horizontal and m_vertical. A click runs a command in most cases, and the command's handler
 * changes one axis and then refreshes the view. The bars skip the command map and scroll an axis
 * directly. UpdateControls goes the other way and loads the state of the axes into the widgets.
 * Code that depends on the document's present data calls FollowDocument before it touches an axis.
 */
#include "document/CommandIds.h"
#include "document/DisplayProfile.h"
#include "view/MCAView.h"

namespace mca {

void CMCAView::BindCommands()
{
    CCommandMap& commands = GetDocument().Commands();
    // A rule is asked right before its command runs, which therefore finds the model up to date as well.
    const auto rule = [this](auto enabled) {
        return [this, enabled] {
            FollowDocument();
            return CCommandState{.enabled = enabled()};
        };
    };
    // Asking about a vertical command also brings the buttons and bars up to date, as the answer
    // may follow a change in the data. The returned rule holds copies and this, so nothing in it
    // refers to the locals of BindCommands.
    const auto verticalRule = [&](auto enabled) {
        return rule([this, enabled] {
            UpdateVerticalButtons();
            UpdateControls();
            return enabled();
        });
    };

    commands.Bind(
        ID_ZOOM_HORIZONTAL_MINUS, [this] { OnZoomHorizontalMinus(); },
        rule([this] { return m_horizontal.CanZoomOut(); }));
    commands.Bind(
        ID_ZOOM_HORIZONTAL_PLUS, [this] { OnZoomHorizontalPlus(); }, rule([this] { return m_horizontal.CanZoomIn(); }));
    // This stays enabled on a linear scale even when the range already reaches the top, because
    // ZoomOut must still run to leave autozoom on.
    commands.Bind(
        ID_ZOOM_VERTICAL_MINUS, [this] { OnZoomVerticalMinus(); },
        verticalRule([this] { return !m_vertical.IsLogScale(); }));
    commands.Bind(
        ID_ZOOM_VERTICAL_PLUS, [this] { OnZoomVerticalPlus(); },
        verticalRule([this] { return m_vertical.HasDataToZoomInto(); }));
    // The handler only asks the frame for the opposite state and does not change m_bFullscreen
    // itself.
    commands.Bind(
        ID_ZOOM_FULLSCREEN, [this] { GetDocument().Frame().SetFullscreen(!m_bFullscreen); },
        [this] { return CCommandState{.checked = m_bFullscreen}; });
    commands.Bind(
        ID_ZOOM_AUTOZOOM, [this] { OnAutozoomVertically(); },
        [this] { return CCommandState{.checked = IsAutoVerZoom()}; });
}

void CMCAView::ConnectControls()
{
    CCommandMap& commands = GetDocument().Commands();
    // The actions keep a reference to the document's command map, so that map must live as long as
    // these connections can fire.
    const auto onClick = [this](QPushButton* button, auto action) {
        connect(button, &QPushButton::clicked, this, action);
    };

    onClick(m_controls.m_btnHorzPlus, [&commands] { commands.Execute(ID_ZOOM_HORIZONTAL_PLUS); });
    onClick(m_controls.m_btnHorzMinus, [&commands] { commands.Execute(ID_ZOOM_HORIZONTAL_MINUS); });
    // The vertical buttons need the autozoom flag set before the command runs, so they do not
    // execute it directly.
    onClick(m_controls.m_btnVertPlus, [this] { SendVerticalZoom(true); });
    onClick(m_controls.m_btnVertMinus, [this] { SendVerticalZoom(false); });
    onClick(m_controls.m_btnFullscreen, [&commands] { commands.Execute(ID_ZOOM_FULLSCREEN); });
    connect(m_controls.m_wndHorzScrollBar, &QScrollBar::valueChanged, this, &CMCAView::ScrollToChannel);
    connect(m_controls.m_wndVertScrollBar, &QScrollBar::valueChanged, this, &CMCAView::ScrollToPosition);
}

void CMCAView::UpdateControls()
{
    // ShowScrollInfo blocks the bars' signals, so this does not come back through ScrollToChannel
    // or ScrollToPosition.
    ShowScrollInfo(*m_controls.m_wndHorzScrollBar, m_horizontal.GetScrollInfo(), m_horizontal.GetLineStep());
    ShowScrollInfo(*m_controls.m_wndVertScrollBar, m_vertical.GetScrollInfo(), 1);
    m_controls.m_btnHorzPlus->setEnabled(m_horizontal.CanZoomIn());
    m_controls.m_btnHorzMinus->setEnabled(m_horizontal.CanZoomOut());
    m_controls.m_btnVertPlus->setEnabled(m_vertical.IsZoomInButtonEnabled());
    m_controls.m_btnVertMinus->setEnabled(m_vertical.IsZoomOutButtonEnabled());
}

void CMCAView::UpdateVerticalButtons()
{
    m_vertical.UpdateVerticalButtons(GetDocument().IsAcquiring());
}

// The view takes the focus, so that its keys go on from there.
void CMCAView::ShowZoom()
{
    Refresh();
    setFocus();
}

void CMCAView::OnZoomHorizontalMinus()
{
    m_horizontal.ZoomOut(m_cursor.m_nPos);
    ShowZoom();
}

void CMCAView::OnZoomHorizontalPlus()
{
    m_horizontal.ZoomIn(m_cursor.m_nPos);
    ShowZoom();
}

void CMCAView::OnZoomVerticalMinus()
{
    m_vertical.ZoomOut();
    ShowZoom();
}

void CMCAView::OnZoomVerticalPlus()
{
    m_vertical.ZoomIn();
    ShowZoom();
}

// For the buttons and the wheel: zooming out when all the data show already switches autozoom on.
void CMCAView::SendVerticalZoom(bool in)
{
    // The flag must be set before Execute. ZoomOut clears it again if it finds room to widen, and
    // otherwise the true set here remains. Setting it directly also avoids the profile write and
    // the fresh autozoom of SetAutoZoom.
    m_vertical.m_bAutoVerZoom = !in;
    GetDocument().Commands().Execute(in ? ID_ZOOM_VERTICAL_PLUS : ID_ZOOM_VERTICAL_MINUS);
}

void CMCAView::OnAutozoomVertically()
{
    if (!m_vertical.IsLogScale())
        SetAutoZoom(!IsAutoVerZoom());
}

void CMCAView::SetAutoZoom(bool on)
{
    m_vertical.m_bAutoVerZoom = on;
    GetDocument().Services().profile.WriteInt(kAutoVerZoomKey, on);
    AutoZoomAfresh();
}

// The document is followed first, so that the range is worked out from its present data. The view
// takes the focus only if autozoom has really set the range.
void CMCAView::AutoZoomAfresh()
{
    FollowDocument();
    if (m_vertical.AutoZoomAfresh())
        ShowZoom();
    else
        Refresh();
}

void CMCAView::SetLogScale(bool on)
{
    m_vertical.SetLogScale(on);
    AutoZoomAfresh();
}

void CMCAView::ResetZoom(bool horizontal)
{
    FollowDocument();
    if (horizontal)
        m_horizontal.ShowAll();
    // Reset forgets the step that the data needed, which lets the autozoom restarted below set the
    // range again. On the logarithmic scale there is no range to find, so a refresh is enough.
    m_vertical.Reset();
    if (m_vertical.IsLogScale())
        Refresh();
    else
        RestartAutoZoom();
}

// A cursor that is being dragged moves with the window.
void CMCAView::ScrollToChannel(int firstChannel)
{
    const int before = m_horizontal.GetFirstChannel();
    m_horizontal.ScrollTo(firstChannel);
    // The cursor moves by the distance the window really moved, not by the one asked for. If the
    // first channel goes from 100 to 140, a dragged cursor at 120 goes to 160 and keeps its place
    // on the screen.
    if (m_bDragging)
        m_cursor.m_nPos += m_horizontal.GetFirstChannel() - before;
    Refresh();
}

void CMCAView::ScrollToPosition(int verticalPosition)
{
    m_vertical.ScrollTo(verticalPosition);
    UpdateVerticalButtons();
    Refresh();
}

void CMCAView::ScrollStep(bool toRight)
{
    const int step = m_horizontal.GetAutoScrollStep(toRight, m_nAutoScrollRepeat, m_cursor.m_nPos);
    ScrollToChannel(m_horizontal.GetFirstChannel() + step);
}

CSmallSpectrumDrawParams CMCAView::GetSmallDrawParams() const
{
    return {m_horizontal.GetScrollInfo(), m_vertical.GetScrollInfo(), m_vertical.IsLogScale()};
}

// Only the two positions are taken over; the page sizes and the scale in params are not applied.
void CMCAView::ApplySmallDrawParams(const CSmallSpectrumDrawParams& params)
{
    ScrollToChannel(params.m_siHorz.nPos);
    ScrollToPosition(params.m_siVert.nPos);
}

} // namespace mca
