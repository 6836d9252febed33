#include "view/MCAView.h"

#include "desktop/PainterDC.h"
#include "desktop/QtConversions.h"
#include "document/DisplayProfile.h"
#include "plot/SpectrumFrame.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace mca {
namespace {

using namespace std::chrono_literals;

constexpr auto kTickPeriod = 200ms;
constexpr auto kAutoScrollPeriod = 100ms;

// Between the paint box and the plot.
constexpr QMargins kMargins{64, 8, 8, 32};

} // namespace

CMCAView::CMCAView(CMCADoc& doc, QWidget* parent) : CMCAPrintView(doc, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    m_vertical.m_bAutoVerZoom = doc.Services().profile.ReadFlag(kAutoVerZoomKey);
    m_vertical.SetLogScale(doc.m_drawParams.m_bLogScale);
    SetFullscreen(doc.Services().profile.ReadFlag(kFullscreenKey));
    BindCommands();
    ConnectControls();
    Refresh();

    m_tickTimer.callOnTimeout([this] { OnTimer(ViewTimer::Tick); });
    m_autoScrollTimer.callOnTimeout([this] { OnTimer(*m_nAutoScrollTimer); });
    m_autoScrollTimer.setInterval(kAutoScrollPeriod);
    m_portStampTimer.callOnTimeout([this] { OnTimer(ViewTimer::PortStamp); });
    m_portStampTimer.start(CPortSelection::kRenewalIntervalMs);
}

void CMCAView::OnInitialUpdate()
{
    if (!m_tickTimer.isActive())
        m_tickTimer.start(kTickPeriod);
    Refresh();
}

void CMCAView::SetFullscreen(bool on)
{
    m_bFullscreen = on;
    m_controls.m_btnFullscreen->setChecked(on);
}

CRect CMCAView::GetPaintBox() const
{
    return {0, 0, width() - CViewControls::kStrip, height() - CViewControls::kStrip};
}

CRect CMCAView::GetPlotRect() const
{
    return ToRect(ToQRect(GetPaintBox()) - kMargins);
}

// In a histogram the marks stand in the middle of their bars.
float CMCAView::GetMarkerOrigin() const
{
    const bool histogram = GetDocument().m_drawParams.m_nDrawMode == DrawMode::Histogram;
    return static_cast<float>(m_horizontal.GetFirstChannel()) - (histogram ? 0.5f : 0.0f);
}

// The counts and the channel count change without a hint, so whatever depends on them begins with this.
void CMCAView::FollowDocument()
{
    const int channels = GetDocument().m_spectrum.GetChannels();
    m_cursor.KeepWithin(channels);
    m_horizontal.SetChannels(channels);
    m_horizontal.SetWidth(GetPlotRect().Width());
    m_vertical.SetDataMaximum(GetDocument().GetDataMaximum());
}

// The printed page shows what it finds there.
void CMCAView::PublishGeometry()
{
    FollowDocument();
    CSpectrumDrawParams& params = GetDocument().m_drawParams;
    params.m_nFirstChannel = m_horizontal.GetFirstChannel();
    params.m_nChannelsShown = m_horizontal.GetChannelsShown();
    params.m_nOffset = m_vertical.GetOffset();
    params.m_nRange = m_vertical.GetRange();
    params.FitTo(GetPlotRect());
}

// Whatever changes the zoom, the scroll position or the cursor ends with this.
void CMCAView::Refresh()
{
    PublishGeometry();
    UpdateControls();
    update(ToQRect(GetPaintBox()));
}

void CMCAView::resizeEvent(QResizeEvent*)
{
    m_controls.Place(ToRect(rect()), GetPlotRect());
    UpdateVerticalButtons();
    Refresh();
}

void CMCAView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CPainterDC dc(painter);
    OnDraw(dc);
}

void CMCAView::OnDraw(CDC& dc)
{
    PublishGeometry();
    const CMCADoc& doc = GetDocument();
    const CSpectrumDrawParams& params = doc.m_drawParams;
    CSpectrumFrame(&doc.m_spectrum, GetPaintBox(), params).Draw(dc);
    doc.DrawSpectrumOrScaler(params, dc);
    if (m_bDragging) {
        m_cursor.DrawSecondMark(GetMarkerOrigin(), params.m_dXScale, params.m_rcPlot, dc);
        m_cursor.DrawTracking(params.m_nFirstChannel, params.m_dXScale, params.m_rcPlot, dc);
    } else {
        m_cursor.Draw(GetMarkerOrigin(), params.m_dXScale, params.m_rcPlot, dc);
    }
}

// A job from the command line comes before the first paint and the first tick.
void CMCAView::FillPrintParams(CPrintParams&)
{
    ServeDocumentRequests();
    PublishGeometry();
    CBottomValues values = ReadCursorValues();
    SendPeriodicHint(HINT_CURSOR_VALUES, &values);
}

void CMCAView::OnTimer(ViewTimer timer)
{
    ServeDocumentRequests();
    switch (timer) {
    case ViewTimer::Tick:
        return OnTick();
    case ViewTimer::PortStamp:
        return GetDocument().m_portDlg.WritePortStamp();
    case ViewTimer::ScrollRight:
    case ViewTimer::ScrollLeft:
        ++m_nAutoScrollRepeat;
        return ScrollStep(timer == ViewTimer::ScrollRight);
    }
}

void CMCAView::ServeDocumentRequests()
{
    CMCADoc& doc = GetDocument();
    FollowDocument();
    if (doc.m_bStopped.Consume())
        SendPeriodicHint(HINT_ROI_VALUES);
    if (IsAutoVerZoom() && !m_vertical.IsLogScale() && doc.m_bAutoZoomRequest.Consume())
        m_vertical.AutoZoomAfresh();
}

// Leaves the focus alone, for the user may be typing.
void CMCAView::OnTick()
{
    if (m_bInTick)
        return;
    const QScopedValueRollback inTick(m_bInTick, true);

    CMCADoc& doc = GetDocument();
    if (!doc.IsAcquiring())
        doc.Frame().LockROISelection(false);
    doc.SyncDrawModeWithMode();
    doc.UpdateAcquisition();

    FollowDocument();
    CBottomValues values = ReadCursorValues();
    SendPeriodicHint(HINT_CURSOR_VALUES, &values);

    if (doc.IsAcquiring()) {
        m_vertical.AutoZoomVertical();
    } else {
        UpdateVerticalButtons();
        ShowDeadTimeWarning(false);
    }

    CSmallSpectrumDrawParams state = GetSmallDrawParams();
    SendPeriodicHint(HINT_OVERVIEW_STATE, &state);
    Refresh();
}

CBottomValues CMCAView::ReadCursorValues() const
{
    const CMCADoc& doc = GetDocument();
    const int channel = m_cursor.m_nPos;
    const bool scalerStyle = doc.m_drawParams.m_nDrawMode == DrawMode::Scaler;
    const bool scalerRun = doc.m_params.Mode() == AcquisitionMode::Scaler;
    // The readout names the value that the curve draws at the cursor, corrected or raw.
    const auto binValue = [&] {
        const int count = doc.m_scaler.m_scalerCounts[channel];
        return doc.m_bShowLiveScaler ? doc.m_scaler.Corrected(count, channel) : count;
    };
    return {.m_nChannel = channel,
            .m_nCounts = scalerStyle ? binValue() : doc.m_spectrum.GetCount(channel),
            .m_nSpectrum = scalerRun ? doc.m_scaler.m_nScalerBins - 1 : doc.m_nCurrentItem,
            .m_nSpectra = scalerRun ? doc.m_scaler.m_nScalerBins : doc.CountCycles()};
}

void CMCAView::SendPeriodicHint(Hint hint, const CHintObject& object)
{
    GetDocument().UpdateAllViews(GetDocument().FindPreviewView(), hint, object);
}

void CMCAView::OnUpdate(CView*, int hint, const CHintObject& object)
{
    switch (hint) {
    case HINT_ADD_ROI:
        return OnAddROI();
    case HINT_DRAW_PARAMS:
        return Refresh();
    case HINT_CURSOR_LEFT:
        return StepCursor(-1);
    case HINT_CURSOR_RIGHT:
        return StepCursor(+1);
    case HINT_SECOND_MARK:
        m_cursor.m_nPos2 = m_cursor.m_nPos;
        return Refresh();
    case HINT_SCALE_LINEAR:
    case HINT_SCALE_LOG:
        return SetLogScale(hint == HINT_SCALE_LOG);
    case HINT_OVERVIEW_SCROLL:
        return ApplySmallDrawParams(object.As<CSmallSpectrumDrawParams>());
    case HINT_FULL_ZOOM_RESET:
    case HINT_VERTICAL_ZOOM_RESET:
        return ResetZoom(hint == HINT_FULL_ZOOM_RESET);
    case HINT_PRINT_PREVIEW:
        return OnFilePrintPreview();
    case HINT_PRINT:
        return OnFilePrint();
    }
}

void CMCAView::OnAddROI()
{
    FollowDocument();
    CROI& roi = GetDocument().m_spectrum.AddROI(m_cursor.m_nPos, m_cursor.m_nPos2);
    GetDocument().SetModifiedFlag();
    GetDocument().UpdateAllViews(this, HINT_ROI_ADDED, &roi);
}

} // namespace mca
