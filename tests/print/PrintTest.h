/*
 * Gives print tests a ready document, two paper sizes and a way to read frames back from recorded
 * drawing. The fixture connects the document to a fake frame before a test body runs.
 */
#pragma once

#include "document/MCADoc.h"
#include "print/PrintParams.h"
#include "support/FakeFrame.h"
#include "support/RecordingDC.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace mca {

inline constexpr CPrintableArea kA4{{4960, 7016}, {210, 297}};
inline constexpr CPrintableArea kA4Landscape{{7016, 4960}, {297, 210}};

inline std::vector<CRect> Outlines(const CRecordingDC& dc)
{
    std::vector<CRect> outlines;
    for (const CDrawCall& call : dc.Calls(CDrawCall::Kind::Polyline)) {
        // Points 0 and 2 are opposite corners, so a rectangle drawn from its top left comes back
        // normalised.
        if (const std::vector<CPoint>& p = call.points; p.size() == 5 && p.front() == p.back())
            outlines.push_back({p[0].x, p[0].y, p[2].x, p[2].y});
    }
    return outlines;
}

// A document whose first 1024 channels are on display.
struct CPrintTest : testing::Test, CTestServices
{
    CFakeFrame frame;
    CMCADoc doc{services, [](CPortSelection&) {}};

    CPrintTest()
    {
        doc.SetFrame(frame);
        doc.m_drawParams.m_nChannelsShown = 1024;
        doc.m_drawParams.m_nRange = 5;
        doc.m_drawParams.m_nDrawMode = DrawMode::Line;
    }
};

} // namespace mca
