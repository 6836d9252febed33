#pragma once

#include "print/DrawObject.h"

namespace mca {

// The report page, and the root of its tree:
//
//     document name                    print date
//     spectrum                         hardware setup
//                                      status
//                                      cursor
//     ROI table
//
// Texts and tables are fixed when it is made; only the plot is read each time it is drawn. The bottom panel is hidden
// for as long as it lives.
class CPrintFrame final : public CDrawObject
{
public:
    explicit CPrintFrame(const CPrintParams& params);
    ~CPrintFrame() override;

    void Draw(CDC& dc) const override;

private:
    void CreateChildren() override;
};

} // namespace mca
