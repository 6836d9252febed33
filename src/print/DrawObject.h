#pragma once

#include "print/PrintParams.h"

#include <memory>
#include <vector>

namespace mca {

class CTextBox;

// A rectangle of the printed page, in printer pixels, and the rectangles cut from it. A node builds its children as
// soon as it is placed; the finished tree is only drawn, as often as needed.
class CDrawObject
{
public:
    // As a fraction: all the room that is left.
    static constexpr double kRest = 0;

    // The parameters must outlive the node.
    CDrawObject(const CPrintParams& params, const CRect& rect) : m_params(params), m_rect(rect) {}
    virtual ~CDrawObject() = default;
    CDrawObject(const CDrawObject&) = delete;
    CDrawObject& operator=(const CDrawObject&) = delete;

    // The node, then its children in the order in which they were added.
    virtual void Draw(CDC& dc) const;

    // Stack a child below, or to the right of, the last one. The fraction is of this node's whole height or width,
    // and the child ends at this node's edge at the latest. A node keeps to the way it placed its first child, and
    // ignores a request to stack in another.
    template <typename Child, typename... Args>
    void AddChildVertical(double fraction, const Args&... args)
    {
        if (AdoptLayout(Layout::Vertical))
            Append(std::make_unique<Child>(m_params, NextRow(fraction), args...));
    }

    template <typename Child>
    void AddChildHorizontal(double fraction)
    {
        if (AdoptLayout(Layout::Horizontal))
            Append(std::make_unique<Child>(m_params, NextColumn(fraction)));
    }

    // At a rectangle of its own, which a stack allows too. Defined with the text box.
    CTextBox& AddTextBox(const CRect& rect);

protected:
    virtual void CreateChildren() {}
    // Draws the outline.
    virtual void DrawSelf(CDC& dc) const;

    // This fraction of the node's width, truncated.
    int WidthShare(double fraction) const;

    const CPrintParams& m_params;
    const CRect m_rect;

private:
    enum class Layout { None, Vertical, Horizontal, Absolute };

    // Gives false when the node already has another.
    bool AdoptLayout(Layout layout);
    CRect NextRow(double fraction) const;
    CRect NextColumn(double fraction) const;
    CDrawObject& Append(std::unique_ptr<CDrawObject> child);

    std::vector<std::unique_ptr<CDrawObject>> m_children;
    Layout m_nLayout = Layout::None;
};

} // namespace mca
