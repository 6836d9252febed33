/*
 * Pins down the bytes that the socket driver exchanges with an analyser, and how it copes with one
 * that refuses, breaks off, closes or hangs. A single thread plays both sides, which works because
 * the kernel buffers connections and replies until they are picked up. The driver's limit of 20 ms
 * keeps the tests with missing replies short. Further tests cover which paths may be opened and
 * where the device folder comes from.
 */
#include "platform/SocketDriver.h"
#include "analyser/PortListener.h"
#include "platform/SocketProtocol.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/socket.h>

namespace mca {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

// The test plays the analyser, and sends each reply ahead of its request.
struct SocketDriver : testing::Test
{
    // Opening succeeds before Accept, as the connection waits in the listener's queue. A second
    // call replaces both ends, which gives each broken reply a connection of its own.
    void Connect()
    {
        port = driver.open(driver.pathOf(0));
        ASSERT_TRUE(port);
        peer = listener.GetSocket().Accept();
    }

    void Reply(const Bytes& bytes) { ASSERT_TRUE(peer.Send(bytes, CUnixSocket::kAtOnce)); }
    std::optional<std::size_t> Request() { return port->control(0x22204E, Bytes{7, 8}, output); }

    CTempFolder folder;
    CPortListener listener{folder.GetPath(), 0};
    CSocketDriver driver{folder.GetPath(), 20ms};
    std::unique_ptr<CDevicePort> port;
    CUnixSocket peer;
    std::array<std::uint8_t, 3> output{};
};

TEST_F(SocketDriver, RequestAndReplyAreLittleEndianFrames)
{
    EXPECT_EQ(driver.pathOf(12), folder / "VELDRIX-12");
    Connect();
    // Status 0, length 2, then two data bytes; the third byte of the output keeps its zero.
    Reply({0, 0, 0, 0, 2, 0, 0, 0, 0xAB, 0xCD});
    EXPECT_EQ(Request(), 2U);
    EXPECT_THAT(output, ElementsAre(0xAB, 0xCD, 0));

    Bytes request(14);
    ASSERT_TRUE(peer.Receive(request, CUnixSocket::kAtOnce));
    // Three fields of four bytes, low byte first: code 0x22204E, input length 2 and output
    // capacity 3. The input follows.
    EXPECT_THAT(request, ElementsAre(0x4E, 0x20, 0x22, 0, 2, 0, 0, 0, 3, 0, 0, 0, 7, 8));
}

TEST_F(SocketDriver, RefusedRequestFailsAndTheNextOneWorks)
{
    Connect();
    // The refusal carries a data byte as well. Left in the stream, it would be taken for the start
    // of the next reply.
    Reply({5, 0, 0, 0, 1, 0, 0, 0, 0xEE});
    EXPECT_FALSE(Request());
    Reply(EncodeReply(kStatusDone, Bytes{1}));
    EXPECT_EQ(Request(), 1U);
}

TEST_F(SocketDriver, BrokenReplyFailsAndNothingThatFollowsIsTakenForData)
{
    const std::pair<const char*, Bytes> replies[] = {
        {"none", {}},
        {"half a header", {0, 0, 0, 0}},
        {"too few bytes", {0, 0, 0, 0, 3, 0, 0, 0, 1}},
        {"above the capacity", {0, 0, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4}},
        {"huge", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [what, reply] : replies) {
        Connect();
        Reply(reply);
        EXPECT_FALSE(Request()) << what;
        // A sound reply now lies in the stream, but after a broken one its beginning can no longer
        // be told, so the port has to stay unusable. The result of Send is ignored because the
        // driver may have closed its end.
        peer.Send(EncodeReply(kStatusDone, {}), CUnixSocket::kAtOnce);
        EXPECT_FALSE(Request()) << what;
    }
}

TEST_F(SocketDriver, ClosedConnectionFailsWithoutASignal)
{
    Connect();
    // Closes the peer's end. Writing to it raises SIGPIPE unless that is suppressed, and the
    // signal would end the test program.
    peer = CUnixSocket();
    EXPECT_FALSE(Request());
}

TEST_F(SocketDriver, AnalyserThatNeitherReadsNorAcceptsCannotHangTheProgram)
{
    Connect();
    // 16 MiB exceed what the socket buffers take while nobody reads, so it is the sending that
    // must time out.
    EXPECT_FALSE(port->control(0, Bytes(16 << 20), output));

    // Calling listen again with a backlog of 0 shrinks the queue, and the one connection that is
    // not accepted then fills it.
    ASSERT_EQ(listen(listener.GetSocket().Get(), 0), 0);
    const auto fillsTheQueue = driver.open(driver.pathOf(0));
    EXPECT_FALSE(driver.open(driver.pathOf(0)));
    EXPECT_THROW(CPortListener(folder.GetPath(), 0), std::runtime_error) << "a busy analyser is not a dead one";
}

TEST_F(SocketDriver, OpensOnlyWhatListensInAPrivateFolder)
{
    EXPECT_FALSE(driver.open(driver.pathOf(1)));
    EXPECT_FALSE(driver.open(""));
    // A name of 200 characters does not fit into the address of a Unix socket.
    EXPECT_FALSE(driver.open(folder / std::string(200, 'x')));

    std::filesystem::create_directory_symlink(folder.GetPath(), folder / "link");
    // The link leads to a folder with a live listener and is still refused. With the trailing
    // slash, a plain lstat would follow the link and see a directory.
    EXPECT_FALSE(driver.open(SocketPathOf(folder / "link/", 0)));

    std::filesystem::permissions(folder.GetPath(), std::filesystem::perms{0770});
    EXPECT_FALSE(driver.open(driver.pathOf(0)));
}

// The steps add variables in rising priority: the user's folder under /tmp, then XDG_RUNTIME_DIR
// with "mca" appended, then MCA_DEVICE_DIR as it stands. An empty MCA_DEVICE_DIR counts as unset.
TEST(DeviceFolder, ComesFromTheEnvironment)
{
    unsetenv("XDG_RUNTIME_DIR");
    setenv("MCA_DEVICE_DIR", "", true);
    EXPECT_EQ(DeviceFolder(), "/tmp/mca-" + std::to_string(geteuid()));
    setenv("XDG_RUNTIME_DIR", "/run/user/7", true);
    EXPECT_EQ(DeviceFolder(), "/run/user/7/mca");
    setenv("MCA_DEVICE_DIR", "/devices", true);
    EXPECT_EQ(DeviceFolder(), "/devices");
}

} // namespace
} // namespace mca
