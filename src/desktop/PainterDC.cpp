/*
 * Carries out the drawing calls of CDC with a QPainter, in one of three ways that the paint
 * engine's type settles at the start. A raster engine gets its lines and ellipses from the pixel
 * routines, a recorded picture gets hairlines so that thin shapes survive scaling down, and other
 * engines get plain vectors. Text goes through Realize, which turns a requested font into a Qt
 * font with metrics and a stretch, and keeps it. The painter's save stack holds one entry for the
 * object and, above it, one for the clip while there is one.
 */
#include "desktop/PainterDC.h"

#include "desktop/PixelShapes.h"
#include "desktop/QtConversions.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace mca {
namespace {

// The pen width that is one pixel of the screen at any zoom.
constexpr int kHairline = 0;

// Points name pixels, whose middles lie half a unit further on.
QPolygonF ThroughPixelCenters(std::span<const CPoint> points)
{
    QPolygonF polygon;
    polygon.reserve(std::ssize(points));
    for (const CPoint point : points)
        polygon.emplace_back(point.x + 0.5, point.y + 0.5);
    return polygon;
}

QFont MakeFont(const CFont& request, QPaintDevice* device)
{
    QFont font(QFont(QString::fromStdString(request.face)), device);
    font.setStyleHint(request.face.starts_with("Courier") ? QFont::Monospace : QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(request.weight));
    // Keeps the widths that the face was designed with, so that a text measures the same on every device.
    font.setHintingPreference(QFont::PreferVerticalHinting);

    // A negative height is the em itself. A positive one is that of the whole line, so a trial at
    // 1000 pixels finds the ratio: if the trial line is 1150 high, a height of 20 gives 20 * 1000
    // / 1150, cut to 17.
    int em = -request.height;
    if (request.height > 0) {
        constexpr int kTrialEm = 1000;
        font.setPixelSize(kTrialEm);
        em = static_cast<int>(request.height * kTrialEm / QFontMetricsF(font, device).height());
    }
    // Qt rejects a pixel size of zero or less.
    font.setPixelSize(std::max(1, em));
    return font;
}

// Over running text. What a face declares as its average is taken over every script that it covers.
double AverageCharWidth(const QFontMetricsF& metrics)
{
    const QString sample = "the quick brown fox jumps over the lazy dog";
    return metrics.horizontalAdvance(sample) / static_cast<double>(sample.size());
}

double TopOfLine(const CRect& rect, double height, VAlign alignment)
{
    // Negative when the text is taller than the rectangle: 16 in 10 leaves -6, and centred text
    // starts 3 above the top.
    const double room = rect.Height() - height;
    return rect.top + (alignment == VAlign::Top ? 0.0 : alignment == VAlign::Center ? room / 2 : room);
}

} // namespace

CPainterDC::CPainterDC(QPainter& painter)
    : m_painter(painter),
      m_bRaster(painter.paintEngine()->type() == QPaintEngine::Raster),
      m_bPreview(painter.paintEngine()->type() == QPaintEngine::Picture)
{
    m_painter.save();
}

CPainterDC::~CPainterDC()
{
    // The clip's entry lies on top of the save stack, so it has to go before the constructor's.
    SetClip(std::nullopt);
    m_painter.restore();
}

void CPainterDC::Polyline(std::span<const CPoint> points, const CPen& pen)
{
    if (m_bRaster) {
        DrawPixelLines(m_painter, points, pen);
        return;
    }
    const Qt::PenStyle style = pen.dotted ? Qt::DotLine : Qt::SolidLine;
    const int width = m_bPreview && pen.width == 1 ? kHairline : pen.width;
    m_painter.setPen(QPen(ToQColor(pen.color), width, style, Qt::SquareCap, Qt::RoundJoin));
    m_painter.drawPolyline(ThroughPixelCenters(points));
}

void CPainterDC::FillRect(const CRect& rect, ColorRef color)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    m_painter.fillRect(ToQRect(rect), ToQColor(color));
    KeepVisibleInPreview(rect, color);
}

void CPainterDC::FillPolygon(std::span<const CPoint> points, ColorRef color)
{
    if (points.empty())
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ToQColor(color));
    m_painter.drawPolygon(ThroughPixelCenters(points));

    // The fill ends at the middles of the outer pixels, and the outline covers the rest of them.
    // The first point is repeated because Polyline does not close the figure.
    std::vector<CPoint> edge(points.begin(), points.end());
    edge.push_back(points.front());
    Polyline(edge, {color});
}

void CPainterDC::FillEllipse(const CRect& bounds, ColorRef color)
{
    if (m_bRaster) {
        FillPixelEllipse(m_painter, bounds, color);
        return;
    }
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ToQColor(color));
    m_painter.drawEllipse(QRectF(ToQRect(bounds)));
    KeepVisibleInPreview(bounds, color);
}

void CPainterDC::InvertRect(const CRect& rect)
{
    // Difference with white turns a channel of 200 into 55, and a second call brings back 200. The
    // other drawing calls count on the normal mode, so it is set again afterwards.
    m_painter.setCompositionMode(QPainter::CompositionMode_Difference);
    FillRect(rect, kWhite);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CPainterDC::Text(const std::string& text, const CRect& rect, const CFont& font, const CTextFormat& format,
                      ColorRef color)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;

    const CRealFont& real = Realize(font);
    QString line = QString::fromStdString(text);
    // The metrics are those before the stretch, so the limit must be too: a width of 100 at a
    // stretch of 1.25 has room for 80.
    if (format.endEllipsis)
        line = real.metrics.elidedText(line, Qt::ElideRight, rect.Width() / real.stretch);
    const double width = real.metrics.horizontalAdvance(line) * real.stretch;
    const double left = format.horizontal == HAlign::Left ? rect.left : rect.right - width;
    const double top = TopOfLine(rect, real.metrics.height(), format.vertical);
    const double baseline = top + real.metrics.ascent();
    // Added to the clip so that a line taller than the rectangle keeps its full height and is cut
    // at the sides only.
    const QRect wholeHeight = QRectF(rect.left, top, rect.Width(), real.metrics.height()).toAlignedRect();

    m_painter.save();
    // The clip is in the rectangle's coordinates, so it comes before the transform. The move comes
    // before the stretch, which would otherwise shift the starting point as well.
    m_painter.setClipRect(ToQRect(rect) | wholeHeight, Qt::IntersectClip);
    m_painter.translate(qRound(left), qRound(baseline));
    m_painter.scale(real.stretch, 1.0);
    m_painter.setFont(real.font);
    m_painter.setPen(ToQColor(color));
    m_painter.drawText(QPointF(), line);
    m_painter.restore();
}

CSize CPainterDC::MeasureText(const std::string& text, const CFont& font)
{
    const CRealFont& real = Realize(font);
    const double width = real.metrics.horizontalAdvance(QString::fromStdString(text)) * real.stretch;
    // Rounded up so that the text fits. A positive height is returned as asked, because the em was
    // cut to whole pixels and the metrics may differ a little.
    return {qCeil(width), font.height > 0 ? font.height : qCeil(real.metrics.height())};
}

// Our clip lies within any that the painter came with.
void CPainterDC::SetClip(std::optional<CRect> clip)
{
    // Drops the former clip first. Intersecting with it could only make the clip smaller.
    if (m_bClipped)
        m_painter.restore();
    m_bClipped = clip.has_value();
    if (!clip)
        return;
    m_painter.save();
    m_painter.setClipRect(clip->left, clip->top, std::max(0, clip->Width()), std::max(0, clip->Height()),
                          Qt::IntersectClip);
}

// A preview shows a dozen printer pixels in one of the screen's, where a dot or a narrow bar would vanish.
void CPainterDC::KeepVisibleInPreview(const CRect& shape, ColorRef color)
{
    if (!m_bPreview)
        return;
    const int middle = shape.left + shape.Width() / 2;
    m_painter.setPen(QPen(ToQColor(color), kHairline));
    m_painter.drawLine(middle, shape.top, middle, shape.bottom);
}

const CPainterDC::CRealFont& CPainterDC::Realize(const CFont& request)
{
    if (const auto known = std::ranges::find(m_fonts, request, &CRealFont::request); known != m_fonts.end())
        return *known;

    const QFont font = MakeFont(request, m_painter.device());
    const QFontMetricsF metrics(font, m_painter.device());
    // A requested width of 10 over an average of 8 stretches by 1.25. Zero keeps the face's own
    // widths.
    const double stretch = request.charWidth > 0 ? request.charWidth / AverageCharWidth(metrics) : 1.0;
    // A list does not move its elements, so references returned earlier stay valid as fonts are
    // added.
    return m_fonts.emplace_back(CRealFont{request, font, metrics, stretch});
}

} // namespace mca
