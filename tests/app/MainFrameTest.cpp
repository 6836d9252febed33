/*
 * Runs the main window from start to close and checks what it asks, shows, hides and stores. The
 * tests set up the surroundings first, through the driver's ports, the profile's values and the
 * prepared answers, then act on the frame and read the outcome from the document, the profile or
 * the recorded messages. The profile belongs to the fixture and not to the app, so a second
 * Start() finds what the first instance stored.
 */
#include "AppFixture.h"
#include "desktop/QtConversions.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QToolBar>

namespace mca {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MainFrame : CAppFixture
{
    bool IsToolBarVisible() { return Frame().findChild<QToolBar*>()->isVisible(); }

    // Searches all widgets of the frame and tells the panel by its C++ type, so the test needs no
    // object name for it.
    bool IsPanelVisible()
    {
        return std::ranges::any_of(Frame().findChildren<QWidget*>(), [](QWidget* widget) {
            return dynamic_cast<CBottomView*>(widget) && widget->isVisible();
        });
    }

    void Drop(const std::vector<Path>& files)
    {
        QList<QUrl> urls;
        for (const Path& file : files)
            urls << QUrl::fromLocalFile(ToQString(file));
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter({}, Qt::CopyAction, &data, {}, {});
        QDropEvent drop({}, Qt::CopyAction, &data, {}, {});
        // The enter event has to come first, as Qt hands a drop only to a widget that has accepted
        // the drag. Processing events afterwards completes work that the drop left in the queue
        // before the caller checks the result.
        QApplication::sendEvent(&Frame(), &enter);
        QApplication::sendEvent(&Frame(), &drop);
        QApplication::processEvents();
    }
};

TEST_F(MainFrame, StartUpEndsWhenOffLineWorkIsDeclinedOrTheFileIsUnusable)
{
    // Without a port the program asks whether to work off line. The first Start() uses up the No
    // and ends, the second one the Yes.
    driver.ports = {};
    profile.values["HWControlParams/MeasTime"] = "3600";
    prompts.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(Start());
    ASSERT_TRUE(Start());
    EXPECT_EQ(Doc().m_params.m_nMeasTime, 3600); // the start that failed has left the settings alone
    EXPECT_EQ(Frame().windowTitle(), "Untitled - MCA");

    // A named file asks nothing.
    ASSERT_TRUE(Start({.file = SaveAs("run.mcd")}));
    EXPECT_EQ(Frame().windowTitle(), "run.mcd - MCA");
    EXPECT_THAT(prompts.messages, IsEmpty());
    // A file that can't be opened ends the start with one message.
    EXPECT_FALSE(Start({.file = folder / "missing.mcd"}));
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(MainFrame, ACancelledCloseKeepsTheRunButStoresTheWindow)
{
    ASSERT_TRUE(Start());
    Frame().setGeometry(20, 40, 720, 520);
    Press("F3");
    Doc().SetModifiedFlag();

    // One answer for each of the two attempts to exit: Cancel leaves window and run as they are,
    // No closes without saving.
    prompts.answers = {Answer::Cancel, Answer::No};
    Item(ID_APP_EXIT).trigger();
    EXPECT_TRUE(Frame().isVisible() && Doc().IsAcquiring());
    // The last four numbers are left, top, right and bottom: 20 + 720 = 740 and 40 + 520 = 560.
    // They are stored even though the close was cancelled.
    EXPECT_EQ(profile.values["Window Placement/WindowPos"], "0,1,-1,-1,-1,-1,20,40,740,560");

    Item(ID_APP_EXIT).trigger();
    EXPECT_FALSE(Frame().isVisible() || Doc().IsAcquiring());
    app.reset();
    EXPECT_EQ(profile.values["ConnectedMCAs/PortID0"], "0");
}

TEST_F(MainFrame, ARestartRestoresTheNormalRectangleAndWhatWasHidden)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(IsToolBarVisible() && IsPanelVisible() && Item(ID_VIEW_TOOLBAR).isChecked());
    Item(ID_VIEW_TOOLBAR).trigger();
    Item(ID_ZOOM_FULLSCREEN).trigger();
    Frame().setGeometry(20, 40, 720, 520);
    Frame().showMaximized();
    QApplication::processEvents();
    Frame().close();
    // The window was closed maximized, yet the rectangle is the one it had before, again 20, 40,
    // 740, 560. That is why the restart can come up at 720 by 520.
    EXPECT_EQ(profile.values["Window Placement/WindowPos"], "2,3,-1,-1,-1,-1,20,40,740,560");

    ASSERT_TRUE(Start());
    EXPECT_FALSE(Frame().isMaximized());
    EXPECT_EQ(Frame().size(), QSize(720, 520));
    EXPECT_FALSE(IsToolBarVisible() || IsPanelVisible() || Item(ID_VIEW_TOOLBAR).isChecked());
    EXPECT_TRUE(Item(ID_ZOOM_FULLSCREEN).isChecked());
}

TEST_F(MainFrame, ThePanelComesBackAfterPrintingUnlessTheDisplayIsFullScreen)
{
    ASSERT_TRUE(Start());
    // Printing hides the panel in both rounds. The end of printing may bring it back only in the
    // second, because full screen display hides it for a reason of its own.
    for (const bool fullscreen : {true, false}) {
        Frame().SetFullscreen(fullscreen);
        Frame().SetPrinting(true);
        EXPECT_FALSE(IsPanelVisible());
        Frame().SetPrinting(false);
        EXPECT_EQ(IsPanelVisible(), !fullscreen);
    }
}

TEST_F(MainFrame, TheDeadTimeWarningShowsFromNinetyNinePercent)
{
    ASSERT_TRUE(Start());
    // The limit itself counts: 0.99 shows the label. The lower ratio comes second, so the test
    // also sees the label disappear again.
    for (const auto& [ratio, shown] : {std::pair(0.99, true), {0.989, false}}) {
        CMeasInfo info;
        info.m_dDeadTimeRatio = ratio;
        Frame().ShowMeasInfo(info);
        EXPECT_EQ(View().findChild<QLabel*>()->isVisible(), shown);
    }
}

TEST_F(MainFrame, DroppedFilesOpenInTurnButNotDuringARun)
{
    ASSERT_TRUE(Start());
    const Path second = SaveAs("second.mcd");
    // Saved last, this is the open document when the drop arrives, so the question names it. It is
    // asked once, since the file opened first has no changes when the second follows.
    const Path first = SaveAs("first.mcd");
    Doc().SetModifiedFlag();
    prompts.answers = {Answer::No};
    Drop({first, second});
    EXPECT_EQ(Doc().GetPathName(), second);
    EXPECT_THAT(prompts.questions, ElementsAre("Save changes to first.mcd?"));

    Press("F3");
    Drop({first});
    EXPECT_TRUE(Doc().IsAcquiring());
    EXPECT_EQ(Doc().GetPathName(), second);
}

TEST_F(MainFrame, HelpWithoutAHelpFileSaysSo)
{
    ASSERT_TRUE(Start());
    Item(ID_HELP_TOPICS).trigger();
    EXPECT_THAT(prompts.messages, ElementsAre("Failed to launch help."));
}

} // namespace
} // namespace mca
