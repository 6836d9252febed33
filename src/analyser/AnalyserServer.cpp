#include "analyser/AnalyserServer.h"

#include "platform/AnalyserProtocol.h"
#include "platform/SocketProtocol.h"

#include <algorithm>

#include <poll.h>

namespace mca {
namespace {

using std::chrono::steady_clock;

// A data request that finds nothing is tried again on every round; the two add up to its longest wait of 20 ms.
constexpr std::chrono::milliseconds kDataWait{15};
constexpr int kRetryIntervalMs = 5;
constexpr int kStopCheckIntervalMs = 100;

constexpr std::size_t kMaxClients = 256;
constexpr std::size_t kMaxInputLength = 64;

class CClient
{
public:
    explicit CClient(CUnixSocket socket) : m_socket(std::move(socket)) {}

    bool IsConnected() const { return m_socket.IsOpen(); }
    bool AwaitsData() const { return m_replyDue.has_value(); }
    pollfd Watch() const { return {m_socket.Get(), AwaitsData() ? short{0} : short{POLLIN}, 0}; }

    void Serve(CDevicePort& device, short events)
    {
        // Words handed to one who has hung up would be lost to the next reader.
        const bool abandoned = AwaitsData() && events != 0;
        if (abandoned || (events != 0 && !ReceiveRequest()) || (HasWholeRequest() && !Answer(device)))
            m_socket = CUnixSocket();
    }

private:
    CRequestHeader Header() const { return DecodeRequestHeader(std::span(m_request).first<kRequestHeaderSize>()); }

    // As far as it is known yet.
    std::size_t RequestSize() const
    {
        return kRequestHeaderSize + (m_nReceived < kRequestHeaderSize ? 0 : Header().inputLength);
    }

    bool HasWholeRequest() const { return m_nReceived == RequestSize(); }

    bool ReceiveRequest()
    {
        while (!HasWholeRequest()) {
            if (RequestSize() > m_request.size())
                return false;
            const std::size_t wanted = RequestSize();
            std::span rest = std::span(m_request).first(wanted).subspan(m_nReceived);
            if (!m_socket.ReceiveWaiting(rest))
                return false;
            m_nReceived = wanted - rest.size();
            if (!rest.empty())
                break;
        }
        return true;
    }

    bool Answer(CDevicePort& device)
    {
        const CRequestHeader request = Header();
        std::array<std::uint8_t, kMaxReadSize> buffer;
        const auto output = std::span(buffer).first(std::min<std::size_t>(request.outputCapacity, buffer.size()));
        const auto length =
            device.control(request.code, std::span(m_request).subspan(kRequestHeaderSize, request.inputLength), output);

        if (request.code == kControlReadData && length == 0) {
            const auto now = steady_clock::now();
            m_replyDue = m_replyDue.value_or(now + kDataWait);
            if (now < m_replyDue)
                return true;
        }
        m_replyDue.reset();
        m_nReceived = 0;
        // There is always room for a reply, unless the client has left many earlier ones unread.
        return m_socket.Send(EncodeReply(length ? kStatusDone : kStatusRefused, output.first(length.value_or(0))),
                             CUnixSocket::kAtOnce);
    }

    CUnixSocket m_socket;
    std::array<std::uint8_t, kRequestHeaderSize + kMaxInputLength> m_request{};
    std::size_t m_nReceived = 0;
    std::optional<steady_clock::time_point> m_replyDue;
};

} // namespace

void ServeUntilStopped(const CUnixSocket& listener, CDevicePort& device, const std::stop_token& stop)
{
    std::vector<CClient> clients;
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        watched.clear();
        for (const CClient& client : clients)
            watched.push_back(client.Watch());
        watched.push_back({listener.Get(), POLLIN, 0});
        poll(watched.data(), watched.size(),
             std::ranges::any_of(clients, &CClient::AwaitsData) ? kRetryIntervalMs : kStopCheckIntervalMs);

        for (std::size_t i = 0; i < clients.size(); ++i)
            clients[i].Serve(device, watched[i].revents);
        std::erase_if(clients, [](const CClient& client) { return !client.IsConnected(); });

        if (watched.back().revents != 0) {
            if (CUnixSocket socket = listener.Accept(); socket.IsOpen() && clients.size() < kMaxClients)
                clients.emplace_back(std::move(socket));
        }
    }
}

} // namespace mca
