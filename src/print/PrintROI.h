#pragma once

#include "print/DrawObject.h"

namespace mca {

// The ROI table: the list's headings and as many of its rows as the page holds, each behind a swatch of its colour.
class CPrintROI final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void CreateChildren() override;
};

} // namespace mca
