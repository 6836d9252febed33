#pragma once

#include "platform/DC.h"

namespace mca {

// Passes everything on, but draws grey for white. White is the colour of the tenth ROI: it shows on the screen's green,
// but on paper that ROI's peak would be missing from the spectrum.
class CPaperDC final : public CDC
{
public:
    static constexpr ColorRef kInkForWhite = 0x808080;

    explicit CPaperDC(CDC& dc) : m_dc(dc) {}

    void Polyline(std::span<const CPoint> points, const CPen& pen) override
    {
        m_dc.Polyline(points, {Ink(pen.color), pen.width, pen.dotted});
    }
    void FillRect(const CRect& rect, ColorRef color) override { m_dc.FillRect(rect, Ink(color)); }
    void FillPolygon(std::span<const CPoint> points, ColorRef color) override { m_dc.FillPolygon(points, Ink(color)); }
    void FillEllipse(const CRect& bounds, ColorRef color) override { m_dc.FillEllipse(bounds, Ink(color)); }
    void InvertRect(const CRect& rect) override { m_dc.InvertRect(rect); }
    void Text(const std::string& text, const CRect& rect, const CFont& font, const CTextFormat& format,
              ColorRef color) override
    {
        m_dc.Text(text, rect, font, format, Ink(color));
    }
    CSize MeasureText(const std::string& text, const CFont& font) override { return m_dc.MeasureText(text, font); }
    void SetClip(std::optional<CRect> clip) override { m_dc.SetClip(clip); }

private:
    static ColorRef Ink(ColorRef color) { return color == kWhite ? kInkForWhite : color; }

    CDC& m_dc;
};

} // namespace mca
