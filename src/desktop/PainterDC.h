#pragma once

#include "platform/DC.h"

#include <QFont>
#include <QFontMetricsF>

#include <list>

class QPainter;

namespace mca {

// Draws through an active QPainter. On a screen or an image, lines lie on whole device pixels at any scale factor;
// on paper they are vectors, and text is text.
class CPainterDC final : public CDC
{
public:
    // The painter gets its state back when this ends.
    explicit CPainterDC(QPainter& painter);
    ~CPainterDC() override;
    CPainterDC(const CPainterDC&) = delete;
    CPainterDC& operator=(const CPainterDC&) = delete;

    void Polyline(std::span<const CPoint> points, const CPen& pen) override;
    void FillRect(const CRect& rect, ColorRef color) override;
    void FillPolygon(std::span<const CPoint> points, ColorRef color) override;
    void FillEllipse(const CRect& bounds, ColorRef color) override;
    void InvertRect(const CRect& rect) override;
    void Text(const std::string& text, const CRect& rect, const CFont& font, const CTextFormat& format,
              ColorRef color) override;
    CSize MeasureText(const std::string& text, const CFont& font) override;
    void SetClip(std::optional<CRect> clip) override;

private:
    // What a CFont comes to on this device.
    struct CRealFont
    {
        CFont request;
        QFont font;
        QFontMetricsF metrics;
        double stretch; // horizontal; the metrics are those before it
    };

    void KeepVisibleInPreview(const CRect& shape, ColorRef color);
    const CRealFont& Realize(const CFont& request);

    QPainter& m_painter;
    const bool m_bRaster;
    const bool m_bPreview; // a page is being recorded, to be shown scaled down
    bool m_bClipped = false;
    std::list<CRealFont> m_fonts;
};

} // namespace mca
