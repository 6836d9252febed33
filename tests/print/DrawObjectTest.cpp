/*
 * Stacks boxes in rows or columns inside a root and checks their recorded outlines, and then how a
 * text box splits label and value. The first child decides the direction: a child for the other
 * one is left out, while a text box may still be added.
 */
#include "print/PrintTest.h"
#include "print/TextBox.h"

namespace mca {
namespace {

using testing::ElementsAre;

constexpr CRect kRoot{0, 0, 1001, 1001};

struct DrawObject : testing::Test
{
    CRecordingDC dc;
    CPrintParams params;
    CDrawObject root{params, kRoot};

    DrawObject()
    {
        params.m_pDC = &dc;
        params.m_fPxPerMmX = 10;
        params.m_nFontHeight = 30;
    }
};

TEST_F(DrawObject, RowsTruncateTheirShareOfTheWholeAndStopAtTheEdge)
{
    // 0.6 of 1001 is cut to 600 and 0.2 to 200. The third row has 201 pixels left for its 500, and
    // the fourth is empty at the edge.
    for (const double fraction : {0.6, 0.2, 0.5, 0.1})
        root.AddChildVertical<CDrawObject>(fraction);
    root.AddChildHorizontal<CDrawObject>(0.5);
    root.Draw(dc);

    EXPECT_THAT(Outlines(dc), ElementsAre(kRoot, CRect{0, 0, 1001, 600}, CRect{0, 600, 1001, 800},
                                          CRect{0, 800, 1001, 1001}, CRect{0, 1001, 1001, 1001}));
}

TEST_F(DrawObject, ColumnsRoundTheirShareAndTheLastTakesTheRest)
{
    // 750.75 rounds up to 751, where a row would be cut to 750.
    root.AddChildHorizontal<CDrawObject>(0.75);
    root.AddChildHorizontal<CDrawObject>(CDrawObject::kRest);
    root.AddTextBox({0, 0, 10, 10}).SetLabel("allowed in a stack");
    root.AddChildVertical<CDrawObject>(0.5);
    root.Draw(dc);

    EXPECT_THAT(Outlines(dc), ElementsAre(kRoot, CRect{0, 0, 751, 1001}, CRect{751, 0, 1001, 1001}));
    EXPECT_THAT(dc.Texts(), ElementsAre("allowed in a stack"));
}

TEST_F(DrawObject, WithoutAValueColumnLabelAndValueAreOneText)
{
    root.AddTextBox({0, 0, 500, 40}).SetLabel("Counts: ").SetValue("7");
    root.Draw(dc);

    EXPECT_THAT(dc.Texts(), ElementsAre("Counts: 7"));
    EXPECT_EQ(dc.calls.back().font, (CFont{.face = "Arial", .height = 30, .weight = 400}));
}

TEST_F(DrawObject, AValueFollowsItsBoldLabelEvenLeftOfThePaper)
{
    constexpr int kLabelAndGap = 8 * 15 + 16;
    // Eight characters of 15 pixels and a gap of 16 make 136, so the value begins at 236, 0 and
    // -264; zero and negative positions still count as a value column.
    for (const int left : {100, -kLabelAndGap, -400}) {
        SCOPED_TRACE(left);
        dc.calls.clear();
        CTextBox(params, {left, 0, 500, 40}).SetLabel("Counts: ").SetValue("7").FitLabel().Draw(dc);

        ASSERT_THAT(dc.Texts(), ElementsAre("Counts: ", "7"));
        EXPECT_EQ(dc.calls[0].rect, (CRect{left, 0, left + kLabelAndGap, 40}));
        EXPECT_EQ(dc.calls[0].font.weight, 700);
        EXPECT_EQ(dc.calls[1].rect, (CRect{left + kLabelAndGap, 0, 500, 40}));
        EXPECT_EQ(dc.calls[1].font.weight, 400);
    }
}

} // namespace
} // namespace mca
