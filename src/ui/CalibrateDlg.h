#pragma once

#include "platform/Prompts.h"
#include "spectrum/Spectrum.h"

#include <QDialog>

namespace mca {

// Changes to the ROIs take effect at once and outlast Cancel, so the caller refreshes the ROI list however it ends.
class CCalibrateDlg final : public QDialog
{
public:
    CCalibrateDlg(CPrompts& prompts, CSpectrum& spectrum, QWidget* parent = nullptr);

    // After OK. It is not valid when the fit has failed.
    const CCalibrationInfo& GetCalibration() const;
};

} // namespace mca
