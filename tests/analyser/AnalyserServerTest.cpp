/*
 * Puts the server loop under load over real Unix sockets, while the analyser behind it runs on a
 * clock that the tests advance by hand. The fixture serves from a background thread. Tests reach
 * it through the socket driver for well-formed requests, and through a bare socket where the bytes
 * must be partial, damaged or left unread. After such treatment a fresh connection has to complete
 * a run, which shows that the server thread outlived it.
 */
#include "analyser/AnalyserServer.h"
#include "ReadWords.h"
#include "acquisition/AnalyserCommands.h"
#include "analyser/PortListener.h"
#include "analyser/SoftwareAnalyser.h"
#include "platform/SocketDriver.h"
#include "platform/SocketProtocol.h"
#include "support/TempFolder.h"
#include "support/TestClock.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// A limit for hangs, not an expected duration: waits end as soon as their condition holds.
constexpr auto kPatience = 60s;

struct AnalyserServer : testing::Test
{
    CUnixSocket Connect() const { return CUnixSocket::Connect(listener.GetPath(), kPatience); }
    static CUnixSocket::Deadline Patiently() { return std::chrono::steady_clock::now() + kPatience; }

    // Takes up to 4096 bytes of replies per call and reports whether the connection has ended.
    // Replies still queued ahead of the end give false, so callers repeat it until they are
    // drained.
    static bool IsDisconnected(const CUnixSocket& client)
    {
        Bytes replies(4096);
        std::span rest(replies);
        return !client.ReceiveWaiting(rest);
    }

    void ExpectAWholeRun()
    {
        const auto port = driver.open(driver.pathOf(0));
        ASSERT_TRUE(port);
        ASSERT_EQ(SendCommand(driver, driver.pathOf(0), PresetBlock(10, TimeMode::Real)), DeviceError::None);
        clock.Advance(10);
        EXPECT_THAT(ReadWords(*port), testing::Contains(RealTimeMark(10)));
    }

    CTempFolder folder;
    CTestClock clock;
    CSoftwareAnalyser analyser{clock, 5000, 1};
    CPortListener listener{folder.GetPath(), 0};
    CSocketDriver driver{folder.GetPath(), kPatience};
    // Declared last and so destroyed first: the jthread asks for the stop and joins before the
    // listener and the analyser that it uses go away.
    std::jthread server{
        [this](const std::stop_token& stop) { ServeUntilStopped(listener.GetSocket(), analyser, stop); }};
};

TEST_F(AnalyserServer, RefusesWhatItDoesNotKnowAndKeepsTheConnection)
{
    const auto port = driver.open(driver.pathOf(0));
    // An unknown code, a command without input, then three variants of a ten-byte block: one byte
    // short, with 9 as its first byte, and with 0xC3 in place of 0xC0.
    const std::pair<std::uint32_t, Bytes> requests[] = {
        {0x123456, {}},
        {kControlCommand, {}},
        {kControlCommand, {1, 2, 0, 0, 0xC0, 0, 0, 0, 0}},
        {kControlCommand, {9, 2, 0, 0, 0xC0, 0, 0, 0, 0, 0}},
        {kControlCommand, {1, 2, 0, 0, 0xC3, 0, 0, 0, 0, 0}},
    };
    for (const auto& [code, input] : requests)
        EXPECT_FALSE(port->control(code, input, {}));
    EXPECT_TRUE(port->control(kControlCommand, StopBlock(), {}));
}

TEST_F(AnalyserServer, GivesWholeWordsAndNoMoreThanOneTransfer)
{
    const auto port = driver.open(driver.pathOf(0));
    ASSERT_TRUE(port->control(kControlCommand, PresetBlock(1000, TimeMode::Real), {}));
    clock.Advance(1000);
    // A word takes two bytes, so a buffer of 1 gets nothing and one of 7 gets 6. The large buffer
    // is cut to one transfer of 2048 bytes, and a second of events at this rate leaves more than
    // that waiting.
    for (const auto& [capacity, length] : {std::pair(1U, 0U), {7, 6}, {100000, 2048}}) {
        Bytes output(capacity);
        EXPECT_EQ(port->control(kControlReadData, kReadDataInput, output), length);
    }
}

TEST_F(AnalyserServer, RequestMayTrickleInWhileOthersAreServed)
{
    const CUnixSocket slow = Connect();
    for (const std::uint8_t byte : EncodeRequest(kControlCommand, StopBlock(), 0)) {
        // A complete command on another connection goes between the single bytes, so a server that
        // blocked on the unfinished request would fail here.
        ASSERT_EQ(SendCommand(driver, driver.pathOf(0), StopBlock()), DeviceError::None);
        ASSERT_TRUE(slow.Send({&byte, 1}, Patiently()));
    }
    // Starts as 0xFF, so the zeros of status and length must come from the reply.
    Bytes reply(kReplyHeaderSize, 0xFF);
    ASSERT_TRUE(slow.Receive(reply, Patiently()));
    EXPECT_EQ(reply, Bytes(kReplyHeaderSize, 0));
}

TEST_F(AnalyserServer, DisconnectsThoseWhoAnnounceTooMuchOrNeverRead)
{
    const CUnixSocket boastful = Connect();
    boastful.Send(Bytes(kRequestHeaderSize, 0xFF), Patiently());
    EXPECT_TRUE(WaitUntil([&] { return IsDisconnected(boastful); }));

    const CUnixSocket deaf = Connect();
    // The replies are left unread until the buffers fill up. The loop ends when the server drops
    // the connection and Send fails.
    while (deaf.Send(EncodeRequest(0, {}, 0), Patiently())) {
    }
    EXPECT_TRUE(WaitUntil([&] { return IsDisconnected(deaf); }));
    ExpectAWholeRun();
}

TEST_F(AnalyserServer, SurvivesDamagedRequestsAndClientsThatVanish)
{
    // The default seed makes the damage the same each time the test runs.
    std::mt19937 random;
    const Bytes sound[] = {EncodeRequest(kControlCommand, SetupBlock({}, kMaxChannels), kCommandReplySize),
                           EncodeRequest(kControlCommand, PresetBlock(50, TimeMode::Live), kCommandReplySize),
                           EncodeRequest(kControlReadData, kReadDataInput, kMaxReadSize)};
    for (int round = 0; round < 200; ++round) {
        Bytes bytes = sound[round % std::size(sound)];
        bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        // The length changes by -4 to +11 bytes, so a request may be cut short or trail stray
        // bytes.
        bytes.resize(bytes.size() + random() % 16 - 4, static_cast<std::uint8_t>(random()));
        // The temporary socket closes at the end of this statement, perhaps before the server has
        // read the request.
        Connect().Send(bytes, Patiently());
        clock.Advance(1);
        // Connections are served in their order, so this one's reply shows that the other has had its turn.
        ASSERT_FALSE(driver.open(driver.pathOf(0))->control(0, {}, {}));
    }
    ExpectAWholeRun();
}

} // namespace
} // namespace mca
