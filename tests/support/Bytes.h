#pragma once

#include "platform/Archive.h"

#include <bit>
#include <cstdint>
#include <string>

namespace mca {

// Writes out stored layouts by hand, without CArchive.
struct CBytes
{
    std::string bytes;

    CBytes& Raw(std::string_view more)
    {
        bytes += more;
        return *this;
    }

    CBytes& Words(std::initializer_list<std::int64_t> words)
    {
        for (const std::int64_t word : words)
            LittleEndian(word, 4);
        return *this;
    }

    // So many words, of which the first are given and the rest are 0.
    CBytes& Padded(std::size_t length, std::initializer_list<std::int64_t> first = {})
    {
        return Words(first).Raw(std::string((length - first.size()) * 4, '\0'));
    }

    CBytes& Double(double value) { return LittleEndian(std::bit_cast<std::int64_t>(value), 8); }
    CBytes& Text(std::string_view text) { return LittleEndian(std::ssize(text), 1).Raw(text); }

    CBytes& LittleEndian(std::int64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            bytes += static_cast<char>(value >> 8 * i);
        return *this;
    }
};

inline std::string BytesOf(const ByteSource& source)
{
    std::string bytes;
    source([&bytes](std::string_view more) { bytes += more; });
    return bytes;
}

template <typename Record>
std::string Store(Record& record)
{
    return BytesOf([&record](const ByteSink& sink) {
        CArchive ar = CArchive::ForStoring(sink);
        record.Serialize(ar);
    });
}

// Throws unless the record takes exactly these bytes.
template <typename Record>
void Load(Record& record, const CBytes& stored)
{
    constexpr int kSentinel = 0x5E471;
    const std::string bytes = CBytes(stored).Words({kSentinel}).bytes;
    CArchive ar = CArchive::ForLoading(bytes);
    record.Serialize(ar);
    int next = 0;
    ar.Int(next);
    if (next != kSentinel)
        throw std::logic_error("The record has not taken all its bytes.");
}

} // namespace mca
