/*
 * Opens the real Qt dialogs and answers them from inside. The dialogs block their caller, so a
 * test first queues its action with OnNext() and then makes the call that opens the dialog; the
 * action finds it through FrontDialog(). Messages shown later don't block, and the tests wait for
 * them by processing events.
 */
#include "desktop/DialogPrompts.h"

#include "desktop/QtConversions.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace mca {
namespace {

template <typename Dialog>
Dialog* FrontDialog()
{
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Acts on the dialog that the next statement opens.
template <typename Dialog>
void OnNext(std::function<void(Dialog&)> act)
{
    // The timer can fire only when events are processed, which is first done by the dialog's own
    // loop. The statement after OnNext() must therefore open a dialog of this type, or there is
    // nothing to act on.
    QTimer::singleShot(0, [act] { act(*FrontDialog<Dialog>()); });
}

void ProcessEvents()
{
    QApplication::processEvents();
    // processEvents() alone leaves objects marked with deleteLater() alive, so a closed message
    // box would linger.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DialogPrompts, EscapeNeverConsentsAndTextIsNeverMarkup)
{
    CDialogPrompts prompts;
    for (const auto& [buttons, answer] :
         {std::pair(Buttons::YesNo, Answer::No), {Buttons::YesNoCancel, Answer::Cancel}}) {
        OnNext<QMessageBox>([](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.windowTitle(), "Clear");
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        // Qt would guess from the <b> that this is markup and swallow part of the file name, hence
        // the check for plain text above.
        EXPECT_EQ(prompts.Ask("Save changes to <b>.mcd?", "Clear", buttons), answer);
    }
    for (const auto& [button, answer] : {std::pair(QMessageBox::Yes, Answer::Yes), {QMessageBox::No, Answer::No}}) {
        OnNext<QMessageBox>([chosen = button](QMessageBox& box) { box.button(chosen)->click(); });
        EXPECT_EQ(prompts.Ask("?", "", Buttons::YesNoCancel), answer);
    }
}

TEST(DialogPrompts, LaterMessagesBlockNobodyAndComeOneByOneWithoutRepeats)
{
    CDialogPrompts prompts;
    for (const char* text : {"first", "second", "first"})
        prompts.ShowMessageLater(text);
    // Nothing may open during the calls themselves, as their caller must not be held up.
    EXPECT_EQ(FrontDialog<QMessageBox>(), nullptr);

    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(WaitUntil([] { return ProcessEvents(), FrontDialog<QMessageBox>(); }));
        EXPECT_EQ(FrontDialog<QMessageBox>()->text(), text);
        FrontDialog<QMessageBox>()->accept();
    }
    // Gives the repeated "first" the chance to appear, if it had been kept; only two boxes are
    // expected from three calls.
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(FrontDialog<QMessageBox>(), nullptr);
}

TEST(DialogPrompts, TheOverwriteQuestionSeesTheNameWithItsExtension)
{
    const CTempFolder folder;
    WriteFileAtomically(folder / "run.mcd", "");
    QString question;
    OnNext<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_EQ(name->text(), "Untitled.mcd");
        name->setText("run");
        // Has to be queued before accept(), which opens the question about overwriting and does
        // not return until it is answered.
        OnNext<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::Yes)->click();
        });
        // QFileDialog makes accept() protected, while it is public in QDialog; the virtual call
        // still ends in the file dialog.
        static_cast<QDialog&>(dialog).accept();
    });

    // The user typed "run", but the file that exists is "run.mcd". Only if the extension is added
    // before the check does the question come up at all.
    EXPECT_EQ(CDialogPrompts().ChooseFile({CFileRequest::Purpose::Save, {}, ".mcd", folder / "Untitled.mcd"}),
              folder / "run.mcd");
    EXPECT_TRUE(question.contains("run.mcd"));
}

TEST(DialogPrompts, AFilterMatchesEitherCase)
{
    const CTempFolder folder;
    for (const char* name : {"a.mcd", "B.MCD", "c.txt"})
        WriteFileAtomically(folder / name, "");
    OnNext<QFileDialog>([](QFileDialog& dialog) {
        const auto* list = dialog.findChild<QListView*>("listView");
        // The dialog reads the folder in the background, so the number of rows is waited for and
        // not read once.
        const auto lists = [&](int rows) {
            return WaitUntil([&] { return ProcessEvents(), list->model()->rowCount(list->rootIndex()) == rows; });
        };
        // Two rows are a.mcd and B.MCD; the filter for all files adds c.txt.
        EXPECT_TRUE(lists(2));
        dialog.selectNameFilter(dialog.nameFilters().last());
        EXPECT_TRUE(lists(3));
        dialog.reject();
    });

    const std::vector<CFileFilter> filters = {{"MCA Files (*.mcd)", ".mcd"}, {"All Files (*.*)", ""}};
    EXPECT_EQ(CDialogPrompts().ChooseFile({.filters = filters, .suggestion = folder.GetPath()}), std::nullopt);
}

} // namespace
} // namespace mca
