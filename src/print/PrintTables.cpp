/*
 * Prints three tables of labels and values: hardware setup, status and cursor. Each gathers its
 * rows as text, from the document or from the job's parameters, and hands them to one routine that
 * divides the height and places a title and a text box for each row. The texts are those of the
 * moment when the page is built, and later drawings repeat them.
 */
#include "print/PrintTables.h"

#include "document/MCADoc.h"
#include "platform/Saturate.h"
#include "platform/Text.h"
#include "print/TextBox.h"

namespace mca {
namespace {

constexpr double kTitleRows = 1.2; // the height of a title, in rows
constexpr double kTitleIndent = 0.02;
constexpr double kRowIndent = 0.05;

const char* YesOrNo(bool on)
{
    return on ? "yes" : "no";
}

} // namespace

void CPrintTable::Fill(const CLayout& layout, const std::vector<CRow>& rows)
{
    // The title and the rows share the height: with 3 rows in 430 pixels a row is 102.38 high, and
    // the rows start 122, 225 and 327 pixels below the top. Each top is taken from the untruncated
    // height, so rounding losses do not add up down the table.
    const double rowHeight = m_rect.Height() / (layout.rows + kTitleRows);
    const auto topOfRow = [&](int row) { return m_rect.top + TruncateToInt((row + kTitleRows) * rowHeight); };

    CTextBox& title = AddTextBox({m_rect.left + WidthShare(kTitleIndent), m_rect.top, m_rect.right, topOfRow(0)});
    if (layout.condensedTitle)
        title.Condense();
    title.SetLabel(Format("%s: ", layout.title)).FitLabel();

    // The labels start at 5 percent of the width, and the values a further labelShare of the whole
    // width to the right: in 1000 pixels with 0.55, at 50 and 600.
    const int left = m_rect.left + WidthShare(kRowIndent);
    for (int i = 0; i < std::ssize(rows); ++i) {
        AddTextBox({left, topOfRow(i), m_rect.right, topOfRow(i) + TruncateToInt(rowHeight)})
            .Condense()
            .SetLabel(rows[i].label)
            .SetValue(rows[i].value)
            .SetValueColumn(left + WidthShare(layout.labelShare));
    }
}

void CPrintHWSetup::CreateChildren()
{
    const CHWControlParams& setup = m_params.m_pDoc->m_params;
    const char* timeUnit = setup.m_nMeasTimeUnit == TimeUnit::Seconds ? "s" : "ms";
    // Only the preset of the current stop mode is printed, and every mode but Time counts as the
    // count preset. Either way it is one row, which keeps the table at the nine rows that its
    // layout divides the height into.
    const CRow preset = setup.m_nStopMode == StopMode::Time
                            ? CRow{"Meas. time: ", Format("%d %s", setup.m_nMeasTime, timeUnit)}
                            : CRow{"Count preset: ", Format("%d Counts", setup.m_nCountPreset)};

    Fill({.title = "Hardware setup and control", .condensedTitle = false, .rows = 9, .labelShare = 0.55},
         {
             {"Threshold: ", Format("%d channels", setup.m_nThreshold)},
             {"Peaking time: ", Format("%3.2f us", setup.PeakingTimeMicroseconds())},
             {"First peak: ", YesOrNo(setup.m_bFirstPeak)},
             {"Absolute peak: ", YesOrNo(!setup.m_bFirstPeak)},
             {"Pile-up rejection: ", YesOrNo(setup.m_bPUR)},
             {"Pile-up deadtime enable: ", YesOrNo(setup.m_bPUDEN)},
             {"Protect time enable: ", YesOrNo(setup.m_bPTE)},
             preset,
             {"Meas. mode: ", setup.m_nTimeMode == TimeMode::Real ? "real" : "live"},
         });
}

void CPrintStatus::CreateChildren()
{
    const CMeasInfo& status = m_params.m_pDoc->m_measInfo;

    // The height is divided for six rows and five are filled, so the lowest place stays blank. The
    // elapsed time drops the part of a second: 1999 ms print as 1 s.
    Fill({.title = "Status", .condensedTitle = false, .rows = 6, .labelShare = 0.55},
         {
             {"Elapsed time: ", std::to_string(status.m_nRealMsTotal / 1000) + " s"},
             {"Out of range: ", std::to_string(status.m_nOutOfRange)},
             {"Dead time: ", Format("%3.2f %%", status.m_dDeadTimeRatio * 100.0)},
             {"Count rate: ", Format("%d cps", status.m_nInputRate)},
             {"ADC acquisitions: ", std::to_string(status.m_nAcquisitions)},
         });
}

void CPrintCursor::CreateChildren()
{
    // Strings that no view has filled in are empty, and then the table shows just its title and
    // the label of the counts.
    Fill({.title = "Cursor", .condensedTitle = true, .rows = 3, .labelShare = 0.5},
         {
             {m_params.m_strCursorLabel + " ", m_params.m_strCursorPos},
             {"Counts: ", m_params.m_strCursorCounts},
         });
}

} // namespace mca
