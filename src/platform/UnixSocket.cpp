#include "platform/UnixSocket.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace mca {
namespace {

using namespace std::chrono;

bool IsTransient(int error)
{
    return error == EAGAIN || error == EINTR;
}

// Calls `bind` or `connect` with the path as the address.
bool Attach(const CUnixSocket& socket, const Path& path, int (*operation)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.native().size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::ranges::copy(path.native(), address.sun_path);
    while (operation(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

CDescriptor::~CDescriptor()
{
    const int earlierError = errno;
    if (IsOpen())
        close(m_nDescriptor);
    errno = earlierError;
}

CUnixSocket CUnixSocket::Connect(const Path& path, milliseconds limit)
{
    CUnixSocket connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The send time-out is also how long `connect` waits for a listener whose queue is full.
    const timeval timeOut{.tv_sec = floor<seconds>(limit).count(), .tv_usec = microseconds(limit % 1s).count()};
    const bool connected = connection.IsOpen() &&
                           setsockopt(connection.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeOut, sizeof timeOut) == 0 &&
                           Attach(connection, path, connect);
    return connected ? std::move(connection) : CUnixSocket();
}

CUnixSocket CUnixSocket::Listen(const Path& path)
{
    CUnixSocket listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const bool listening = listener.IsOpen() && Attach(listener, path, bind) && listen(listener.Get(), SOMAXCONN) == 0;
    return listening ? std::move(listener) : CUnixSocket();
}

CUnixSocket CUnixSocket::Accept() const
{
    return CUnixSocket(accept4(Get(), nullptr, nullptr, SOCK_CLOEXEC));
}

bool CUnixSocket::Send(std::span<const std::uint8_t> bytes, Deadline deadline) const
{
    while (!bytes.empty()) {
        if (const ssize_t sent = send(Get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL); sent >= 0)
            bytes = bytes.subspan(sent);
        else if (!IsTransient(errno) || !Await(POLLOUT, deadline))
            return false;
    }
    return true;
}

bool CUnixSocket::Receive(std::span<std::uint8_t> bytes, Deadline deadline) const
{
    while (ReceiveWaiting(bytes)) {
        if (bytes.empty())
            return true;
        if (!Await(POLLIN, deadline))
            break;
    }
    return false;
}

bool CUnixSocket::ReceiveWaiting(std::span<std::uint8_t>& rest) const
{
    if (rest.empty())
        return true;
    const ssize_t received = recv(Get(), rest.data(), rest.size(), MSG_DONTWAIT);
    if (received < 0)
        return IsTransient(errno);
    rest = rest.subspan(received);
    return received > 0;
}

// Looks once even after the deadline: it may be this process that was held up, with the reply long since waiting.
bool CUnixSocket::Await(short event, Deadline deadline) const
{
    pollfd watched{.fd = Get(), .events = event, .revents = 0};
    int ready = 0;
    do {
        const milliseconds left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
        ready = poll(&watched, 1, static_cast<int>(left.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace mca
