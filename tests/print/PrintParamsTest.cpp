/*
 * Feeds paper sizes, given in pixels and in millimetres, to SetupFromDC and checks the scale,
 * frame and insets it derives from them.
 */
#include "print/PrintTest.h"

namespace mca {
namespace {

struct PrintParams : testing::Test
{
    CMemoryProfile profile;
    CRecordingDC dc;
    CPrintParams params;
};

TEST_F(PrintParams, A4At600DpiIsMeasuredAndNotedInTheProfile)
{
    params.SetupFromDC(dc, kA4, profile);

    EXPECT_FLOAT_EQ(params.m_fPxPerMmX, 23.619047F);
    EXPECT_FLOAT_EQ(params.m_fPxPerMmY, 23.622896F);
    EXPECT_EQ(params.m_nFontHeight, 70);
    EXPECT_EQ(params.m_rcFrame, (CRect{354, 307, 4605, 6685}));
    EXPECT_EQ(profile.ReadInt({"Printing", "PageWidth"}), 4960);
    EXPECT_EQ(profile.ReadInt({"Printing", "PageHeight"}), 7016);
    EXPECT_EQ(profile.ReadInt({"Printing", "DrawLineWidth"}), 8);
}

TEST_F(PrintParams, TheFrameIsCentredAndFollowsTheOrientation)
{
    // Margins come out as whole millimetres, halved towards zero, before they are scaled. Portrait
    // A4 leaves (297 - 270) / 2 = 13 mm, hence 130 pixels at the top, and the paper that is too
    // small gives (147 - 180) / 2 = -16 mm, hence -160. Square paper counts as landscape.
    const struct
    {
        const char* paper;
        CSize millimetres;
        CRect frame;
        int charWidth;
        int plotInset;
    } cases[] = {
        {"portrait", {210, 297}, {150, 130, 1950, 2830}, 20, 80},
        {"landscape", {297, 210}, {130, 150, 2830, 1950}, 0, 5},
        {"square", {300, 300}, {150, 600, 2850, 2400}, 0, 5},
        {"too small", {147, 210}, {-160, -300, 1640, 2400}, 20, 80},
    };
    for (const auto& [paper, mm, frame, charWidth, plotInset] : cases) {
        SCOPED_TRACE(paper);
        params.SetupFromDC(dc, {{mm.cx * 10, mm.cy * 10}, mm}, profile);
        EXPECT_EQ(params.m_rcFrame, frame);
        EXPECT_EQ(params.m_nCharWidth, charWidth);
        EXPECT_EQ(params.m_nPlotLeftInset, plotInset);
    }
}

} // namespace
} // namespace mca
