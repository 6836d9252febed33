#pragma once

#include "platform/EventWord.h"

#include <mutex>
#include <span>
#include <vector>

namespace mca {

// The bytes on their way from the reader thread to the processing thread.
class CMCAReadBuffer
{
public:
    void Append(std::span<const std::uint8_t> bytes);
    // Takes as many whole words as fit, and returns their number. An odd last byte waits for its partner.
    std::size_t ReadWords(std::span<EventWord> words);
    void Clear();

private:
    std::mutex m_mutex;
    std::vector<std::uint8_t> m_data;
    std::size_t m_nPosition = 0; // of the first byte not yet taken
};

} // namespace mca
