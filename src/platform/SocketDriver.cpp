#include "platform/SocketDriver.h"

#include "platform/SocketProtocol.h"
#include "platform/UnixSocket.h"

#include <array>

namespace mca {
namespace {

class CSocketPort final : public CDevicePort
{
public:
    CSocketPort(CUnixSocket socket, std::chrono::milliseconds limit) : m_socket(std::move(socket)), m_limit(limit) {}

    std::optional<std::size_t> control(std::uint32_t code, std::span<const std::uint8_t> input,
                                       std::span<std::uint8_t> output) override
    {
        const auto deadline = std::chrono::steady_clock::now() + m_limit;
        if (m_socket.Send(EncodeRequest(code, input, output.size()), deadline)) {
            if (const auto reply = ReceiveReply(output, deadline))
                return reply->status == kStatusDone ? std::optional(reply->outputLength) : std::nullopt;
        }
        // What is left of this reply must never be taken for the next one.
        m_socket = CUnixSocket();
        return std::nullopt;
    }

private:
    std::optional<CReplyHeader> ReceiveReply(std::span<std::uint8_t> output, CUnixSocket::Deadline deadline) const
    {
        std::array<std::uint8_t, kReplyHeaderSize> header;
        if (!m_socket.Receive(header, deadline))
            return std::nullopt;
        const CReplyHeader reply = DecodeReplyHeader(header);
        if (reply.outputLength > output.size() || !m_socket.Receive(output.first(reply.outputLength), deadline))
            return std::nullopt;
        return reply;
    }

    CUnixSocket m_socket;
    const std::chrono::milliseconds m_limit;
};

} // namespace

std::string CSocketDriver::pathOf(int port) const
{
    return SocketPathOf(m_folder, port).string();
}

std::unique_ptr<CDevicePort> CSocketDriver::open(const std::string& path)
{
    if (!LiesInPrivateFolder(path))
        return nullptr;
    CUnixSocket socket = CUnixSocket::Connect(path, m_limit);
    return socket.IsOpen() ? std::make_unique<CSocketPort>(std::move(socket), m_limit) : nullptr;
}

CDeviceDriver& SystemDeviceDriver()
{
    static CSocketDriver driver(DeviceFolder());
    return driver;
}

} // namespace mca
