#pragma once

#include "app/MCAApp.h"
#include "document/CommandIds.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gmock/gmock.h>

namespace mca {

// The whole program with its real windows, in surroundings that the test controls.
struct CAppFixture : testing::Test, CTestServices
{
    std::unique_ptr<CMCAApp> app;

    // Ends the instance before it, if there is one.
    bool Start(const CCommandLine& commandLine = {})
    {
        app.reset();
        app = std::make_unique<CMCAApp>(services, commandLine);
        return app->InitInstance() && Activate();
    }

    bool Activate()
    {
        Frame().activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &Frame(); }, 60000);
    }

    CMCADoc& Doc() { return app->GetDocument(); }
    CMainFrame& Frame() { return app->GetMainFrame(); }
    CMCAView& View() { return Frame().GetMainView(); }
    bool Execute(int id) { return Doc().Commands().Execute(id); }

    void Press(const char* key) { QTest::keySequence(Frame().windowHandle(), QKeySequence(key)); }

    // As the user finds it on opening its menu.
    QAction& Item(int id)
    {
        for (QMenu* menu : Frame().menuBar()->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->data() == id) {
                    Q_EMIT menu->aboutToShow();
                    return *action;
                }
            }
        }
        throw std::out_of_range("No menu has the command " + std::to_string(id));
    }

    Path SaveAs(const Path& name)
    {
        prompts.files = {folder / name};
        Execute(ID_FILE_SAVE_AS);
        return folder / name;
    }
};

} // namespace mca
