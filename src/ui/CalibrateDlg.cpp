/*
 * Lets the user give ROIs known values and fits the line A + B * x through their centroids. A
 * double click edits one ROI, and both the constants button and OK take the unit and run Fit().
 * The work is done on a copy of the calibration, so the spectrum's own one stays unchanged until
 * the caller reads the result. The list rows and m_rois share their index, and that is how a click
 * finds its ROI.
 */
#include "ui/CalibrateDlg.h"

#include "desktop/DataExchange.h"
#include "platform/Text.h"
#include "spectrum/CalibrationPairs.h"
#include "ui/Controls.h"
#include "ui/ListCtrl.h"
#include "ui/ROIPropertySheet.h"

#include <QGroupBox>
#include <QHeaderView>

namespace mca {
namespace {

constexpr int kMaxUnitLength = 5;

constexpr CListColumn kColumns[] = {{"Name", 80}, {"Centroid", 80, HAlign::Right}, {"Value", 100, HAlign::Right}};

// Uses only ROIs that have been given a value. One with centroid 120.5 and value 60.25 yields the
// pair (120.5, 60.25); the others are skipped.
CCalibrationPairs PointsOf(const std::vector<CROI*>& rois)
{
    CCalibrationPairs pairs;
    for (const CROI* roi : rois) {
        if (const std::optional<double> value = roi->GetCalibrationPoint())
            pairs.push_back({roi->UpdateStatistics().m_dCentroid, *value});
    }
    return pairs;
}

} // namespace

// m_rois is filled once with plain pointers, so the spectrum must not drop its ROIs while the
// dialog is open. m_strUnit is initialised from m_calib, which works because m_calib is declared
// before it.
CCalibrateDlg::CCalibrateDlg(CPrompts& prompts, CSpectrum& spectrum, QWidget* parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_rois(spectrum.LiveROIs()),
      m_calib(spectrum.m_calibration),
      m_strUnit(m_calib.m_strUnit),
      m_list(MakeControl<CListCtrl>(IDC_CALIBRATE_LIST, kColumns)),
      m_showConstants(MakeButton(IDC_CALIBRATE_SHOW, "Show calibration constants")),
      m_constants(MakePlainLabel(IDC_CALIBRATE_CONSTANTS)),
      m_unit(MakeControl<QLineEdit>(IDC_CALIBRATE_UNIT))
{
    setWindowTitle("Calibrate");
    CreateLayout();
    LimitTyping(*m_unit, kMaxUnitLength);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CCalibrateDlg::OnDblclkROIList);
    connect(m_showConstants, &QPushButton::clicked, this, &CCalibrateDlg::OnShowConstants);

    ShowROIs();
    // An invalid calibration has no meaningful constants or unit to show, so both fields stay
    // blank.
    if (m_calib.m_bValid) {
        ShowText(*m_unit, m_strUnit);
        ShowConstants();
    }
}

void CCalibrateDlg::CreateLayout()
{
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_constants->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_constants->setWordWrap(true);
    // One wide letter more than the limit leaves room for the frame and the text cursor.
    m_unit->setFixedWidth(TextWidth(*m_unit, QString(kMaxUnitLength + 1, 'W')));

    auto* equation = new QGroupBox("Calibration Equation");
    auto* lines = new QVBoxLayout(equation);
    lines->addLayout(MakeRow({new QLabel("A + B * x"), nullptr, m_showConstants}));
    lines->addWidget(m_constants);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Doubleclick on a ROI below to involve it in the calibration."));
    layout->addWidget(m_list, 1);
    layout->addWidget(equation);
    layout->addLayout(MakeRow({new QLabel("Unit:"), m_unit, nullptr}));
    layout->addWidget(MakeOkCancel(*this));
}

// The unit is taken first because the editor and the redrawn rows both use it. The list is redrawn
// only if the editor reports a change.
void CCalibrateDlg::OnDblclkROIList()
{
    TakeUnit();
    const std::optional<int> row = m_list->SelectedRow();
    if (row && EditROIProperties(*m_rois[*row], m_strUnit, m_prompts, this))
        ShowROIs();
}

void CCalibrateDlg::OnShowConstants()
{
    TakeUnit();
    Fit();
}

// It closes also after a failed fit: the caller then keeps the calibration that it has.
void CCalibrateDlg::accept()
{
    // A unit that is too long keeps the dialog open and skips the fit.
    if (!TakeUnit())
        return;
    Fit();
    QDialog::accept();
}

// The text is stored before its length is checked, so m_strUnit matches the field even when this
// returns false.
bool CCalibrateDlg::TakeUnit()
{
    m_strUnit = m_unit->text().toStdString();
    return CDataExchange(m_prompts).CheckLength(*m_unit, kMaxUnitLength);
}

// Redraws the rows first, so that they carry the unit just taken. Centroids 100 and 300 with the
// values 50 and 150, for example, lie on the line with A = 0 and B = 0.5.
void CCalibrateDlg::Fit()
{
    ShowROIs();
    CCalibrationPairs pairs = PointsOf(m_rois);
    // A ROI without a peak has the centroid 0, which is no position.
    const bool allHavePeaks = std::ranges::none_of(pairs, [](const auto& pair) { return pair.m_dX == 0.0; });
    // The && skips the fit when a peak is missing, and A and B then keep their earlier values
    // although the calibration is marked invalid. With no pairs at all none_of() is true, so the
    // decision is left to pairs.Fit().
    m_calib.m_bValid = allHavePeaks && pairs.Fit(m_calib, m_strUnit);

    // With a slope from earlier and no points, the user has only come to look.
    if (m_calib.m_bValid)
        ShowConstants();
    else if (!pairs.empty() || m_calib.m_dB == 0.0)
        m_prompts.ShowMessage("Invalid calibration parameters!");
}

// Writes row n from m_rois[n], an order that OnDblclkROIList() relies on. A value of 60.257 with
// the unit keV shows as "60.26 keV", while a ROI without a value gets an empty cell. The constants
// button is enabled only if at least one ROI has a value.
void CCalibrateDlg::ShowROIs()
{
    bool anyInvolved = false;
    for (int row = 0; row < std::ssize(m_rois); ++row) {
        const CROI& roi = *m_rois[row];
        const std::optional<double> value = roi.GetCalibrationPoint();
        anyInvolved |= value.has_value();
        m_list->SetRow(row,
                       {roi.GetName(), Format("%4.2f", roi.UpdateStatistics().m_dCentroid),
                        value ? Format("%4.2f %s", *value, m_strUnit.c_str()) : ""},
                       m_images.At(roi.GetColorIndex()));
    }
    m_list->FitColumns();
    m_showConstants->setEnabled(anyInvolved);
}

void CCalibrateDlg::ShowConstants()
{
    m_constants->setText(QString::fromStdString(Format("A = %f, B = %f", m_calib.m_dA, m_calib.m_dB)));
}

} // namespace mca
