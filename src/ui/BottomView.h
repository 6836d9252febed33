/*
 * Declares a panel that is both a Qt widget and a view of the document. It gets most changes as
 * hints through OnUpdate(), while the acquisition status and the selection lock are set by direct
 * calls.
 */
#pragma once

#include "platform/View.h"
#include "spectrum/MeasInfo.h"

#include <QWidget>

namespace mca {

class CCursorReadout;
class CMCADoc;
class COverviewThumbnail;
class CROIListCtrl;
class CStatusRow;
struct CPrintParams;

// The panel of fixed height under the spectrum: cursor readout, ROI list, overview and status row.
class CBottomView final : public QWidget, public CView
{
public:
    // In pixels; the constructor fixes the widget to it.
    static constexpr int kHeight = 230;

    explicit CBottomView(CMCADoc& doc, QWidget* parent = nullptr);

    void OnUpdate(CView* sender, int hint, const CHintObject& object) override;
    void ShowMeasInfo(const CMeasInfo& info);
    void LockROISelection(bool locked);

private:
    QWidget* CreateCursorGroup();
    QWidget* CreateOverviewFrame();

    void OnTimer();
    void OnROIProperties();
    void OnDeleteROI();
    // Shows a message before it returns false.
    bool CheckROISelected();
    void UpdateROIListUnit();
    void RebuildROIList();
    void FillPrintParams(CPrintParams& params) const;

    // Held by reference, so the document has to outlive the panel.
    CMCADoc& m_doc;
    // The four parts are created in the constructor, never replaced, and deleted by Qt together
    // with the panel.
    CCursorReadout* const m_cursor;
    CROIListCtrl* const m_ROIList;
    COverviewThumbnail* const m_overview;
    CStatusRow* const m_status;
};

} // namespace mca
