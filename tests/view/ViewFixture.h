/*
 * Puts a text field and the view into an active window, at a size that makes the plot 512 by 200
 * pixels, and offers short calls for hints, ticks, clicks and child widgets. Tests read results
 * from the pane's cursor and from the document's own draw parameters.
 */
#pragma once

#include "document/DisplayProfile.h"
#include "document/DocumentFixture.h"
#include "support/RecordingDC.h"
#include "view/MCAView.h"

#include <QLineEdit>
#include <QTest>

namespace mca {

// A window with a field and the view, whose linear plot shows all 256 channels with 2 pixels for each. The test sends
// the ticks.
class CViewFixture : public CDocumentFixture
{
protected:
    static constexpr CRect kPlot{64, 8, 576, 208};

    CViewFixture()
    {
        Run(ID_SCALE_LINEAR);
        Run(ID_DRAW_LINE);
        pane.resize(600, 256);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        SendHint(HINT_FULL_ZOOM_RESET);
        // Setup causes hints too, so the record is emptied for the test.
        view.hints.clear();
    }

    void SendHint(Hint hint, const CHintObject& object = {}) { doc.UpdateAllViews(nullptr, hint, object); }
    void Tick() { pane.OnTimer(ViewTimer::Tick); }
    // The braces make a vector that holds this one count, not one of that length.
    void SetMaximum(int count) { doc.m_spectrum.SetCounts(std::vector{count}); }
    void Click(int x, int y = 100) { QTest::mouseClick(&pane, Qt::LeftButton, {}, {x, y}); }

    template <typename Control = QPushButton>
    Control& Child(int id)
    {
        return *pane.findChild<Control*>(QString::number(id));
    }

    using Marks = std::pair<int, int>;
    Marks CursorAndMark() const { return {pane.GetCursor().m_nPos, pane.GetCursor().m_nPos2}; }

    // Has to stand before its children: members are destroyed in reverse order, so the field and
    // the pane are gone before the window could delete them.
    QWidget window;
    QLineEdit field{&window};
    CMCAView pane{doc, &window};
    const CSpectrumDrawParams& shown = doc.m_drawParams;
};

} // namespace mca
