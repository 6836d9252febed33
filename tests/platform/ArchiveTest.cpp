/*
 * Stores and loads records through the archive and compares the bytes, covering the length prefix
 * and character set of strings and the refusal of input that ends too soon.
 */
#include "platform/Archive.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

struct CTextRecord
{
    std::string text;
    void Serialize(CArchive& ar) { ar.String(text); }
};

TEST(Archive, StringLengthTakesTheShortestPrefixThatHoldsIt)
{
    // One byte holds lengths up to 254. A leading FF announces two bytes, low byte first, up to
    // 0xFFFD, and FF FF FF announces four. The explicit sizes keep the zero bytes in the literals.
    const std::pair<std::size_t, std::string> cases[] = {
        {254, "\xFE"},
        {255, {"\xFF\xFF\x00", 3}},
        {0xFFFD, "\xFF\xFD\xFF"},
        {0xFFFE, {"\xFF\xFF\xFF\xFE\xFF\x00\x00", 7}},
    };
    for (const auto& [length, prefix] : cases) {
        CTextRecord record{std::string(length, 'x')};
        EXPECT_EQ(Store(record), prefix + record.text) << length;
        CTextRecord loaded;
        Load(loaded, {prefix + record.text});
        EXPECT_EQ(loaded.text, record.text) << length;
    }
}

TEST(Archive, TextIsWindows1252OnDisk)
{
    // The length counts bytes on disk, three here. Gamma has no place in the code page and comes
    // back as a question mark.
    CTextRecord record{"µ€γ"};
    EXPECT_EQ(Store(record), "\x03\xB5\x80?");
    Load(record, {"\x03\xB5\x80?"});
    EXPECT_EQ(record.text, "µ€?");
}

TEST(Archive, NothingIsReadOrCountedBeyondTheEnd)
{
    int word = 0;
    std::string text;
    EXPECT_THROW(CArchive::ForLoading("abc").Int(word), CFormatError);
    EXPECT_THROW(CArchive::ForLoading("\xFF\xFF\xFF\xFF\xFF\xFF\x7F").String(text), CFormatError);
    EXPECT_THROW(CArchive::ForLoading(CBytes().Words({-1, 0}).bytes).EntryCount(0, 4), CFormatError);
    // Two entries of at least 4 bytes need 8, but only 4 follow.
    EXPECT_THROW(CArchive::ForLoading(CBytes().Words({2, 0}).bytes).EntryCount(0, 4), CFormatError);
    EXPECT_EQ(CArchive::ForLoading(CBytes().Words({2, 0, 0}).bytes).EntryCount(0, 4), 2u);
}

} // namespace
} // namespace mca
