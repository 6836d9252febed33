/*
 * Edits one ROI's name, limits, colour and calibration point on a page of its own. The constructor
 * copies the ROI's values into members and controls, TakeValues checks what was typed and moves
 * the numbers into the members, and ApplyTo writes the result to a ROI. ApplyTo must follow a
 * successful TakeValues, as it uses the limits and the value last taken, while it reads name,
 * colour and tick straight from the controls.
 */
#include "ui/ROIPropertyPage.h"

#include "ui/ColorListCtrl.h"
#include "ui/Controls.h"
#include "ui/SpinField.h"

#include <QCheckBox>
#include <QGroupBox>

namespace mca {
namespace {

constexpr int kMaxNameLength = 40;

QLineEdit* MakeCalibratedField(int id)
{
    QLineEdit* field = MakeNumberField(id, "0000000.00 MMM");
    MakeReadOnly(*field);
    return field;
}

} // namespace

CROIPropertyPage::CROIPropertyPage(const CROI& roi, std::string unit, CPrompts& prompts)
    : m_spectrum(roi.GetSpectrum()),
      m_strUnit(std::move(unit)),
      m_exchange(prompts),
      m_nStart(roi.GetStart()),
      m_nEnd(roi.GetEnd()),
      m_dValue(roi.GetCalibrationPoint().value_or(0.0)),
      m_name(MakeControl<QLineEdit>(IDC_PAGE_NAME, QString::fromStdString(roi.GetName()))),
      m_spinStart(MakeControl<CSpinField>(IDC_PAGE_START_SPIN, IDC_PAGE_START, m_spectrum.GetChannels() - 1)),
      m_spinEnd(MakeControl<CSpinField>(IDC_PAGE_END_SPIN, IDC_PAGE_END, m_spectrum.GetChannels() - 1)),
      m_calibratedStart(MakeCalibratedField(IDC_PAGE_CALIBRATED_START)),
      m_calibratedEnd(MakeCalibratedField(IDC_PAGE_CALIBRATED_END)),
      m_colorList(MakeControl<CColorListCtrl>(IDC_PAGE_COLORS, roi.GetColorIndex())),
      m_involved(MakeControl<QCheckBox>(IDC_PAGE_INVOLVED, "Involved in calibration")),
      m_value(MakeNumberField(IDC_PAGE_VALUE, "0000000.0000"))
{
    CreateLayout();
    setFocusProxy(m_name);
    LimitTyping(*m_name, kMaxNameLength);
    // Connected before the fields are filled below, so that the first values already produce their
    // calibrated texts.
    FollowWithCalibrated(m_spinStart->Field(), *m_calibratedStart);
    FollowWithCalibrated(m_spinEnd->Field(), *m_calibratedEnd);
    // The signal is clicked and not toggled, so setting the tick below does not run the handler.
    connect(m_involved, &QCheckBox::clicked, this, &CROIPropertyPage::OnInvolvedInCalibration);

    ShowValue(m_spinStart->Field(), m_nStart);
    ShowValue(m_spinEnd->Field(), m_nEnd);
    // A ROI without a calibration point shows 0 here, in a disabled field.
    ShowValue(*m_value, m_dValue);
    m_involved->setChecked(roi.GetCalibrationPoint().has_value());
    m_value->setEnabled(m_involved->isChecked());
}

void CROIPropertyPage::CreateLayout()
{
    auto* position = new QGroupBox("Position");
    auto* limits = new QGridLayout(position);
    limits->addWidget(new QLabel("Start:"), 0, 0);
    limits->addWidget(m_spinStart, 0, 1);
    limits->addWidget(m_calibratedStart, 0, 2);
    limits->addWidget(new QLabel("End:"), 1, 0);
    limits->addWidget(m_spinEnd, 1, 1);
    limits->addWidget(m_calibratedEnd, 1, 2);
    limits->setColumnStretch(2, 1);

    auto* color = new QGroupBox("Color");
    color->setLayout(MakeRow({m_colorList}));

    auto* calibration = new QGroupBox("Calibration");
    auto* point = new QVBoxLayout(calibration);
    point->addWidget(m_involved);
    point->addLayout(MakeRow({new QLabel("Value:"), m_value, nullptr}));
    point->addStretch();

    auto* page = new QGridLayout(this);
    page->addLayout(MakeRow({new QLabel("Name:"), m_name}), 0, 0, 1, 2);
    page->addWidget(position, 1, 0);
    // The colour list spans both rows, beside position and calibration.
    page->addWidget(color, 1, 1, 2, 1);
    page->addWidget(calibration, 2, 0);
    page->setRowStretch(2, 1);
}

// While the channel does not parse, its calibrated text stays as it was.
void CROIPropertyPage::FollowWithCalibrated(const QLineEdit& channel, QLineEdit& calibrated)
{
    // Without a calibration there is nothing to convert, so the field is hidden and no connection
    // made.
    if (!m_spectrum.m_calibration.IsApplied()) {
        calibrated.hide();
        return;
    }
    connect(&channel, &QLineEdit::textChanged, this, [this, &channel, &calibrated] {
        // Typing is not yet checked against the spectrum here. A number too large for an int is
        // held at the int's limit instead of wrapping round; TakeValues tests the range later.
        if (const std::optional<qint64> typed = ParseInteger(channel))
            ShowText(calibrated, m_spectrum.FormatChannel(SaturateToInt(*typed), false) + ' ' + m_strUnit);
    });
}

void CROIPropertyPage::OnInvolvedInCalibration()
{
    const bool accepted = TakeValues();
    const bool involved = m_involved->isChecked();
    // A refused value must stay within reach.
    if (accepted || involved)
        m_value->setEnabled(involved);
    // After a refusal the focus is left alone, as the value need not be the field at fault.
    if (accepted && involved)
        FocusField(*m_value);
}

bool CROIPropertyPage::TakeValues()
{
    const int lastChannel = m_spectrum.GetChannels() - 1;
    // The chain stops at the first refusal, so the user deals with one field at a time, though the
    // numbers taken before it stay in their members. With 1024 channels the limits may run from 0
    // to 1023. The value must be valid even when the box is not ticked.
    return m_exchange.Take(m_spinEnd->Field(), m_nEnd, 0, lastChannel) &&
           m_exchange.Take(m_spinStart->Field(), m_nStart, 0, lastChannel) &&
           m_exchange.CheckLength(*m_name, kMaxNameLength) && m_exchange.Take(*m_value, m_dValue);
}

void CROIPropertyPage::ApplyTo(CROI& roi) const
{
    roi.SetName(m_name->text().toStdString());
    roi.SetColorIndex(m_colorList->GetSelected());
    roi.SetRange(m_nStart, m_nEnd);
    // Taking the tick away removes the ROI's point, whatever number the field still holds.
    if (m_involved->isChecked())
        roi.SetCalibrationPoint(m_dValue, m_strUnit);
    else
        roi.ClearCalibrationPoint();
}

} // namespace mca
