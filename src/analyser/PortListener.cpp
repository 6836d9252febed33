#include "analyser/PortListener.h"

#include "platform/AnalyserProtocol.h"
#include "platform/SocketProtocol.h"
#include "platform/Text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace mca {
namespace {

constexpr std::chrono::milliseconds kProbeLimit{100};

std::system_error Failure(const char* action, const Path& path)
{
    const int error = errno;
    return {error, std::generic_category(), Format("cannot %s %s", action, path.c_str())};
}

// The lock lasts as long as the descriptor. Without it, two analysers that start together could each take the
// other's new socket for a dead one.
CDescriptor PrepareAndLock(const Path& folder)
{
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        throw Failure("create", folder);
    if (!LiesInPrivateFolder(SocketPathOf(folder, 0)))
        throw std::runtime_error(Format("%s must be a folder of your own with mode 0700", folder.c_str()));
    CDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen() || flock(lock.Get(), LOCK_EX) != 0)
        throw Failure("lock", folder);
    return lock;
}

// An analyser that is too busy to accept is still alive.
bool IsHeld(const Path& path)
{
    return CUnixSocket::Connect(path, kProbeLimit).IsOpen() || errno == EAGAIN;
}

int FirstFreePort(const Path& folder)
{
    for (int port = 0; port < kMaxPorts; ++port) {
        if (!IsHeld(SocketPathOf(folder, port)))
            return port;
    }
    throw std::runtime_error(Format("all %d ports are in use", kMaxPorts));
}

} // namespace

CPortListener::CPortListener(const Path& folder, std::optional<int> port)
{
    const CDescriptor lock = PrepareAndLock(folder);
    m_nPort = port ? *port : FirstFreePort(folder);
    m_path = SocketPathOf(folder, m_nPort);
    if (IsHeld(m_path))
        throw std::runtime_error(Format("port %d is in use: another analyser answers at %s", m_nPort, m_path.c_str()));

    if (std::error_code ignored; std::filesystem::is_socket(m_path, ignored))
        RemoveFileQuietly(m_path);
    m_socket = CUnixSocket::Listen(m_path);
    if (!m_socket.IsOpen())
        throw Failure("listen at", m_path);
}

// The socket still answers here, so the name cannot have passed to another analyser.
CPortListener::~CPortListener()
{
    RemoveFileQuietly(m_path);
}

} // namespace mca
