#pragma once

#include "platform/View.h"
#include "spectrum/MeasInfo.h"

#include <QWidget>

namespace mca {

class CMCADoc;

// The panel of fixed height under the spectrum: cursor readout, ROI list, overview and status row.
class CBottomView final : public QWidget, public CView
{
public:
    static constexpr int kHeight = 230;

    explicit CBottomView(CMCADoc& doc, QWidget* parent = nullptr);

    void OnUpdate(CView* sender, int hint, const CHintObject& object) override;
    void ShowMeasInfo(const CMeasInfo& info);
    void LockROISelection(bool locked);
};

} // namespace mca
