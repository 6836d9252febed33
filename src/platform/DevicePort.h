#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace mca {

// An open analyser. It is closed when it is destroyed, and used by one thread at a time.
class CDevicePort
{
public:
    virtual ~CDevicePort() = default;

    // Issues one request. Gives the number of bytes put into `output`, or nothing when the request failed.
    virtual std::optional<std::size_t> control(std::uint32_t code, std::span<const std::uint8_t> input,
                                               std::span<std::uint8_t> output) = 0;
    // For another thread: makes the request under way fail. A port whose requests have a time limit need not.
    virtual void cancel() {}
};

// The way to the analysers. Any thread may open one, and one analyser may be open several times at once.
class CDeviceDriver
{
public:
    virtual ~CDeviceDriver() = default;

    virtual std::string pathOf(int port) const = 0;
    // Null when nothing answers there.
    virtual std::unique_ptr<CDevicePort> open(const std::string& path) = 0;
};

// The analyser's kernel driver on Windows, Unix stream sockets elsewhere.
CDeviceDriver& SystemDeviceDriver();

} // namespace mca
