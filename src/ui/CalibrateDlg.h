#pragma once

#include "platform/Prompts.h"
#include "spectrum/Spectrum.h"
#include "ui/ROIImages.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace mca {

class CListCtrl;

// Fits a calibration through the centroids of the ROIs that the user involves. Changes to the ROIs take effect at
// once and outlast Cancel, so the caller refreshes the ROI list however the dialog ends.
class CCalibrateDlg final : public QDialog
{
public:
    CCalibrateDlg(CPrompts& prompts, CSpectrum& spectrum, QWidget* parent = nullptr);

    // After OK. It is not valid when the fit has failed.
    const CCalibrationInfo& GetCalibration() const { return m_calib; }

    void accept() override;

private:
    void CreateLayout();
    void OnDblclkROIList();
    void OnShowConstants();

    bool TakeUnit();
    void Fit();
    void ShowROIs();
    void ShowConstants();

    CPrompts& m_prompts;
    const std::vector<CROI*> m_rois; // by row
    const CROIImages m_images;
    CCalibrationInfo m_calib;
    std::string m_strUnit; // as last taken

    CListCtrl* const m_list;
    QPushButton* const m_showConstants;
    QLabel* const m_constants;
    QLineEdit* const m_unit;
};

} // namespace mca
