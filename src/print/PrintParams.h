#pragma once

#include "platform/DC.h"
#include "platform/Profile.h"
#include "print/ROITable.h"

#include <optional>
#include <string>

namespace mca {

class CMCADoc;

// The part of the paper that the printer can reach.
struct CPrintableArea
{
    CSize pixels;
    CSize millimetres;

    bool operator==(const CPrintableArea&) const = default;
};

// What one print job builds its page from. Lengths are in printer pixels.
struct CPrintParams
{
    // Measures the paper, and notes the result in the profile.
    void SetupFromDC(CDC& dc, const CPrintableArea& area, CProfile& profile);

    CDC* m_pDC = nullptr; // measures text; set only while the page is built
    CPrintableArea m_area;
    float m_fPxPerMmX = 1;
    float m_fPxPerMmY = 1;
    CRect m_rcFrame; // centred on the printable area, which it may overlap
    int m_nFontHeight = 0;
    int m_nCharWidth = 0; // of the condensed texts; 0 keeps the font's own proportions
    int m_nPlotLeftInset = 0;

    const CMCADoc* m_pDoc = nullptr;

    // The bottom panel's answer to HINT_PRINT_PARAMS: what it shows at that moment.
    std::optional<CROITable> m_roiTable;
    std::string m_strCursorLabel; // with its colon
    std::string m_strCursorPos;
    std::string m_strCursorCounts;
};

} // namespace mca
