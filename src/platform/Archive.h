#pragma once

#include "platform/ByteSink.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mca {

// A file that cannot be taken for what it should be. The text is meant for the user.
class CFormatError : public std::runtime_error
{
public:
    explicit CFormatError(const std::string& text = "Unexpected file format.") : std::runtime_error(text) {}
};

// Moves values to or from little-endian bytes. Each operation works in the archive's direction, so a record states
// its layout once for storing and loading. Loading throws CFormatError rather than read past the end.
class CArchive
{
public:
    static CArchive ForStoring(ByteSink output);
    // The bytes must outlive the archive.
    static CArchive ForLoading(std::string_view bytes);

    bool IsLoading() const { return m_bLoading; }

    void Int(int& value) { Raw(&value, sizeof value); }
    void Unsigned(std::uint32_t& value) { Raw(&value, sizeof value); }
    void Double(double& value) { Raw(&value, sizeof value); }
    void Ints(std::span<int> values) { Raw(values.data(), values.size_bytes()); }
    void Doubles(std::span<double> values) { Raw(values.data(), values.size_bytes()); }
    // Four signed bytes; a count that does not fit is stored as the nearest that does.
    void Count(std::int64_t& value);
    // Four unsigned bytes, likewise.
    void Time(std::int64_t& milliseconds);
    // UTF-8 in memory; a length prefix and Windows-1252 in the archive.
    void String(std::string& text);

    // A bool or a two-valued enumeration in four bytes; anything but 0 loads as 1.
    template <typename T>
    void Flag(T& value)
    {
        int word = static_cast<int>(value);
        Int(word);
        value = static_cast<T>(word != 0);
    }

    // The number of entries that follow. Stores `count` and returns it, or returns the loaded number, which is
    // refused when it is negative or the remaining bytes cannot hold so many entries.
    std::size_t EntryCount(std::size_t count, std::size_t smallestEntrySize);

private:
    CArchive() = default;
    void Raw(void* data, std::size_t size);
    std::string_view Consume(std::size_t size);
    std::uint32_t StringLength(std::uint32_t length);

    bool m_bLoading = false;
    std::string_view m_input;
    ByteSink m_output;
};

// What the record stores, byte for byte: two records that give the same bytes are the same in any file.
template <typename Record>
std::string StoredBytes(Record& record)
{
    std::string bytes;
    CArchive ar = CArchive::ForStoring([&bytes](std::string_view more) { bytes += more; });
    record.Serialize(ar);
    return bytes;
}

} // namespace mca
