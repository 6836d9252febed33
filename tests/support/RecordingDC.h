#pragma once

#include "platform/DC.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace mca {

inline void PrintTo(const CPoint& p, std::ostream* out)
{
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

// One call of a CDC. Only the fields that its kind has are filled.
struct CDrawCall
{
    enum class Kind { Polyline, Rect, Polygon, Ellipse, Inversion, Text };

    Kind kind;
    ColorRef color = kBlack;
    std::vector<CPoint> points{};
    CRect rect{};
    CPen pen{};
    std::string text{};
    CFont font{};
    CTextFormat format{};
    std::optional<CRect> clip{};
};

// Keeps what is drawn, in order.
struct CRecordingDC final : CDC
{
    using Kind = CDrawCall::Kind;

    std::vector<CDrawCall> calls;
    std::optional<CRect> clip;

    std::vector<CDrawCall> Calls(Kind kind) const
    {
        std::vector<CDrawCall> found;
        std::ranges::copy_if(calls, std::back_inserter(found), [kind](auto& call) { return call.kind == kind; });
        return found;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const CDrawCall& call : Calls(Kind::Text))
            texts.push_back(call.text);
        return texts;
    }

    void Polyline(std::span<const CPoint> points, const CPen& pen) override
    {
        Add({.kind = Kind::Polyline, .color = pen.color, .points = {points.begin(), points.end()}, .pen = pen});
    }
    void FillRect(const CRect& rect, ColorRef color) override
    {
        Add({.kind = Kind::Rect, .color = color, .rect = rect});
    }
    void FillPolygon(std::span<const CPoint> points, ColorRef color) override
    {
        Add({.kind = Kind::Polygon, .color = color, .points = {points.begin(), points.end()}});
    }
    void FillEllipse(const CRect& bounds, ColorRef color) override
    {
        Add({.kind = Kind::Ellipse, .color = color, .rect = bounds});
    }
    void InvertRect(const CRect& rect) override { Add({.kind = Kind::Inversion, .rect = rect}); }
    void Text(const std::string& text, const CRect& rect, const CFont& font, const CTextFormat& format,
              ColorRef color) override
    {
        Add({.kind = Kind::Text, .color = color, .rect = rect, .text = text, .font = font, .format = format});
    }
    // Every byte is as wide as the font's character width or, without one, half its height.
    CSize MeasureText(const std::string& text, const CFont& font) override
    {
        const int height = std::abs(font.height);
        return {static_cast<int>(text.size()) * (font.charWidth > 0 ? font.charWidth : height / 2), height};
    }
    void SetClip(std::optional<CRect> newClip) override { clip = newClip; }

private:
    void Add(CDrawCall call)
    {
        call.clip = clip;
        calls.push_back(std::move(call));
    }
};

} // namespace mca
