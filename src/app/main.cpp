/*
 * Reads the command line into one request, carries it out and turns the outcome into an exit code.
 * Opening and printing share RunDocument, which builds the application, then the services, then
 * the object that does the work; they differ in their prompts, dialogs for the one and the console
 * for the other. A std::exception that nothing below handles ends in main, as a line on the error
 * stream and a failure code.
 */
#include "app/EndSignals.h"
#include "app/FileTypeRegistration.h"
#include "app/GuardedApplication.h"
#include "app/Icons.h"
#include "app/MCAApp.h"
#include "desktop/ConsolePrompts.h"
#include "desktop/DialogPrompts.h"
#include "desktop/QtConversions.h"
#include "desktop/SettingsProfile.h"
#include "desktop/SystemClipboard.h"

#include <QStandardPaths>

#include <clocale>
#include <iostream>

using namespace mca;

namespace {

using Request = CCommandLine::Request;

Path DataFolder()
{
    // The generic location does not depend on the application's name, so the folder is the same
    // whether or not that name is set.
    return ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// The program works just as well without, so a failure is worth a note at most.
void Register(CPrompts* prompts = nullptr)
{
    try {
        RegisterFileType(DataFolder(), ToPath(QCoreApplication::applicationFilePath()));
    } catch (const CFileError& error) {
        if (prompts)
            prompts->ShowMessage(error.what());
    }
}

// Qt has adopted the user's locale for printf and atof, but numbers in files and fields have a point. This must
// happen before any thread of ours starts.
std::string TakeDecimalSeparator()
{
    // Copied before the call to setlocale, which may overwrite what localeconv points to.
    std::string separator = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

// Qt aborts when it finds no display, and printing needs none.
void DoWithoutDisplay()
{
#ifndef _WIN32
    // Qt picks its platform when the application is built, so this has to run before RunDocument.
    // A platform that the user has chosen stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

bool RunDocument(int& argc, char** argv, const CCommandLine& commandLine, CPrompts& prompts)
{
    // Comes before the services, because the decimal separator is the user's only once Qt has set
    // the locale.
    const CGuardedApplication application(argc, argv, prompts);
    QApplication::setApplicationName(kApplicationName);
    QApplication::setApplicationVersion(MCA_VERSION);
    QApplication::setDesktopFileName("mca");
    QApplication::setWindowIcon(QIcon(IconPath(kProgramIcon)));

    CSettingsProfile profile;
    CSystemClipboard clipboard;
    const CServices services{.profile = profile,
                             .prompts = prompts,
                             .clipboard = clipboard,
                             .clock = SystemClock(),
                             .devices = SystemDeviceDriver(),
                             .workingFolder = ToPath(QDir::currentPath()),
                             .decimalSeparator = TakeDecimalSeparator()};
    Register();
    LeaveEventLoopsOnEndSignals();

    CMCAApp app(services, commandLine);
    // If InitInstance fails, the event loop never starts and the result is false.
    return commandLine.IsPrinting() ? app.PrintDocument() : app.InitInstance() && QApplication::exec() == 0;
}

// The argument count goes by reference all the way from main, because Qt keeps that reference for
// as long as the application lives.
bool Run(int& argc, char** argv, CPrompts& console)
{
    const CCommandLine commandLine = ParseCommandLine({argv + 1, argv + argc});
    switch (commandLine.request) {
    case Request::Open: {
        CDialogPrompts dialogs;
        return RunDocument(argc, argv, commandLine, dialogs);
    }
    case Request::Print:
    case Request::PrintTo:
        DoWithoutDisplay();
        return RunDocument(argc, argv, commandLine, console);
    case Request::Register: {
        const QCoreApplication application(argc, argv);
        // A failure is shown here, but the request still counts as done.
        Register(&console);
        break;
    }
    case Request::Unregister: {
        const QCoreApplication application(argc, argv);
        UnregisterFileType(DataFolder());
        break;
    }
    case Request::Help:
        std::cout << UsageText();
        break;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CConsolePrompts console(std::cerr);
    try {
        return Run(argc, argv, console) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        console.ShowMessageLater(error.what());
        return EXIT_FAILURE;
    }
}
