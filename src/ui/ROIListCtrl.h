#pragma once

#include "platform/Prompts.h"
#include "print/ROITable.h"
#include "spectrum/ROI.h"
#include "ui/ListCtrl.h"
#include "ui/ROIImages.h"

#include <functional>
#include <vector>

namespace mca {

// The table of ROIs, and the place where the user selects one.
class CROIListCtrl final : public CListCtrl
{
public:
    explicit CROIListCtrl(CPrompts& prompts);

    // While it is set, the ROIs keep their selected flags whichever row is highlighted.
    bool m_bSelectionLocked = false;
    // Called when the user has deleted a ROI here, or changed one in its properties.
    std::function<void()> m_onROIEdited = [] {};

    void AddROI(CROI& roi);
    // Touches none of the ROIs that were listed before. The row of a selected ROI is highlighted.
    void SetROIs(std::vector<CROI*> rois);
    void RefreshAll();
    void SetCalibratedColumnTitles(const std::string& unit);

    // These two do nothing without a selected row.
    void DeleteSelected();
    // Opens the "ROI properties" sheet.
    void OnDblClk();

    CROITable GetTable() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowROI(int row);
    void OnItemChanged();

    CPrompts& m_prompts;
    const CROIImages m_images;
    std::vector<CROI*> m_rois; // by row
};

} // namespace mca
