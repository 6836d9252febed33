#pragma once

#include "platform/DevicePort.h"
#include "platform/Files.h"

#include <chrono>

namespace mca {

// The analysers whose sockets lie in one folder.
class CSocketDriver final : public CDeviceDriver
{
public:
    // The limit holds for opening, and for each request from its first byte to the last of the reply.
    explicit CSocketDriver(Path folder, std::chrono::milliseconds limit = std::chrono::seconds(1))
        : m_folder(std::move(folder)), m_limit(limit)
    {
    }

    std::string pathOf(int port) const override;
    std::unique_ptr<CDevicePort> open(const std::string& path) override;

private:
    const Path m_folder;
    const std::chrono::milliseconds m_limit;
};

} // namespace mca
