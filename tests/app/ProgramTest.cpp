/*
 * Starts the built program as a separate process and judges it by its exit code, its output and
 * the files it leaves. The app inside the test process serves only to create a valid document with
 * SaveAs(). Launch() directs the program's settings, data and relative file names to the fixture's
 * temporary folder, where the tests then look for the results.
 */
#include "AppFixture.h"
#include "desktop/QtConversions.h"
#include "support/WaitUntil.h"

#include <QProcess>

namespace mca {
namespace {

using testing::HasSubstr;

// The program as a process, without a display.
struct Program : CAppFixture
{
    QProcess process;

    void Launch(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the program can't lean on the display of whoever runs the tests;
        // a platform has to come from its arguments or its own choice.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
        // Keeps the user's own settings and registered file types out of reach, and makes the
        // paths that the tests expect predictable.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            environment.insert(name, ToQString(folder.GetPath()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(ToQString(folder.GetPath()));
        process.start(MCA_PROGRAM, arguments);
    }

    // -1 for a crash.
    int ExitCode()
    {
        // A program that could not be started or is still running after two minutes gives -1 as
        // well, so no expected code can be met by accident.
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                                               : -1;
    }

    int RunWith(const QStringList& arguments)
    {
        Launch(arguments);
        return ExitCode();
    }

    std::string Errors() { return process.readAllStandardError().toStdString(); }
};

TEST_F(Program, PrintsIntoAFileOrSaysWhyNot)
{
    ASSERT_TRUE(Start());
    SaveAs("run.mcd");
    EXPECT_EQ(RunWith({"-pt", "run.mcd", "PDF", "", "report.pdf"}), 0) << Errors();
    EXPECT_THAT(ReadWholeFile(folder / "report.pdf"), testing::StartsWith("%PDF"));

    WriteFileAtomically(folder / "empty.mcd", "");
    // Each failure has to end with code 1 and a reason on the error stream. The last line lacks
    // the printer, which makes it a wrong command line, and the answer points to -help.
    const std::pair<QStringList, const char*> failures[] = {
        {{"-pt", "missing.mcd", "PDF", "", "a.pdf"}, "missing.mcd"},
        {{"-pt", "empty.mcd", "PDF", "", "a.pdf"}, "mca: "},
        {{"-pt", "run.mcd", "PDF", "", "nowhere/a.pdf"}, "a.pdf"},
        {{"-pt", "run.mcd", "no-such-printer"}, "no-such-printer"},
        {{"-pt", "run.mcd"}, "-help"},
    };
    for (const auto& [arguments, reason] : failures) {
        EXPECT_EQ(RunWith(arguments), 1) << reason;
        EXPECT_THAT(Errors(), HasSubstr(reason));
    }
}

TEST_F(Program, HelpsAndRegisters)
{
    EXPECT_EQ(RunWith({"-help"}), 0);
    EXPECT_THAT(process.readAllStandardOutput().toStdString(), HasSubstr("mca -pt file printer"));

    const Path entry = folder / "applications/mca.desktop";
    EXPECT_EQ(RunWith({"-register"}), 0);
    EXPECT_TRUE(exists(entry));
    EXPECT_EQ(RunWith({"-unregister"}), 0);
    EXPECT_FALSE(exists(entry));
}

TEST_F(Program, ShutsDownInOrderWhenItIsTerminated)
{
    ASSERT_TRUE(Start());
    Launch({"-platform", "offscreen", "-simulation", ToQString(SaveAs("run.mcd"))});
    const Path settings = folder / "KORVEL Applications/MCA.conf";
    // The file name in the settings shows that the program is up and has opened the document. A
    // signal sent earlier could hit it before it is ready to shut down in order.
    ASSERT_TRUE(
        WaitUntil([&] { return exists(settings) && ReadWholeFile(settings).find("run.mcd") != std::string::npos; }));

    process.terminate();
    // Death by the signal itself would count as a crash and give -1. Code 1 therefore means that
    // the program caught the request and left by its normal way out.
    EXPECT_EQ(ExitCode(), 1);
    EXPECT_THAT(ReadWholeFile(settings), HasSubstr("MeasTime=")); // the control bar's last act
}

} // namespace
} // namespace mca
