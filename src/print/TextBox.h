#pragma once

#include "print/DrawObject.h"

#include <optional>
#include <string>

namespace mca {

// One line of the page, without an outline: a label and a value. With a value column the label is bold; without one
// the two form a single text. What does not fit ends in an ellipsis.
class CTextBox final : public CDrawObject
{
public:
    CTextBox(const CPrintParams& params, const CRect& rect);

    CTextBox& SetLabel(std::string label);
    CTextBox& SetValue(std::string value);
    CTextBox& SetAlignment(HAlign alignment);
    CTextBox& SetBold();
    // Takes the job's character width.
    CTextBox& Condense();

    CTextBox& SetValueColumn(int x);
    // Starts the value column just after the label, as it is set by now.
    CTextBox& FitLabel();

private:
    void DrawSelf(CDC& dc) const override;

    CFont m_font;
    CTextFormat m_format{.vertical = VAlign::Center, .endEllipsis = true};
    std::optional<int> m_nLabelX; // may be negative, on paper narrower than the page
    std::string m_strLabel;
    std::string m_strValue;
};

} // namespace mca
