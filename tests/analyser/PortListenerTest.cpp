/*
 * Checks how listeners share the 20 ports of a folder among themselves: simultaneous starts,
 * release on destruction, and refusal of a port or folder that is not theirs to use. The folder
 * lies inside a temporary one and does not exist at first, so the simultaneous starts also compete
 * to create it.
 */
#include "analyser/PortListener.h"
#include "platform/SocketDriver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace mca {
namespace {

namespace fs = std::filesystem;

struct PortListener : testing::Test
{
    auto IsRefusedWith(const char* text)
    {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    }

    CTempFolder parent;
    Path folder = parent / "mca";
    CSocketDriver driver{folder};
};

TEST_F(PortListener, AnalysersThatStartTogetherEachGetAPortUntilNoneIsLeft)
{
    std::vector<std::future<std::unique_ptr<CPortListener>>> starts;
    for (int i = 0; i < 20; ++i)
        starts.push_back(
            std::async(std::launch::async, [&] { return std::make_unique<CPortListener>(folder, std::nullopt); }));
    // Keyed by port: had two listeners received the same one, they would share an entry and the
    // size would fall below 20.
    std::map<int, std::unique_ptr<CPortListener>> byPort;
    for (auto& start : starts) {
        auto listener = start.get();
        byPort[listener->GetPort()].swap(listener);
    }
    EXPECT_EQ(byPort.size(), 20U);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_THAT([&] { CPortListener(folder, std::nullopt); }, IsRefusedWith("all 20 ports are in use"));

    // Destroying this listener frees port 7 alone, so the next search has one possible result.
    byPort.erase(7);
    EXPECT_EQ(CPortListener(folder, std::nullopt).GetPort(), 7);
    byPort.clear();
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(PortListener, LeavesALiveSocketAndOtherFilesAlone)
{
    const CPortListener first(folder, 0);
    EXPECT_THAT([&] { CPortListener(folder, 0); }, IsRefusedWith("port 0 is in use"));
    EXPECT_TRUE(driver.open(driver.pathOf(0)));

    // An ordinary file at the socket's path is not a dead socket, and its content must survive the
    // refusal.
    WriteFileAtomically(driver.pathOf(1), "notes");
    EXPECT_THAT([&] { CPortListener(folder, 1); }, IsRefusedWith("cannot listen at"));
    EXPECT_EQ(ReadWholeFile(driver.pathOf(1)), "notes");
}

TEST_F(PortListener, RefusesAFolderThatOthersCanEnter)
{
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms{0755});
    EXPECT_THAT([&] { CPortListener(folder, 0); }, IsRefusedWith("mode 0700"));
}

} // namespace
} // namespace mca
