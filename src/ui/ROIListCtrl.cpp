/*
 * Shows ROIs as rows and keeps their selected flags in step with the highlighted row. Row n
 * belongs to m_rois[n], and the list holds only pointers, so a ROI must outlive its row. Selection
 * normally runs from the table to the ROIs through OnItemChanged, unless m_bSelectionLocked is
 * set; SetROIs goes the other way and highlights a row from the flags. User edits end in
 * m_onROIEdited.
 */
#include "ui/ROIListCtrl.h"

#include "spectrum/Spectrum.h"
#include "ui/Controls.h"
#include "ui/ROIPropertySheet.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace mca {
namespace {

// "%1" stands for the unit of positions and widths.
constexpr CListColumn kColumns[] = {
    {"Name", 80},
    {"Start [%1]", 70, HAlign::Right},
    {"End [%1]", 70, HAlign::Right},
    {"Integral", 78, HAlign::Right},
    {"Net Area", 78, HAlign::Right},
    {"Centroid [%1]", 90, HAlign::Right},
    {"FWHM [%1]", 90, HAlign::Right},
    {"Error(int) [%]", 78, HAlign::Right},
    {"Error(NetA) [%]", 90, HAlign::Right},
};

// The order must match kColumns, since SetRow places the texts by position.
std::vector<std::string> TextsOf(const CROI& roi)
{
    return {roi.GetName(),         roi.GetStartText(),         roi.GetEndText(),
            roi.GetIntegralText(), roi.GetNetAreaText(),       roi.GetCentroidText(),
            roi.GetFWHMText(),     roi.GetIntegralErrorText(), roi.GetNetAreaErrorText()};
}

} // namespace

CROIListCtrl::CROIListCtrl(CPrompts& prompts) : CListCtrl(kColumns), m_prompts(prompts)
{
    // With slightly smaller titles, all nine columns fit a screen of 1366 pixels.
    LimitFontSize(*this, kPanelFontSize);
    LimitFontSize(*header(), kPanelFontSize - 1);
    // Fills the placeholder with the unit of a default calibration until another is set.
    SetCalibratedColumnTitles(CCalibrationInfo().GetUnit(true));
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CROIListCtrl::OnItemChanged);
    // A click on the row that was highlighted during a run changes no selection, but is meant to choose its ROI.
    connect(this, &QTreeWidget::itemClicked, this, &CROIListCtrl::OnItemChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CROIListCtrl::OnDblClk);
}

void CROIListCtrl::AddROI(CROI& roi)
{
    // The pointer goes in first because ShowROI reads it. The row count is still the old one and
    // so names the new row.
    m_rois.push_back(&roi);
    ShowROI(CountRows());
    FitColumnsToWidth();
    OnItemChanged();
}

void CROIListCtrl::SetROIs(std::vector<CROI*> rois)
{
    // Clearing the tree can report a selection change. With m_rois already empty, OnItemChanged
    // then reaches none of the old ROIs, which may be gone.
    m_rois.clear();
    clear();

    m_rois = std::move(rois);
    for (int row = 0; row < std::ssize(m_rois); ++row)
        ShowROI(row);
    FitColumnsToWidth();

    const auto selected = std::ranges::find_if(m_rois, &CROI::IsSelected);
    // Making the row current also selects it and so runs OnItemChanged. If several ROIs are
    // flagged, the first wins and, unless locked, the others lose their flag.
    if (selected != m_rois.end())
        setCurrentItem(topLevelItem(static_cast<int>(selected - m_rois.begin())));
}

void CROIListCtrl::RefreshAll()
{
    for (int row = 0; row < CountRows(); ++row)
        ShowROI(row);
    FitColumnsToWidth();
    OnItemChanged();
}

void CROIListCtrl::SetCalibratedColumnTitles(const std::string& unit)
{
    // Starts from the pattern in kColumns and not from the text shown, so the unit can be changed
    // again and again: "Start [%1]" becomes "Start [keV]".
    for (int column = 0; column < columnCount(); ++column)
        headerItem()->setText(column, QString(kColumns[column].title).replace("%1", QString::fromStdString(unit)));
    FitColumnsToWidth();
}

void CROIListCtrl::DeleteSelected()
{
    if (const std::optional<int> row = SelectedRow()) {
        m_rois[*row]->Delete();
        // This clears the selection, so OnItemChanged runs while m_rois still holds the deleted
        // ROI. The pointer must therefore still be valid after Delete and is erased only
        // afterwards.
        RemoveRow(*row);
        m_rois.erase(m_rois.begin() + *row);
        m_onROIEdited();
    }
}

void CROIListCtrl::OnDblClk()
{
    if (const std::optional<int> row = SelectedRow()) {
        CROI& roi = *m_rois[*row];
        // Comparing the stored form before and after keeps an OK without changes from being
        // reported as an edit.
        const std::string before = StoredBytes(roi);
        if (!EditROIProperties(roi, roi.GetSpectrum().m_calibration.m_strUnit, m_prompts, this))
            return;
        RefreshAll();
        if (StoredBytes(roi) != before)
            m_onROIEdited();
    }
}

CROITable CROIListCtrl::GetTable() const
{
    CROITable table;
    for (int column = 0; column < columnCount(); ++column)
        table.columns.push_back({headerItem()->text(column).toStdString(), kColumns[column].alignment});
    for (int row = 0; row < CountRows(); ++row) {
        CROITable::CRow& copy = table.rows.emplace_back();
        copy.color = m_rois[row]->GetColor();
        // The cells are copied from the table as displayed, so the copy agrees with the screen
        // even if a ROI has changed since its row was last refreshed.
        for (int column = 0; column < columnCount(); ++column)
            copy.cells.push_back(topLevelItem(row)->text(column).toStdString());
    }
    return table;
}

void CROIListCtrl::resizeEvent(QResizeEvent* event)
{
    CListCtrl::resizeEvent(event);
    // The columns share out the list's width, so a new width calls for a new share.
    FitColumnsToWidth();
}

void CROIListCtrl::keyPressEvent(QKeyEvent* event)
{
    // A held key deletes once; its repeats go to the base class.
    if (event->key() == Qt::Key_Delete && !event->isAutoRepeat())
        DeleteSelected();
    else
        CListCtrl::keyPressEvent(event);
}

void CROIListCtrl::ShowROI(int row)
{
    SetRow(row, TextsOf(*m_rois[row]), m_images.At(m_rois[row]->GetColorIndex()));
}

void CROIListCtrl::OnItemChanged()
{
    if (m_bSelectionLocked)
        return;
    const std::optional<int> selectedRow = SelectedRow();
    for (int row = 0; row < std::ssize(m_rois); ++row) {
        // Without a selected row the comparison is false for each row, so all flags are cleared.
        const bool selected = row == selectedRow;
        if (m_rois[row]->IsSelected() != selected)
            m_rois[row]->SetSelected(selected);
    }
}

} // namespace mca
