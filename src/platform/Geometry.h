#pragma once

namespace mca {

struct CPoint
{
    int x = 0;
    int y = 0;

    bool operator==(const CPoint&) const = default;
};

struct CSize
{
    int cx = 0;
    int cy = 0;

    bool operator==(const CSize&) const = default;
};

// The right and bottom edges lie just outside.
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    bool operator==(const CRect&) const = default;
};

} // namespace mca
