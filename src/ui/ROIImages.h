#pragma once

#include "spectrum/AllowedColors.h"

#include <QIcon>

#include <array>

namespace mca {

// A small framed square for each allowed colour. That of "Colorless" is transparent.
class CROIImages
{
public:
    static constexpr int kSize = 16;

    CROIImages();

    const QIcon& At(int colorIndex) const { return m_imageList.at(colorIndex); }

private:
    std::array<QIcon, CAllowedColors::kCount> m_imageList;
};

} // namespace mca
