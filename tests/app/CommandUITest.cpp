/*
 * Works the real main window through its menus, keys and tool bar buttons and checks that they
 * reach the commands and show their state. Commands are taken from CommandTable() or named by id.
 * Item() announces the menu before it returns the action, and Button() lets pending events run
 * first, so both are looked at in the state a user would see. A test that presses keys needs the
 * frame to be the active window, which Start() and Activate() wait for.
 */
#include "AppFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QToolBar>

#include <set>

namespace mca {
namespace {

using testing::ElementsAre;

struct CommandUI : CAppFixture
{
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Call it anew after each change instead of keeping the reference: the events processed here
    // are what lets a late update reach the button before it is read.
    QAbstractButton& Button(int id)
    {
        auto* toolBar = Frame().findChild<QToolBar*>();
        QApplication::processEvents();
        for (QAction* action : toolBar->actions()) {
            if (action->data() == id)
                return dynamic_cast<QAbstractButton&>(*toolBar->widgetForAction(action));
        }
        throw std::out_of_range("No button has the command " + std::to_string(id));
    }

    // Stops at the first hidden item or after eight. Only the part behind the last slash is kept,
    // so the names don't depend on the temporary folder.
    std::vector<std::string> RecentFiles()
    {
        std::vector<std::string> names;
        for (int id = ID_FILE_MRU_FIRST; id < ID_FILE_MRU_FIRST + 8 && Item(id).isVisible(); ++id)
            names.push_back(Item(id).text().section('/', -1).toStdString());
        return names;
    }
};

TEST_F(CommandUI, EveryItemKeyAndButtonRunsItsCommand)
{
    int ran = 0;
    for (const CCommandInfo& command : CommandTable()) {
        // The recent file item is left out because it starts disabled, as the next test shows, and
        // a disabled action ignores trigger().
        if (command.id == kSeparator || command.id == ID_FILE_MRU_FIRST)
            continue;
        SCOPED_TRACE(command.caption);
        // The handler bound here only notes the id, so that going through the table does not open
        // dialogs or start a run.
        Doc().Commands().Bind(command.id, [&] { ran = command.id; });
        if (command.menu != Menu::None) {
            Item(command.id).trigger();
            // Setting ran back to 0 makes the menu, each key and the button prove themselves
            // separately; otherwise a dead key would pass on the value that the menu left.
            EXPECT_EQ(std::exchange(ran, 0), command.id);
        }
        for (const char* key : command.keys) {
            if (key) {
                Press(key);
                EXPECT_EQ(std::exchange(ran, 0), command.id) << key;
            }
        }
        if (command.icon) {
            EXPECT_FALSE(Button(command.id).icon().pixmap(48).isNull());
            Button(command.id).click();
            EXPECT_EQ(std::exchange(ran, 0), command.id);
        }
    }
}

TEST_F(CommandUI, OnlyCommandsWithNothingToWorkOnStartDisabled)
{
    std::vector<int> disabled;
    for (const CCommandInfo& command : CommandTable()) {
        if (command.id != kSeparator && command.menu != Menu::None && !Item(command.id).isEnabled())
            disabled.push_back(command.id);
    }
    EXPECT_THAT(disabled, testing::UnorderedElementsAre(
                              ID_FILE_MRU_FIRST, ID_ZOOM_HORIZONTAL_MINUS, ID_ZOOM_VERTICAL_MINUS,
                              ID_ZOOM_VERTICAL_PLUS, ID_DRAW_SCALER, ID_DRAW_CORRECTED_SCALER, ID_DRAW_SUM,
                              ID_MEASUREMENT_STOP, ID_MEASUREMENT_CLEAR_CURRENT, ID_CALIBRATION_SHOW, ID_SPECTRUM_FIRST,
                              ID_SPECTRUM_LAST, ID_SPECTRUM_PREVIOUS, ID_SPECTRUM_NEXT));
}

TEST_F(CommandUI, NoTwoAccessKeysOfTheWindowClash)
{
    std::set<QKeySequence> taken;
    const auto take = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        // Text without an access key gives an empty sequence and is passed over. For the others
        // insert() reports false when a menu or button before it has the same key.
        EXPECT_TRUE(key.isEmpty() || taken.insert(key).second) << text.toStdString();
    };
    for (const QAction* menu : Frame().menuBar()->actions())
        take(menu->text());
    for (const auto* button : Frame().centralWidget()->findChildren<QAbstractButton*>())
        take(button->text());
}

TEST_F(CommandUI, KeysAndButtonsFollowTheRulesAtOnce)
{
    EXPECT_FALSE(Item(ID_MEASUREMENT_STOP).isEnabled());
    Press("F3");
    EXPECT_TRUE(Doc().IsAcquiring());
    EXPECT_FALSE(Button(ID_MEASUREMENT_START).isEnabled());
    Press("F4");
    EXPECT_FALSE(Doc().IsAcquiring());

    // Also when the change does not come from the user.
    Execute(ID_DRAW_DOTS);
    EXPECT_TRUE(Button(ID_DRAW_DOTS).isChecked());
    EXPECT_FALSE(Button(ID_DRAW_HISTOGRAM).isChecked());

    // A click on a checkable button switches it off by itself, so the state has to be set again
    // although the drawing mode stays the same.
    Button(ID_DRAW_DOTS).click();
    EXPECT_TRUE(Button(ID_DRAW_DOTS).isChecked());
}

TEST_F(CommandUI, AFieldKeepsItsEditingKeysAndADialogAllKeys)
{
    const int cursor = View().GetCursor().m_nPos;
    auto* field = Frame().findChild<QLineEdit*>("1007");
    field->setFocus();
    // Puts the cursor behind the last character with nothing selected, so one Left has to end at
    // size() - 1 while the spectrum's cursor stays put.
    field->end(false);
    Press("Left");
    EXPECT_EQ(field->cursorPosition(), field->text().size() - 1);
    EXPECT_EQ(View().GetCursor().m_nPos, cursor);

    QDialog dialog(&Frame());
    dialog.setModal(true);
    dialog.show();
    Press("F3");
    EXPECT_FALSE(Doc().IsAcquiring());
    // The frame refuses to close, too, as long as the modal dialog is open.
    EXPECT_FALSE(Frame().close());

    dialog.hide();
    // The frame must be active again before the key is sent, or F3 would test the change of
    // windows and not the command.
    ASSERT_TRUE(Activate());
    Press("F3");
    EXPECT_TRUE(Doc().IsAcquiring());
    EXPECT_EQ(Frame().focusWidget(), &View());
}

TEST_F(CommandUI, TheLastEightFilesOutlastARestart)
{
    // Nine different names for eight places: "0" falls out, and the second "5" moves to the front
    // without a second entry. The ampersand comes back doubled because a single one would mark an
    // access key in a menu.
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "R&D", "5"})
        SaveAs(name);
    ASSERT_TRUE(Start());
    EXPECT_THAT(RecentFiles(), ElementsAre("5", "R&&D", "7", "6", "4", "3", "2", "1"));

    Item(ID_FILE_MRU_FIRST + 1).trigger();
    EXPECT_EQ(Frame().windowTitle(), "R&D - MCA");

    // Opening "R&D" has put it before "5", so "7" is now third, at offset 2. Choosing the deleted
    // file gives one message and takes its entry off the list.
    std::filesystem::remove(folder / "7");
    Item(ID_FILE_MRU_FIRST + 2).trigger();
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_THAT(RecentFiles(), ElementsAre("R&&D", "5", "6", "4", "3", "2", "1"));

    Press("F3");
    EXPECT_FALSE(Item(ID_FILE_MRU_FIRST).isEnabled());
}

} // namespace
} // namespace mca
