/*
 * Builds a window's menus, toolbar and shortcuts from tables and sends each activation to the
 * command map by its id. Each id's action is kept in one map, from which the toolbar takes the
 * actions that the menus have made, so the menus must come first. Enabled and checked states
 * follow the command map's rules: a menu asks for them as it opens, the toolbar after a command
 * and whenever the event dispatcher wakes.
 */
#include "app/CommandUI.h"

#include "app/Icons.h"
#include "desktop/QtConversions.h"
#include "document/CommandIds.h"

#include <QAbstractEventDispatcher>
#include <QActionGroup>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace mca {
namespace {

constexpr QSize kToolBarIconSize(24, 24);
constexpr int kRecentFileWidth = 360;

// A file in the working folder goes by its name alone.
QString RecentFileCaption(int index, const Path& file, const QFontMetrics& metrics)
{
    // If the working folder cannot be read, current_path gives an empty path in place of an
    // exception, and a file with a folder is shown with its full path.
    std::error_code noFolder;
    const bool isAtHand = file.parent_path() == std::filesystem::current_path(noFolder);
    // Shortened before the ampersands are doubled, so that the width is measured on the text as
    // seen and no pair is cut in two.
    QString name = metrics.elidedText(ToQString(isAtHand ? file.filename() : file), Qt::ElideMiddle, kRecentFileWidth);
    return QString("&%1 ").arg(index + 1) + name.replace('&', "&&").replace('\t', ' ');
}

} // namespace

CCommandUI::CCommandUI(QMainWindow& window, CCommandMap& commands, const CRecentFileList& recentFiles)
    : m_commands(commands), m_recentFiles(recentFiles)
{
    CreateMenus(*window.menuBar());
    CreateToolBar(window);
    CreateKeys(window);
}

void CCommandUI::CreateMenus(QMenuBar& menuBar)
{
    // A parent must stand before its submenus in the table, since GetMenu throws for a menu that
    // has not been made yet.
    for (const CMenuInfo& info : MenuTable()) {
        QMenu* menu =
            info.parent == Menu::None ? menuBar.addMenu(info.caption) : GetMenu(info.parent).addMenu(info.caption);
        m_menus[info.menu] = menu;
        for (const CCommandInfo& command : CommandTable()) {
            if (command.menu == info.menu)
                AddMenuItem(*menu, command);
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(*menu); });
    }
    // The File menu has two handlers, which Qt runs in the order they were connected: first the
    // states, then the list of files.
    connect(&GetMenu(Menu::File), &QMenu::aboutToShow, this, [this] { UpdateRecentFiles(); });
}

void CCommandUI::AddMenuItem(QMenu& menu, const CCommandInfo& command)
{
    if (command.id == kSeparator) {
        menu.addSeparator();
    } else if (command.id == ID_FILE_MRU_FIRST) {
        m_pNoRecentFiles = menu.addAction(command.caption);
        // This placeholder carries no id, so UpdateMenu passes over it and it stays disabled.
        m_pNoRecentFiles->setEnabled(false);
        for (int i = 0; i < CRecentFileList::kCapacity; ++i)
            menu.addAction(CreateAction({.id = ID_FILE_MRU_FIRST + i}));
    } else {
        menu.addAction(CreateAction(command));
    }
}

void CCommandUI::CreateToolBar(QMainWindow& window)
{
    m_pToolBar = window.addToolBar("Toolbar");
    m_pToolBar->setMovable(false);
    m_pToolBar->setIconSize(kToolBarIconSize);
    m_pToolBar->toggleViewAction()->setVisible(false); // or the window would offer a context menu with it

    // Makes the actions of commands that have an icon but no menu. The others already have theirs,
    // and a second one would replace it in m_actions.
    for (const CCommandInfo& command : CommandTable()) {
        if (command.icon && command.menu == Menu::None)
            CreateAction(command);
    }
    // Each id listed here needs an action by now; at() throws for one that has none.
    for (const int id : ToolbarTable()) {
        if (id == kSeparator)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(m_actions.at(id));
    }

    // Any event may have changed what a rule says.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [this] { UpdateToolBar(); });
}

// The keys do not belong to the actions, whose state is brought up to date only when they are about to be seen.
void CCommandUI::CreateKeys(QMainWindow& window)
{
    for (const CCommandInfo& command : CommandTable()) {
        for (const char* key : command.keys) {
            if (key) {
                connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, this,
                        [this, id = command.id] { Execute(id); });
            }
        }
    }
}

QAction* CCommandUI::CreateAction(const CCommandInfo& command)
{
    auto* action = new QAction(command.caption, this);
    action->setObjectName(QString::number(command.id));
    action->setData(command.id);
    // The prompt holds the status text and the tool tip, parted by a line break. value() gives an
    // empty string where a part is missing.
    const QStringList prompt = QString(command.prompt).split('\n');
    action->setStatusTip(prompt.value(0));
    action->setToolTip(prompt.value(1));
    if (command.icon)
        action->setIcon(QIcon(IconPath(command.icon)));

    action->setCheckable(command.mark != Mark::None);
    action->setIconVisibleInMenu(command.mark == Mark::None); // it would take the mark's place
    if (command.mark == Mark::Radio) {
        // Qt draws a radio mark for members of a group. Which ones are marked is up to the rules, so each is alone.
        auto* group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(action);
    }

    // Listens to triggered and not to toggled, because setChecked in UpdateAction emits toggled as
    // well and would run the command again.
    connect(action, &QAction::triggered, this, [this, id = command.id] { Execute(id); });
    return m_actions[command.id] = action;
}

void CCommandUI::Execute(int id)
{
    // Qt flips a checkable action by itself when it is clicked. Asking the rules afterwards
    // corrects the mark on the toolbar even if the command changed nothing.
    m_commands.Execute(id);
    UpdateToolBar();
}

void CCommandUI::UpdateAction(int id)
{
    const CCommandState state = m_commands.State(id);
    m_actions.at(id)->setEnabled(state.enabled);
    m_actions.at(id)->setChecked(state.checked);
}

void CCommandUI::UpdateMenu(const QMenu& menu)
{
    // Separators and submenus have no id in their data and are skipped.
    for (const QAction* action : menu.actions()) {
        if (action->data().isValid())
            UpdateAction(action->data().toInt());
    }
}

void CCommandUI::UpdateRecentFiles()
{
    // Read afresh at each opening and kept, so that a click opens the file that was shown even if
    // the stored list has changed since.
    m_shownFiles = m_recentFiles.Read();
    m_pNoRecentFiles->setVisible(m_shownFiles.empty());
    for (int i = 0; i < CRecentFileList::kCapacity; ++i) {
        QAction* action = m_actions.at(ID_FILE_MRU_FIRST + i);
        // Surplus actions are hidden, and the visibility test below then keeps the index within
        // m_shownFiles: with two files, only 0 and 1 get a caption.
        action->setVisible(i < std::ssize(m_shownFiles));
        if (action->isVisible())
            action->setText(RecentFileCaption(i, m_shownFiles[i], GetMenu(Menu::File).fontMetrics()));
    }
}

void CCommandUI::UpdateToolBar()
{
    for (const int id : ToolbarTable()) {
        if (id != kSeparator)
            UpdateAction(id);
    }
}

} // namespace mca
