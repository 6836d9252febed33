#pragma once

#include <array>
#include <cstdint>

// What the program and the analyser's driver have agreed on. The data themselves are in EventWord.h.

namespace mca {

inline constexpr int kMaxPorts = 20;

inline constexpr std::uint32_t kControlCommand = 0x222059;  // takes a command block
inline constexpr std::uint32_t kControlReadData = 0x22204E; // takes the input below, gives event words
inline constexpr std::array<std::uint8_t, 4> kReadDataInput{};
inline constexpr std::size_t kCommandReplySize = 64;
inline constexpr std::size_t kMaxReadSize = 2048;

// 01 02 00 00, the command code, 00, and four bytes of big-endian parameters.
using CommandBlock = std::array<std::uint8_t, 10>;

enum class CommandCode : std::uint8_t { Stop = 0xC0, PresetLiveTime = 0xC1, PresetRealTime = 0xC2, Setup = 0xC4 };

// The parameters of SETUP: the threshold in two bytes, on this scale whatever the channel count; these flags; and
// the peaking time in thirds of a microsecond.
inline constexpr int kThresholdSteps = 2048;
inline constexpr std::uint8_t kSetupPileUpRejection = 0x01;
inline constexpr std::uint8_t kSetupAbsolutePeak = 0x02;
inline constexpr std::uint8_t kSetupPileUpLossCorrection = 0x04;
inline constexpr std::uint8_t kSetupProtectTime = 0x08;

} // namespace mca
