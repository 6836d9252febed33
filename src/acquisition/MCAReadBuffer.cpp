/*
 * Queues bytes between two threads in a single vector, under a mutex held for the whole of each
 * call. Taking words only moves a position forward; the bytes before it are erased later, in bulk.
 */
#include "acquisition/MCAReadBuffer.h"

#include <algorithm>

namespace mca {

void CMCAReadBuffer::Append(std::span<const std::uint8_t> bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

std::size_t CMCAReadBuffer::ReadWords(std::span<EventWord> words)
{
    const std::scoped_lock lock(m_mutex);
    const std::size_t count = std::min(words.size(), (m_data.size() - m_nPosition) / sizeof(EventWord));
    const std::uint8_t* bytes = m_data.data() + m_nPosition;
    // The low byte comes first: 0x34, 0x12 makes 0x1234.
    for (std::size_t i = 0; i < count; ++i)
        words[i] = static_cast<EventWord>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    m_nPosition += count * sizeof(EventWord);

    // Dropping the taken bytes once they are the greater part keeps both the memory and the moving proportional.
    if (m_nPosition > m_data.size() / 2) {
        // From a fresh buffer of 10 bytes, taking 4 erases nothing, while taking 6 erases those 6.
        m_data.erase(m_data.begin(), m_data.begin() + static_cast<std::ptrdiff_t>(m_nPosition));
        m_nPosition = 0;
    }
    return count;
}

void CMCAReadBuffer::Clear()
{
    const std::scoped_lock lock(m_mutex);
    m_data.clear();
    m_nPosition = 0;
}

} // namespace mca
