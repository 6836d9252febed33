/*
 * Lays out the report page as a tree: a header row, a body split into the plot and the tables, and
 * a bottom row with the ROI table. The root builds the whole tree in its constructor, each part
 * adding its own children as it is placed, and then switches the document's frame to printing
 * until it is destroyed.
 */
#include "print/PrintFrame.h"

#include "document/MCADoc.h"
#include "print/PaperDC.h"
#include "print/PrintROI.h"
#include "print/PrintSpectrum.h"
#include "print/PrintTables.h"
#include "print/TextBox.h"

namespace mca {
namespace {

class CPrintHeader final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void CreateChildren() override
    {
        const CMCADoc& doc = *m_params.m_pDoc;
        const int padding = WidthShare(0.01);
        // The name's box ends where the date's begins, at 80 percent of the width, so the two
        // cannot overlap.
        const int dateLeft = m_rect.left + WidthShare(0.8);

        AddTextBox({m_rect.left + padding, m_rect.top, dateLeft, m_rect.bottom})
            .SetLabel("MCA document name: ")
            .SetValue(doc.GetPathName().string())
            .FitLabel();
        AddTextBox({dateLeft, m_rect.top, m_rect.right - padding, m_rect.bottom})
            .Condense()
            .SetAlignment(HAlign::Right)
            .SetLabel("Print date: ")
            .SetValue(FormatDateTime(doc.Services().clock.WallTime()))
            .FitLabel();
    }
};

class CPrintLeft final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void CreateChildren() override { AddChildVertical<CPrintSpectrum>(kRest); }
};

class CPrintRight final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void CreateChildren() override
    {
        AddChildVertical<CPrintHWSetup>(0.6);
        AddChildVertical<CPrintStatus>(0.3);
        AddChildVertical<CPrintCursor>(0.1);
    }
};

class CPrintBody final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void CreateChildren() override
    {
        AddChildHorizontal<CPrintLeft>(0.75);
        AddChildHorizontal<CPrintRight>(kRest);
    }
};

class CPrintBottom final : public CDrawObject
{
public:
    using CDrawObject::CDrawObject;

private:
    void CreateChildren() override { AddChildHorizontal<CPrintROI>(kRest); }
};

} // namespace

CPrintFrame::CPrintFrame(const CPrintParams& params) : CDrawObject(params, params.m_rcFrame)
{
    // No parent appends the root, so it has to start its own build. The printing state is set only
    // afterwards, because a constructor that throws gets no destructor call to reset it.
    CreateChildren();
    m_params.m_pDoc->Frame().SetPrinting(true);
}

CPrintFrame::~CPrintFrame()
{
    m_params.m_pDoc->Frame().SetPrinting(false);
}

void CPrintFrame::Draw(CDC& dc) const
{
    CPaperDC paper(dc);
    CDrawObject::Draw(paper);
}

void CPrintFrame::CreateChildren()
{
    // In a frame 3200 pixels high the header takes 100, the body 1920 and the bottom row the
    // remaining 1180.
    AddChildVertical<CPrintHeader>(0.03125);
    AddChildVertical<CPrintBody>(0.6);
    AddChildVertical<CPrintBottom>(kRest);
}

} // namespace mca
