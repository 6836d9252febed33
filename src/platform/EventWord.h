#pragma once

#include <cstdint>

// The analyser's data are 16-bit little-endian words:
//
//   000c cccc cccc cccc   a pulse-height event in channel c of 8192
//   001x xxxx xxxx xxxx   an event out of range
//   01ot tttt tttt tttt   a real-time mark with the millisecond counter t
//   1xot tttt tttt tttt   a dead-time mark; in either mark the bit o also counts as out of range

namespace mca {

using EventWord = std::uint16_t;

inline constexpr EventWord kDeadTimeMarkBit = 0x8000;
inline constexpr EventWord kRealTimeMarkBit = 0x4000;
inline constexpr EventWord kOutOfRangeBit = 0x2000;
inline constexpr int kMarkCounterMask = 0x1FFF;

constexpr EventWord RealTimeMark(std::int64_t milliseconds)
{
    return static_cast<EventWord>(kRealTimeMarkBit | (milliseconds & kMarkCounterMask));
}

constexpr EventWord DeadTimeMark(std::int64_t milliseconds)
{
    return static_cast<EventWord>(kDeadTimeMarkBit | (milliseconds & kMarkCounterMask));
}

// A mark carries a 13-bit millisecond counter, so the time between two marks is taken modulo 8192.
constexpr int MillisecondsBetween(int previous, int current)
{
    return (current - previous) & kMarkCounterMask;
}

} // namespace mca
