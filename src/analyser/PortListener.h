#pragma once

#include "platform/UnixSocket.h"

#include <optional>

namespace mca {

// Holds one port: its socket exists, and listens, for as long as this does.
class CPortListener
{
public:
    // Takes the port, or without one the first that is free. Creates the folder if need be and replaces a dead
    // socket. Throws std::runtime_error with a text for the user.
    CPortListener(const Path& folder, std::optional<int> port);
    ~CPortListener();

    int GetPort() const { return m_nPort; }
    const Path& GetPath() const { return m_path; }
    const CUnixSocket& GetSocket() const { return m_socket; }

private:
    int m_nPort;
    Path m_path;
    CUnixSocket m_socket;
};

} // namespace mca
