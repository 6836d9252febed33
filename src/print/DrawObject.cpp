/*
 * Cuts a rectangle into stacked children and draws the resulting tree. Adding a child fixes the
 * stacking direction, takes the next rectangle from the far edge of the last child, and has the
 * new child build its own children before it joins the list.
 */
#include "print/DrawObject.h"

#include "platform/Saturate.h"

namespace mca {
namespace {

constexpr double kOutlinesPerMm = 5.0;

} // namespace

void CDrawObject::Draw(CDC& dc) const
{
    DrawSelf(dc);
    for (const auto& child : m_children)
        child->Draw(dc);
}

void CDrawObject::DrawSelf(CDC& dc) const
{
    dc.Outline(m_rect, {.width = std::max(TruncateToInt(m_params.m_fPxPerMmX / kOutlinesPerMm), 1)});
}

int CDrawObject::WidthShare(double fraction) const
{
    return TruncateToInt(fraction * m_rect.Width());
}

bool CDrawObject::AdoptLayout(Layout layout)
{
    if (m_nLayout == Layout::None)
        m_nLayout = layout;
    return m_nLayout == layout;
}

CRect CDrawObject::NextRow(double fraction) const
{
    CRect row = m_rect;
    if (!m_children.empty())
        row.top = m_children.back()->m_rect.bottom;
    // The share is of the whole height, not of what is left: in a node 1000 pixels high, 0.25
    // after a child that ends at 600 gives 600 to 850, and after one that ends at 900 it gives 900
    // to 1000.
    if (fraction != kRest)
        row.bottom = std::min(row.top + TruncateToInt(fraction * m_rect.Height()), m_rect.bottom);
    return row;
}

CRect CDrawObject::NextColumn(double fraction) const
{
    CRect column = m_rect;
    if (!m_children.empty())
        column.left = m_children.back()->m_rect.right;
    if (fraction != kRest)
        column.right = std::min(column.left + TruncateToInt(fraction * m_rect.Width() + 0.5), m_rect.right);
    return column;
}

CDrawObject& CDrawObject::Append(std::unique_ptr<CDrawObject> child)
{
    // The child is fully constructed by now, so the call reaches its override, which a call from
    // the base constructor would not.
    child->CreateChildren();
    return *m_children.emplace_back(std::move(child));
}

} // namespace mca
