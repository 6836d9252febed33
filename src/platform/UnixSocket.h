#pragma once

#include "platform/Files.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <utility>

namespace mca {

// Owns a file descriptor.
class CDescriptor
{
public:
    explicit CDescriptor(int descriptor = -1) : m_nDescriptor(descriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : m_nDescriptor(std::exchange(other.m_nDescriptor, -1)) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept
    {
        std::swap(m_nDescriptor, other.m_nDescriptor);
        return *this;
    }
    ~CDescriptor();

    bool IsOpen() const { return m_nDescriptor >= 0; }
    int Get() const { return m_nDescriptor; }

private:
    int m_nDescriptor;
};

// A Unix stream socket. No operation waits beyond its deadline, and none raises SIGPIPE.
class CUnixSocket : public CDescriptor
{
public:
    using Deadline = std::chrono::steady_clock::time_point;
    static constexpr Deadline kAtOnce{};

    using CDescriptor::CDescriptor;

    // These three give a socket that is not open when they fail, and leave the reason in errno.
    static CUnixSocket Connect(const Path& path, std::chrono::milliseconds limit);
    static CUnixSocket Listen(const Path& path);
    CUnixSocket Accept() const;

    // Both fail unless all the bytes have passed by the deadline.
    bool Send(std::span<const std::uint8_t> bytes, Deadline deadline) const;
    bool Receive(std::span<std::uint8_t> bytes, Deadline deadline) const;
    // Fills the front of `rest` with what has arrived and takes that part off it. Fails when the peer has gone.
    bool ReceiveWaiting(std::span<std::uint8_t>& rest) const;

private:
    bool Await(short event, Deadline deadline) const;
};

} // namespace mca
