/*
 * Supplies the UI tests with a document on test services and with the means to operate real
 * widgets. CUiTest builds the document, CUser shows a window and works its controls by id, and
 * InDialog hands a CUser to steps that run while a modal dialog blocks its caller. CHintRecorder
 * joins the document's views and keeps the hints sent to them.
 */
#pragma once

#include "document/Hints.h"
#include "document/MCADoc.h"
#include "plot/SmallSpectrumDrawParams.h"
#include "support/FakeFrame.h"
#include "support/TestServices.h"
#include "ui/ControlIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace mca {

using Texts = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Operates the controls of a window by their ids, as a user would.
class CUser
{
public:
    explicit CUser(QWidget& window) : m_window(window)
    {
        window.show();
        window.activateWindow();
        // Controls of an inactive window do not report the focus, so construction waits, for up to
        // a minute, until the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
    }

    template <typename Control = QWidget>
    Control& Find(int id) const
    {
        // A control's object name is its id in decimal. A missing control, or one of another type,
        // throws and so fails the test.
        auto* control = m_window.findChild<Control*>(QString::number(id));
        if (!control)
            throw std::out_of_range("No control " + std::to_string(id));
        return *control;
    }

    bool IsOpen() const { return m_window.isVisible(); }
    bool IsEnabled(int id) const { return Find(id).isEnabled(); }
    bool IsChecked(int id) const { return Find<QAbstractButton>(id).isChecked(); }
    bool HasFocus(int id) const { return Find(id).hasFocus(); }
    // The property serves labels, buttons and line edits alike; a widget without it gives an empty
    // string.
    std::string Text(int id) const { return Find(id).property("text").toString().toStdString(); }

    void Click(int id) const
    {
        // click() alone does not move the focus, and leaving the previous field is what sets off
        // its check.
        Find(id).setFocus(Qt::MouseFocusReason);
        Find<QAbstractButton>(id).click();
    }

    // Replaces the field's text.
    void Type(int id, const QString& text) const
    {
        auto& field = Find<QLineEdit>(id);
        field.setFocus(Qt::MouseFocusReason);
        field.selectAll();
        // Real keystrokes pass through the field's input filtering, which setText() would skip. An
        // empty text just leaves the field empty.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, text);
    }

    // A row that is not there stands for the blank below the rows.
    void ClickRow(int id, int row) const
    {
        QTest::mouseClick(Find<QTreeWidget>(id).viewport(), Qt::LeftButton, {}, PointOfRow(id, row));
    }

    void DoubleClickRow(int id, int row) const
    {
        ClickRow(id, row);
        QTest::mouseDClick(Find<QTreeWidget>(id).viewport(), Qt::LeftButton, {}, PointOfRow(id, row));
    }

    Texts Column(int id, int column) const
    {
        const auto& list = Find<QTreeWidget>(id);
        Texts texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts.push_back(list.topLevelItem(row)->text(column).toStdString());
        return texts;
    }

private:
    QPoint PointOfRow(int id, int row) const
    {
        const auto& list = Find<QTreeWidget>(id);
        const QTreeWidgetItem* item = list.topLevelItem(row);
        // The fallback point lies two pixels above the lower edge, so it is blank only while the
        // rows do not fill the list.
        return {10, item ? list.visualItemRect(item).center().y() : list.viewport()->height() - 2};
    }

    QWidget& m_window;
};

// Runs `open`, and `operate` within the modal dialog that it opens. A dialog that is left open is cancelled.
inline void InDialog(const std::function<void()>& open, const std::function<void(const CUser&)>& operate)
{
    bool opened = false;
    // If open() returns without running an event loop, the end of this object cancels the timer,
    // whose lambda refers to locals of this call.
    const QObject untilReturn;
    // open() blocks until the dialog closes, so the steps are queued beforehand and run inside the
    // dialog's own event loop.
    QTimer::singleShot(0, &untilReturn, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        opened = true;
        operate(CUser(*dialog));
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    EXPECT_TRUE(opened);
}

struct CUiTest : testing::Test, CTestServices
{
    CUiTest() { doc.SetFrame(frame); }

    // A ROI around a peak whose centroid is the channel.
    CROI& AddPeak(int channel, int height = 100)
    {
        // Counts set earlier are kept, so several peaks can be added; the channel has to exist in
        // the spectrum already.
        std::vector<int> counts = doc.m_spectrum.GetCounts();
        counts[channel] = height;
        doc.m_spectrum.SetCounts(counts);
        return doc.m_spectrum.AddROI(channel - 10, channel + 10);
    }

    // Declared before `doc`, so the frame is still there while the document that was given it is
    // destroyed.
    CFakeFrame frame;
    CMCADoc doc{services, [](CPortSelection&) {}};
};

// Notes the hints that reach the spectrum view.
struct CHintRecorder final : CView
{
    using CView::CView;

    void OnUpdate(CView*, int hint, const CHintObject& object) override
    {
        hints.push_back(hint);
        // The object is read as scroll parameters for this hint only; a later one replaces the
        // earlier.
        if (hint == HINT_OVERVIEW_SCROLL)
            scroll = object.As<CSmallSpectrumDrawParams>();
    }

    std::vector<int> hints;
    CSmallSpectrumDrawParams scroll;
};

} // namespace mca
