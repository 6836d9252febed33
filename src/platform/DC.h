#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace mca {

struct CPen
{
    ColorRef color = kBlack;
    int width = 1;
    bool dotted = false;

    bool operator==(const CPen&) const = default;
};

struct CFont
{
    std::string face = "Arial";
    int height = 16;   // above 0 the height of the character cell, below 0 that of the em square
    int charWidth = 0; // average character width; 0 keeps the face's own proportions
    int weight = 400;

    bool operator==(const CFont&) const = default;
};

enum class HAlign { Left, Right };
enum class VAlign { Top, Center, Bottom };

// How one line of text stands in its rectangle.
struct CTextFormat
{
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool endEllipsis = false;

    bool operator==(const CTextFormat&) const = default;
};

// A surface to draw on, in device units: the screen, paper, or a recording in tests. The clip is its only state.
class CDC
{
public:
    virtual ~CDC() = default;

    // Joins the points; the last point itself is not painted.
    virtual void Polyline(std::span<const CPoint> points, const CPen& pen) = 0;
    virtual void FillRect(const CRect& rect, ColorRef color) = 0;
    // Fills the polygon and strokes its edge.
    virtual void FillPolygon(std::span<const CPoint> points, ColorRef color) = 0;
    virtual void FillEllipse(const CRect& bounds, ColorRef color) = 0;
    virtual void InvertRect(const CRect& rect) = 0;

    // Draws one line of UTF-8 text without a background. It is cut off at the rectangle's sides, but keeps its height.
    virtual void Text(const std::string& text, const CRect& rect, const CFont& font, const CTextFormat& format,
                      ColorRef color) = 0;
    virtual CSize MeasureText(const std::string& text, const CFont& font) = 0;

    virtual void SetClip(std::optional<CRect> clip) = 0;

    void Line(CPoint from, CPoint to, const CPen& pen)
    {
        const CPoint points[] = {from, to};
        Polyline(points, pen);
    }

    // A closed line through the four corners, the right and bottom edges included.
    void Outline(const CRect& r, const CPen& pen)
    {
        const CPoint points[] = {
            {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
        Polyline(points, pen);
    }
};

// Clips for as long as it lives. Clips do not nest.
class CScopedClip
{
public:
    CScopedClip(CDC& dc, const CRect& clip) : m_dc(dc) { m_dc.SetClip(clip); }
    ~CScopedClip() { m_dc.SetClip(std::nullopt); }
    CScopedClip(const CScopedClip&) = delete;
    CScopedClip& operator=(const CScopedClip&) = delete;

private:
    CDC& m_dc;
};

} // namespace mca
