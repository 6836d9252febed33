#pragma once

#include "platform/DC.h"

#include <string>
#include <vector>

namespace mca {

// A copy of what the ROI list shows, for the printed page.
struct CROITable
{
    struct CColumn
    {
        std::string title;
        HAlign alignment = HAlign::Left;
    };

    struct CRow
    {
        ColorRef color = kBlack;
        std::vector<std::string> cells; // one for each column
    };

    std::vector<CColumn> columns;
    std::vector<CRow> rows;
};

} // namespace mca
