/*
 * Stores and loads one cycle through a single Serialize function, so both directions share the
 * field order and the checks of magic and channel count.
 */
#include "document/formats/CycleFile.h"

#include "spectrum/FormatVersion.h"

namespace mca {
namespace {

constexpr std::uint32_t kMagic = 0x4650534D; // "MSPF"

void Serialize(CArchive& ar, CCycleFile& file)
{
    std::uint32_t magic = kMagic;
    ar.Unsigned(magic);
    if (magic != kMagic)
        throw CFormatError("Not a temporary spectrum file!");
    std::uint32_t uncheckedVersion = kCurrentVersion; // the record has its own
    ar.Unsigned(uncheckedVersion);
    file.item.Serialize(ar);
    ar.Int(file.channels);
    if (!IsChannelCount(file.channels))
        throw CFormatError();
}

} // namespace

std::string_view CycleRecordOf(std::string_view bytes)
{
    // The parsed result is dropped: the call is there for its exceptions, and the size test then
    // ensures that the fixed record offset and length apply.
    ReadCycleFile(bytes);
    if (bytes.size() != kCycleFileSize)
        throw CFormatError();
    return bytes.substr(kCycleRecordOffset, kCycleRecordSize);
}

ByteSource WriteCycleFile(const CMultiSpectrumItem& item, int channels)
{
    // The lambda holds its own copy, so the cycle may change before the bytes are written.
    return [file = CCycleFile{item, channels}](const ByteSink& sink) mutable {
        CArchive ar = CArchive::ForStoring(sink);
        Serialize(ar, file);
    };
}

CCycleFile ReadCycleFile(std::string_view bytes)
{
    CCycleFile file;
    CArchive ar = CArchive::ForLoading(bytes);
    Serialize(ar, file);
    file.item.m_counts.resize(kMaxChannels);
    return file;
}

} // namespace mca
