/*
 * Draws the axes of a plot with a tick and a label at each end, on screen or for print. The two
 * public drawing methods differ in their layout, which DrawAxes passes on to the label methods.
 * Positions come from m_params, whose rectangle and scales must be set beforehand, while m_rcBox
 * bounds the labels outside the plot.
 */
#include "plot/SpectrumFrame.h"

#include "platform/Text.h"
#include "spectrum/Spectrum.h"

namespace mca {
namespace {

// A light button face whatever the desktop's theme, since axes and labels are black.
constexpr ColorRef kBackground = 0xF0F0F0;
constexpr CPen kAxisPen{kBlack};
constexpr int kLabelGap = 4;

// A figure that lost part of its first digit would read as another, so one that is too wide is set smaller.
void DrawLabel(CDC& dc, const std::string& text, const CRect& rect, CFont font, const CTextFormat& format)
{
    // With 116 pixels of room, a text 145 wide at height -12 is set at -9: the division keeps the
    // sign and rounds toward the smaller size. Without the check on the room, a narrow rectangle
    // could make the height zero or flip its sign.
    const int room = rect.Width() - kLabelGap;
    if (const int width = dc.MeasureText(text, font).cx; width > room && room > 0)
        font.height = font.height * room / width;
    dc.Text(text, rect, font, format, kBlack);
}

} // namespace

void CSpectrumFrame::Draw(CDC& dc) const
{
    dc.FillRect(m_rcBox, kBackground);
    DrawAxes(dc, {.font = {.face = "Courier New", .height = -12, .weight = 600},
                  .tickLength = 10,
                  .labelWidth = 120,
                  .labelHeight = 20,
                  .lowLabelGap = kLabelGap});
}

void CSpectrumFrame::DrawForPrint(CDC& dc, int fontHeight) const
{
    // Sizes follow the box, so the proportions hold at any printer resolution: a box 2000 wide
    // gets ticks of 20 and labels of 500.
    const int tickLength = m_rcBox.Width() / 100;
    DrawAxes(dc, {.font = {.face = "Arial", .height = fontHeight},
                  .tickLength = tickLength,
                  .labelWidth = m_rcBox.Width() / 4,
                  .labelHeight = m_rcBox.Height() / 20,
                  .lowLabelGap = tickLength / 2});
}

std::string CSpectrumFrame::FormatCountLabel(std::int64_t value) const
{
    // On this axis the value is a power of ten and not a count, so 0 reads "1" and 3 reads "1e3".
    if (m_params.m_bLogScale)
        return value == 0 ? "1" : value == 1 ? "10" : value == 2 ? "100" : "1e" + std::to_string(value);
    if (value < 1000)
        return std::to_string(value);

    // 12345 becomes "1.23e4". 9996 passes 9.996, which is still divided, and becomes "1.00e4".
    double mantissa = static_cast<double>(value);
    int exponent = 0;
    // What would be rounded to "10.00" belongs to the next decade.
    for (; mantissa >= 9.995; mantissa /= 10.0)
        ++exponent;
    return Format("%1.2fe%d", mantissa, exponent);
}

void CSpectrumFrame::DrawAxes(CDC& dc, const CLayout& layout) const
{
    const auto [left, top, right, bottom] = m_params.m_rcPlot;
    // One bent line, down the left side and along the bottom.
    const CPoint axes[] = {{left, top}, {left, bottom}, {right, bottom}};
    dc.Polyline(axes, kAxisPen);
    // Without a spectrum the axes stay bare, since DrawChannelLabels needs it to format its
    // figures.
    if (m_pSpectrum) {
        DrawChannelLabels(dc, layout);
        DrawCountLabels(dc, layout);
    }
}

void CSpectrumFrame::DrawChannelLabels(CDC& dc, const CLayout& layout) const
{
    const auto [left, top, right, bottom] = m_params.m_rcPlot;
    const int tickEnd = bottom + layout.tickLength;
    const int first = m_params.m_nFirstChannel;
    // The last channel shown, one less than LastChannel gives for a fitted plot: 1024 channels
    // from 0 end at 1023.
    const int last = first + m_params.m_nChannelsShown - 1;

    dc.Line({left, bottom}, {left, tickEnd}, kAxisPen);
    DrawLabel(dc, m_pSpectrum->FormatChannel(first, true), {left, tickEnd, left + layout.labelWidth, m_rcBox.bottom},
              layout.font, {HAlign::Left, VAlign::Center});

    dc.Line({right, bottom}, {right, tickEnd}, kAxisPen);
    DrawLabel(dc, m_pSpectrum->FormatChannel(last, true), {right - layout.labelWidth, tickEnd, right, m_rcBox.bottom},
              layout.font, {HAlign::Right, VAlign::Center});
}

void CSpectrumFrame::DrawCountLabels(CDC& dc, const CLayout& layout) const
{
    const auto [left, top, right, bottom] = m_params.m_rcPlot;
    const int tickEnd = left - layout.tickLength;
    // The lowest logarithmic label reads "1" when the offset is 0, so its tick stands at a count
    // of 1, a little above the bottom edge. A linear axis has the offset itself at the bottom.
    const int low = m_params.m_bLogScale ? m_params.CountToY(1) : bottom;
    // In 64 bits, adding the range below cannot overflow.
    const std::int64_t lowest = m_params.m_nOffset;

    dc.Line({left, low}, {tickEnd, low}, kAxisPen);
    // This label stands on its tick and the top one hangs below its own, so both rectangles extend
    // inward from the ends of the axis.
    DrawLabel(dc, FormatCountLabel(lowest), {m_rcBox.left, low - layout.labelHeight, tickEnd - layout.lowLabelGap, low},
              layout.font, {HAlign::Right, VAlign::Bottom});

    dc.Line({left, top}, {tickEnd, top}, kAxisPen);
    DrawLabel(dc, FormatCountLabel(lowest + m_params.m_nRange),
              {m_rcBox.left, top, tickEnd - kLabelGap, top + layout.labelHeight}, layout.font,
              {HAlign::Right, VAlign::Top});
}

} // namespace mca
