/*
 * Builds the ROI table as a stack of lines, a heading and then the rows, each cut into cells of
 * equal width. Without a table in the parameters it adds nothing and only its outline is drawn.
 * The rows refer to the table in the parameters for their colour, so that table must stay in place
 * and unchanged while the tree lives.
 */
#include "print/PrintROI.h"

#include "print/TextBox.h"

#include <QString>

namespace mca {
namespace {

// The heading's 1/15 and 18 rows of 1/20 fill about 0.967 of the height; a 19th row would come to
// 1.017 and be cut short at the edge.
constexpr std::size_t kMaxRows = 18;
constexpr double kHeaderShare = 1.0 / 15;
constexpr double kRowShare = 0.05;
constexpr int kMaxCellCharacters = 99;

// A line of the table, in columns of equal width.
class CPrintROILine : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

protected:
    const std::vector<CROITable::CColumn>& Columns() const { return m_params.m_roiTable->columns; }
    int CountColumns() const { return static_cast<int>(Columns().size()); }

    CTextBox& AddCell(int column, const std::string& text, int indent = 0)
    {
        // The division truncates: 7 columns in 1000 pixels get 142 each, and the last 6 pixels
        // stay unused on the right.
        const int width = m_rect.Width() / CountColumns();
        const int left = m_rect.left + column * width;
        CRect box{left + indent, m_rect.top, left + width, m_rect.bottom};
        // The frame's line would run through the outermost letters and digits.
        const int clearance = m_params.m_nFontHeight / 4;
        box.left = std::max(box.left, m_rect.left + clearance);
        box.right = std::min(box.right, m_rect.right - clearance);
        return AddTextBox(box)
            .Condense()
            .SetAlignment(Columns()[column].alignment)
            .SetLabel(QString::fromStdString(text).left(kMaxCellCharacters).toStdString());
    }
};

class CPrintROIHeader final : public CPrintROILine
{
public:
    using CPrintROILine::CPrintROILine;

private:
    void CreateChildren() override
    {
        for (int column = 0; column < CountColumns(); ++column)
            AddCell(column, Columns()[column].title).SetBold();
    }
};

class CPrintROIRow final : public CPrintROILine
{
public:
    CPrintROIRow(const CPrintParams& params, const CRect& rect, const CROITable::CRow& row)
        : CPrintROILine(params, rect), m_row(row)
    {
    }

private:
    int SwatchMargin() const { return std::max(m_rect.Height() / 5, 2); }

    void CreateChildren() override
    {
        // The swatch starts one margin from the left and is a square: a row 50 pixels high has a
        // margin of 10 and a swatch from 10 to 40, and the text begins at 52.
        const int roomForSwatch = 5 * SwatchMargin() + 2;
        // The headings set the number of cells, and at() throws for a row that has fewer.
        for (int column = 0; column < CountColumns(); ++column)
            AddCell(column, m_row.cells.at(column), column == 0 ? roomForSwatch : 0);
    }

    void DrawSelf(CDC& dc) const override
    {
        // This replaces the outline of the base class, so the rows have no lines around them.
        const int margin = SwatchMargin();
        dc.FillRect(
            {m_rect.left + margin, m_rect.top + margin, m_rect.left + m_rect.Height() - margin, m_rect.bottom - margin},
            m_row.color);
    }

    const CROITable::CRow& m_row;
};

} // namespace

void CPrintROI::CreateChildren()
{
    if (!m_params.m_roiTable)
        return;

    AddChildVertical<CPrintROIHeader>(kHeaderShare);
    const std::vector<CROITable::CRow>& rows = m_params.m_roiTable->rows;
    for (std::size_t i = 0; i < std::min(rows.size(), kMaxRows); ++i)
        AddChildVertical<CPrintROIRow>(kRowShare, rows[i]);
}

} // namespace mca
