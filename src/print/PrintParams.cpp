/*
 * Derives a job's measures from the printable area: the resolution along each axis, the font
 * height, and a frame of fixed size in millimetres, centred on the area and chosen by orientation.
 * The page size and a line width also go into the profile.
 */
#include "print/PrintParams.h"

#include "platform/Saturate.h"

namespace mca {
namespace {

constexpr CProfileKey kPageWidthKey{"Printing", "PageWidth"};
constexpr CProfileKey kPageHeightKey{"Printing", "PageHeight"};
constexpr CProfileKey kLineWidthKey{"Printing", "DrawLineWidth"};

constexpr double kFontHeightMm = 3.0;
constexpr double kLinesPerMm = 3.0;

struct COrientation
{
    CSize frameMm;
    int charWidth;
    int plotLeftInset;
};

constexpr COrientation kPortrait{{180, 270}, 20, 80};
constexpr COrientation kLandscape{{270, 180}, 0, 5};

float PixelsPerMm(int pixels, int millimetres)
{
    // A size of zero millimetres counts as one, which avoids a division by zero.
    return static_cast<float>(static_cast<double>(pixels) / std::max(millimetres, 1));
}

int ToPixels(int millimetres, float pixelsPerMm)
{
    return TruncateToInt(millimetres * static_cast<double>(pixelsPerMm));
}

} // namespace

void CPrintParams::SetupFromDC(CDC& dc, const CPrintableArea& area, CProfile& profile)
{
    m_pDC = &dc;
    m_area = area;
    m_fPxPerMmX = PixelsPerMm(area.pixels.cx, area.millimetres.cx);
    m_fPxPerMmY = PixelsPerMm(area.pixels.cy, area.millimetres.cy);
    m_nFontHeight = TruncateToInt(m_fPxPerMmY * kFontHeightMm);

    // A square area counts as landscape.
    const COrientation& orientation = area.millimetres.cx < area.millimetres.cy ? kPortrait : kLandscape;
    m_nCharWidth = orientation.charWidth;
    m_nPlotLeftInset = orientation.plotLeftInset;

    const CSize frame = orientation.frameMm;
    // Negative when the area is smaller than the frame: 170 mm against 180 gives -5, and the frame
    // then reaches 5 mm beyond the area on both sides.
    const int marginX = (area.millimetres.cx - frame.cx) / 2;
    const int marginY = (area.millimetres.cy - frame.cy) / 2;
    m_rcFrame = {ToPixels(marginX, m_fPxPerMmX), ToPixels(marginY, m_fPxPerMmY),
                 ToPixels(marginX + frame.cx, m_fPxPerMmX), ToPixels(marginY + frame.cy, m_fPxPerMmY)};

    profile.WriteInt(kPageWidthKey, area.pixels.cx);
    profile.WriteInt(kPageHeightKey, area.pixels.cy);
    // Adding 0.5 before the truncation rounds to the nearest pixel: 23.6 pixels per mm give 7.87,
    // and so 8.
    profile.WriteInt(kLineWidthKey, TruncateToInt(m_fPxPerMmX / kLinesPerMm + 0.5));
}

} // namespace mca
