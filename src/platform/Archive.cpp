/*
 * Copies values between memory and little-endian bytes, with the same calls for both directions.
 * The typed operations come down to Raw, which hands bytes to the sink or takes them off the front
 * of the input through Consume, where the end of the input is checked.
 */
#include "platform/Archive.h"

#include "platform/Saturate.h"
#include "platform/Windows1252.h"

#include <bit>
#include <cstring>

namespace mca {

static_assert(std::endian::native == std::endian::little && sizeof(int) == 4 && std::numeric_limits<double>::is_iec559,
              "values are copied to and from the archive as they lie in memory");

CArchive CArchive::ForStoring(ByteSink output)
{
    CArchive archive;
    archive.m_output = std::move(output);
    return archive;
}

CArchive CArchive::ForLoading(std::string_view bytes)
{
    CArchive archive;
    archive.m_bLoading = true;
    archive.m_input = bytes;
    return archive;
}

void CArchive::Count(std::int64_t& value)
{
    int word = SaturateToInt(value);
    Int(word);
    // Only loading writes back, so storing an oversized count leaves the one in memory unclipped.
    if (m_bLoading)
        value = word;
}

void CArchive::Time(std::int64_t& milliseconds)
{
    auto word = static_cast<std::uint32_t>(std::clamp<std::int64_t>(milliseconds, 0, UINT32_MAX));
    Unsigned(word);
    if (m_bLoading)
        milliseconds = word;
}

void CArchive::String(std::string& text)
{
    if (m_bLoading) {
        // The 0 is a placeholder that the loaded prefix replaces.
        text = FromWindows1252(Consume(StringLength(0)));
        return;
    }
    const std::string bytes = ToWindows1252(text);
    // The prefix counts the converted bytes, which can be fewer than the UTF-8 ones.
    StringLength(static_cast<std::uint32_t>(bytes.size()));
    m_output(bytes);
}

// One, two or four bytes; each shorter form escapes to the next with all its bits set.
std::uint32_t CArchive::StringLength(std::uint32_t length)
{
    auto byte = static_cast<std::uint8_t>(length < 0xFF ? length : 0xFF);
    Raw(&byte, sizeof byte);
    if (byte != 0xFF)
        return byte;

    // A length of 300 is stored as FF 2C 01. From 65,534 on, the four-byte form follows FF FF FF.
    auto word = static_cast<std::uint16_t>(length < 0xFFFE ? length : 0xFFFF);
    Raw(&word, sizeof word);
    if (word != 0xFFFF)
        return word;

    Unsigned(length);
    return length;
}

std::size_t CArchive::EntryCount(std::size_t count, std::size_t smallestEntrySize)
{
    int word = static_cast<int>(count);
    Int(word);
    // Dividing avoids the overflow that multiplying could bring. With 100 bytes left and entries
    // of at least 8, up to 12 are accepted. The smallest size must not be 0.
    if (m_bLoading && (word < 0 || static_cast<std::size_t>(word) > m_input.size() / smallestEntrySize))
        throw CFormatError();
    return static_cast<std::size_t>(word);
}

void CArchive::Raw(void* data, std::size_t size)
{
    // An empty span may have a null pointer, which memcpy must not be given.
    if (size == 0)
        return;
    if (m_bLoading)
        std::memcpy(data, Consume(size).data(), size);
    else
        m_output({static_cast<const char*>(data), size});
}

std::string_view CArchive::Consume(std::size_t size)
{
    if (size > m_input.size())
        throw CFormatError();
    // A view into the caller's bytes, not a copy.
    const std::string_view bytes = m_input.substr(0, size);
    m_input.remove_prefix(size);
    return bytes;
}

} // namespace mca
