#pragma once

#include "app/RecentFileList.h"
#include "document/CommandTable.h"
#include "platform/CommandMap.h"

#include <QMainWindow>

#include <map>

namespace mca {

// Gives a window the menus, the toolbar and the keys of the command table, and keeps them in step with the commands'
// rules. An action's objectName is its command id.
class CCommandUI final : private QObject
{
public:
    CCommandUI(QMainWindow& window, CCommandMap& commands, const CRecentFileList& recentFiles);

    QToolBar& GetToolBar() const { return *m_pToolBar; }
    QMenu& GetMenu(Menu menu) const { return *m_menus.at(menu); }
    // The file that the menu shows for the command ID_FILE_MRU_FIRST + index.
    Path GetRecentFile(int index) const { return m_shownFiles.at(index); }

private:
    void CreateMenus(QMenuBar& menuBar);
    void CreateToolBar(QMainWindow& window);
    void CreateKeys(QMainWindow& window);
    QAction* CreateAction(const CCommandInfo& command);
    void AddMenuItem(QMenu& menu, const CCommandInfo& command);

    void Execute(int id);
    void UpdateAction(int id);
    void UpdateMenu(const QMenu& menu);
    void UpdateRecentFiles();
    void UpdateToolBar();

    CCommandMap& m_commands;
    const CRecentFileList& m_recentFiles;
    std::vector<Path> m_shownFiles;
    std::map<int, QAction*> m_actions;
    std::map<Menu, QMenu*> m_menus;
    QAction* m_pNoRecentFiles = nullptr;
    QToolBar* m_pToolBar = nullptr;
};

} // namespace mca
