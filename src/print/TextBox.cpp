/*
 * Builds one line of page text. The setters only store state and return the box, so a caller can
 * chain them after AddTextBox, which hands the box to its parent and gives back a reference. The
 * stored state turns into one or two texts only when DrawSelf runs.
 */
#include "print/TextBox.h"

#include "platform/Saturate.h"

namespace mca {
namespace {

constexpr int kBoldWeight = 700;
constexpr double kLabelGapMm = 1.6;

CFont Bold(CFont font)
{
    font.weight = kBoldWeight;
    return font;
}

} // namespace

CTextBox& CDrawObject::AddTextBox(const CRect& rect)
{
    AdoptLayout(Layout::Absolute);
    return static_cast<CTextBox&>(Append(std::make_unique<CTextBox>(m_params, rect)));
}

CTextBox::CTextBox(const CPrintParams& params, const CRect& rect)
    : CDrawObject(params, rect), m_font{.height = params.m_nFontHeight}
{
}

CTextBox& CTextBox::SetLabel(std::string label)
{
    m_strLabel = std::move(label);
    return *this;
}

CTextBox& CTextBox::SetValue(std::string value)
{
    m_strValue = std::move(value);
    return *this;
}

CTextBox& CTextBox::SetAlignment(HAlign alignment)
{
    m_format.horizontal = alignment;
    return *this;
}

CTextBox& CTextBox::SetBold()
{
    m_font = Bold(m_font);
    return *this;
}

CTextBox& CTextBox::Condense()
{
    m_font.charWidth = m_params.m_nCharWidth;
    return *this;
}

CTextBox& CTextBox::SetValueColumn(int x)
{
    m_nLabelX = x;
    return *this;
}

// Measures in bold because DrawSelf draws a label with a value column in bold. Text and character
// width must therefore be set first. With left 100, a label 200 wide and 23.6 pixels per mm, the
// gap is 37.76 and the column starts at 337.
CTextBox& CTextBox::FitLabel()
{
    const int labelWidth = m_params.m_pDC->MeasureText(m_strLabel, Bold(m_font)).cx;
    return SetValueColumn(TruncateToInt(m_rect.left + labelWidth + kLabelGapMm * m_params.m_fPxPerMmX));
}

void CTextBox::DrawSelf(CDC& dc) const
{
    if (!m_nLabelX) {
        dc.Text(m_strLabel + m_strValue, m_rect, m_font, m_format, kBlack);
        return;
    }
    dc.Text(m_strLabel, {m_rect.left, m_rect.top, *m_nLabelX, m_rect.bottom}, Bold(m_font), m_format, kBlack);
    dc.Text(m_strValue, {*m_nLabelX, m_rect.top, m_rect.right, m_rect.bottom}, m_font, m_format, kBlack);
}

} // namespace mca
