/*
 * Drains a device port for the tests and turns the bytes of each transfer into event words.
 */
#pragma once

#include "platform/AnalyserProtocol.h"
#include "platform/DevicePort.h"
#include "platform/EventWord.h"

#include <vector>

namespace mca {

using Words = std::vector<EventWord>;

// The low byte comes first, so 0x34, 0x12 gives 0x1234; an odd last byte is dropped.
inline void AppendWords(Words& words, std::span<const std::uint8_t> bytes)
{
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        words.push_back(static_cast<EventWord>(bytes[i] | bytes[i + 1] << 8));
}

// Issues data requests until one gives nothing.
inline Words ReadWords(CDevicePort& port)
{
    Words words;
    std::array<std::uint8_t, kMaxReadSize> bytes;
    // A failed request makes value() throw, so it cannot pass for the end of the data.
    while (const std::size_t length = port.control(kControlReadData, kReadDataInput, bytes).value())
        AppendWords(words, std::span(bytes).first(length));
    return words;
}

} // namespace mca
