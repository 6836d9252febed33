#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <span>
#include <vector>

// Where there is no kernel driver, an analyser is a Unix stream socket. All numbers are 32-bit little-endian:
//
//   request   control code, input length, output capacity, input bytes
//   reply     status, output length (at most the capacity), output bytes

namespace mca {

inline constexpr std::size_t kRequestHeaderSize = 12;
inline constexpr std::size_t kReplyHeaderSize = 8;

inline constexpr std::uint32_t kStatusDone = 0;
inline constexpr std::uint32_t kStatusRefused = 1;

struct CRequestHeader
{
    std::uint32_t code;
    std::uint32_t inputLength;
    std::uint32_t outputCapacity;
};

struct CReplyHeader
{
    std::uint32_t status;
    std::uint32_t outputLength;
};

std::vector<std::uint8_t> EncodeRequest(std::uint32_t code, std::span<const std::uint8_t> input,
                                        std::size_t outputCapacity);
std::vector<std::uint8_t> EncodeReply(std::uint32_t status, std::span<const std::uint8_t> output);
CRequestHeader DecodeRequestHeader(std::span<const std::uint8_t, kRequestHeaderSize> bytes);
CReplyHeader DecodeReplyHeader(std::span<const std::uint8_t, kReplyHeaderSize> bytes);

// $MCA_DEVICE_DIR, or else $XDG_RUNTIME_DIR/mca, or else /tmp/mca-<uid>.
Path DeviceFolder();
Path SocketPathOf(const Path& folder, int port);
// Whether the socket's folder is the user's own and closed to all others, who could otherwise pose as an analyser.
bool LiesInPrivateFolder(const Path& socketPath);

} // namespace mca
