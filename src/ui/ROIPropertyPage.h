#pragma once

#include "desktop/DataExchange.h"
#include "spectrum/Spectrum.h"

#include <QWidget>

class QCheckBox;

namespace mca {

class CColorListCtrl;
class CSpinField;

// Edits a copy of what the user can set of a ROI.
class CROIPropertyPage final : public QWidget
{
public:
    // The unit is that of the calibrated positions and of the calibration value.
    CROIPropertyPage(const CROI& roi, std::string unit, CPrompts& prompts);

    // Takes all the fields, up to the first that is refused.
    bool TakeValues();
    // Gives the ROI the values last taken.
    void ApplyTo(CROI& roi) const;

private:
    void CreateLayout();
    void FollowWithCalibrated(const QLineEdit& channel, QLineEdit& calibrated);
    void OnInvolvedInCalibration();

    const CSpectrum& m_spectrum;
    const std::string m_strUnit;
    const CDataExchange m_exchange;
    int m_nStart;
    int m_nEnd;
    double m_dValue;

    QLineEdit* const m_name;
    CSpinField* const m_spinStart;
    CSpinField* const m_spinEnd;
    QLineEdit* const m_calibratedStart;
    QLineEdit* const m_calibratedEnd;
    CColorListCtrl* const m_colorList;
    QCheckBox* const m_involved;
    QLineEdit* const m_value;
};

} // namespace mca
