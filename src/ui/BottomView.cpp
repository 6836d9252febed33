/*
 * Assembles the panel under the spectrum and keeps its parts in step with the document. Changes
 * arrive as hints in OnUpdate(), which passes each known one to the readout, the ROI list or the
 * overview. Commands flow the other way: buttons either run a document command or act on the
 * selected row of the ROI list. A timer refreshes the list while an acquisition runs.
 */
#include "ui/BottomView.h"

#include "document/CommandIds.h"
#include "document/MCADoc.h"
#include "print/PrintParams.h"
#include "ui/Controls.h"
#include "ui/CursorReadout.h"
#include "ui/OverviewThumbnail.h"
#include "ui/ROIListCtrl.h"
#include "ui/StatusRow.h"

#include <QGroupBox>
#include <QTimer>

namespace mca {
namespace {

constexpr int kROIRefreshIntervalMs = 1000;
constexpr int kGap = 4;

// Takes over the contents layout: setLayout() makes the group the parent of the layout and of the
// widgets in it.
QGroupBox* MakeGroup(int id, const QString& title, QLayout* contents)
{
    auto* group = MakeControl<QGroupBox>(id, title);
    contents->setContentsMargins(kGap, kGap, kGap, kGap);
    contents->setSpacing(kGap);
    group->setLayout(contents);
    return group;
}

} // namespace

CBottomView::CBottomView(CMCADoc& doc, QWidget* parent)
    : QWidget(parent),
      CView(doc.Views()),
      m_doc(doc),
      m_cursor(new CCursorReadout(doc)),
      m_ROIList(MakeControl<CROIListCtrl>(IDC_ROI_LIST, doc.Services().prompts)),
      m_overview(MakeControl<COverviewThumbnail>(IDC_OVERVIEW, doc)),
      m_status(new CStatusRow)
{
    setFixedHeight(kHeight);
    LimitFontSize(*this, kPanelFontSize);
    // With its size hint ignored, the list takes the room that is left and cannot force the panel
    // to grow.
    m_ROIList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // An edit made within the list reaches the document only through this callback. It captures
    // the panel, which is an ancestor of the list in the widget tree.
    m_ROIList->m_onROIEdited = [this] { m_doc.SetModifiedFlag(); };

    auto* left = new QHBoxLayout;
    left->addWidget(CreateCursorGroup());
    left->addWidget(MakeGroup(IDC_ROI_GROUP, "ROI List", MakeRow({m_ROIList})), 1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kGap, kGap, kGap, kGap);
    grid->setSpacing(kGap);
    grid->addLayout(left, 0, 0);
    grid->addWidget(CreateOverviewFrame(), 0, 1);
    grid->addWidget(MakeGroup(IDC_STATUS_GROUP, "Acquisition", MakeRow({m_status})), 1, 0, 1, 2);
    // The columns share the width 3 to 1, so of 1200 spare pixels about 900 go to the cursor and
    // ROI side and 300 to the overview. The status group spans both columns, and only the upper
    // row stretches in height.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    // It runs for the whole life of the panel; OnTimer() decides whether a tick has work to do.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CBottomView::OnTimer);
    timer->start(kROIRefreshIntervalMs);
}

QWidget* CBottomView::CreateCursorGroup()
{
    auto* grid = new QGridLayout;
    // Captures the local grid by reference, so it must not outlive this method. The handlers
    // passed in are stored by the connections and therefore capture only the panel itself.
    const auto addButton = [&](int row, int column, int id, const char* text, const char* toolTip, auto handler) {
        QPushButton* button = MakeButton(id, text);
        button->setToolTip(toolTip);
        connect(button, &QPushButton::clicked, this, handler);
        grid->addWidget(button, row, column);
    };
    grid->addWidget(m_cursor, 0, 0, 1, 2);
    addButton(1, 0, IDC_ADD_ROI, "Add ROI", "Add ROI to the current marker positon",
              [this] { m_doc.Commands().Execute(ID_ROI_ADD); });
    addButton(1, 1, IDC_DELETE_ROI, "Delete ROI", "Delete selected ROI", [this] { OnDeleteROI(); });
    addButton(2, 0, IDC_ROI_PROPERTIES, "ROI properties", "Modify selected ROI properties ",
              [this] { OnROIProperties(); });
    addButton(2, 1, IDC_CALIBRATE, "Calibrate", "Show calibration window",
              [this] { m_doc.Commands().Execute(ID_CALIBRATION_CALIBRATE); });
    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
    return MakeGroup(IDC_CURSOR_GROUP, "Cursor && ROI", grid);
}

QWidget* CBottomView::CreateOverviewFrame()
{
    auto* frame = MakeControl<QFrame>(IDC_OVERVIEW_FRAME);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setLayout(MakeRow({m_overview}));
    frame->layout()->setContentsMargins(kGap, kGap, kGap, kGap);
    return frame;
}

// The hint determines the type behind the object, so each As<>() here has to match what the sender
// of that hint passes. Hints without a case are ignored, since other views may be their audience.
void CBottomView::OnUpdate(CView*, int hint, const CHintObject& object)
{
    switch (hint) {
    case HINT_CURSOR_VALUES:
        return m_cursor->ShowCursorValues(object.As<CBottomValues>());
    case HINT_ROI_ADDED:
        return m_ROIList->AddROI(object.As<CROI>());
    case HINT_ROI_VALUES:
        return m_ROIList->RefreshAll();
    case HINT_CALIBRATION:
        return UpdateROIListUnit();
    case HINT_ROIS_REPLACED:
        return RebuildROIList();
    // The ROIs belong to the spectrum and the list is given plain pointers, so it has to be
    // emptied when they go.
    case HINT_ROIS_DELETED:
        return m_ROIList->SetROIs({});
    case HINT_OVERVIEW_STATE:
        return m_overview->SetOverviewParams(object.As<CSmallSpectrumDrawParams>());
    case HINT_PRINT_PARAMS:
        return FillPrintParams(object.As<CPrintParams>());
    }
}

void CBottomView::ShowMeasInfo(const CMeasInfo& info)
{
    m_status->ShowMeasInfo(info);
}

void CBottomView::LockROISelection(bool locked)
{
    m_ROIList->m_bSelectionLocked = locked;
}

// Between acquisitions the list is refreshed by hints alone, which spares it a redraw every
// second.
void CBottomView::OnTimer()
{
    if (m_doc.IsAcquiring())
        m_ROIList->RefreshAll();
}

// Opens the same editor as a double click on the row, after making sure that there is one.
void CBottomView::OnROIProperties()
{
    if (CheckROISelected())
        m_ROIList->OnDblClk();
}

void CBottomView::OnDeleteROI()
{
    if (CheckROISelected())
        m_ROIList->DeleteSelected();
}

// Tells the user when nothing is selected, so callers simply stop on false.
bool CBottomView::CheckROISelected()
{
    const bool selected = m_ROIList->SelectedRow().has_value();
    if (!selected)
        m_doc.Services().prompts.ShowMessage("Please select one ROI.");
    return selected;
}

// The unit appears in the column titles and the calibrated values in the rows, so both are
// renewed.
void CBottomView::UpdateROIListUnit()
{
    m_ROIList->SetCalibratedColumnTitles(m_doc.m_spectrum.GetUnit());
    m_ROIList->RefreshAll();
}

void CBottomView::RebuildROIList()
{
    // The file that brought the ROIs may have brought another calibration.
    m_ROIList->SetCalibratedColumnTitles(m_doc.m_spectrum.GetUnit());
    // Only live ROIs are listed; those marked deleted stay out even while the spectrum still holds
    // them.
    m_ROIList->SetROIs(m_doc.m_spectrum.LiveROIs());
}

// The table comes from the ROI list as it stands and the texts from the readout, so the printout
// matches the screen.
void CBottomView::FillPrintParams(CPrintParams& params) const
{
    params.m_roiTable = m_ROIList->GetTable();
    m_cursor->CopyTextsTo(params);
}

} // namespace mca
