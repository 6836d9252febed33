/*
 * Runs the analyser program as a child process and judges it from outside, by its first line of
 * output, its exit code and the files in its folder. One test passes port 0 from owner to owner: a
 * living process holds it, a rival is turned away, and a successor takes it over after a kill. The
 * other runs a table of command lines, which end the program before it serves anything.
 */
#include "AnalyserProcess.h"
#include "platform/SocketDriver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

using testing::HasSubstr;

TEST(AnalyserProcess, HoldsItsPortWhileItLivesAndADeadOneIsReplaced)
{
    const CTempFolder folder;
    CSocketDriver driver(folder.GetPath());
    CAnalyserProcess first(folder.GetPath(), {});
    EXPECT_THAT(first.firstLine, HasSubstr("listening on port 0"));

    CAnalyserProcess rival(folder.GetPath(), {"--port", "0"});
    EXPECT_THAT(rival.firstLine, HasSubstr("port 0 is in use"));
    EXPECT_EQ(rival.Wait(), 1);

    // SIGKILL leaves the process no chance to remove its socket file. The successor finds that
    // file in its way and has to replace it.
    first.End(SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(driver.pathOf(0)));
    CAnalyserProcess successor(folder.GetPath(), {});
    EXPECT_TRUE(driver.open(driver.pathOf(0)));

    // An orderly end gives exit code 0 and takes the socket file along, as the empty folder shows.
    EXPECT_EQ(successor.End(SIGTERM), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.GetPath()));
}

TEST(AnalyserProcess, ExplainsItsCommandLine)
{
    const struct
    {
        std::vector<const char*> arguments;
        const char* text;
        int exitCode;
    } cases[] = {
        {{"--help"}, "Usage: mca-analyser", 0},          {{"--port", "20"}, "--port takes a number from 0 to 19", 2},
        {{"--port"}, "--port takes a number", 2},        {{"--rate", "0"}, "--rate takes a number", 2},
        {{"--rate", "nan"}, "--rate takes a number", 2}, {{"--seed", "12x"}, "--seed takes a number", 2},
        {{"--fast"}, "unknown option --fast", 2},
    };
    const CTempFolder folder;
    for (const auto& [arguments, text, exitCode] : cases) {
        CAnalyserProcess process(folder.GetPath(), arguments);
        // A process that accepted such arguments would go on listening, so the test gives up here
        // before it waits for an exit.
        ASSERT_THAT(process.firstLine, HasSubstr(text));
        EXPECT_EQ(process.Wait(), exitCode) << text;
    }
}

} // namespace
} // namespace mca
