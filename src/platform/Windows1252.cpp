/*
 * Converts text between UTF-8 and the one-byte code page by way of code points. One direction
 * decodes with TakeCharacter and finds the byte with ByteOf; the other reads the code point from
 * the table and encodes it with AppendUtf8. Both use kSpecials, where the index is the byte less
 * 0x80, so every byte comes back unchanged from a round trip.
 */
#include "platform/Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>

namespace mca {
namespace {

// The code page is Latin-1 except for these 32 bytes. Its five unassigned bytes stand for themselves.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(char32_t code)
{
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

// Takes one character off the front; a malformed sequence gives "?".
char32_t TakeCharacter(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, three for 0xE2. A
    // stray continuation byte gives 1 and ends as "?" below, since its code stays under 0x80.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;

    char32_t code = lead & (0x7F >> length);
    int taken = 1;
    // A byte that does not continue the sequence stays in the input and begins the next character.
    // E2 82 AC gives 0x2, 0x82 and then 0x20AC.
    for (; taken < length && !utf8.empty() && (utf8.front() & 0xC0) == 0x80; ++taken) {
        code = (code << 6) | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return taken == length && code >= 0x80 ? code : U'?';
}

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // Three bytes are enough, because no code in the table exceeds 0x2122.
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

char ByteOf(char32_t code)
{
    // U+0080 must not pass as byte 0x80, which would read back as U+20AC; it is not in the table
    // and becomes "?".
    if (code <= 0xFF && !IsSpecial(code))
        return static_cast<char>(code);
    const auto special = std::ranges::find(kSpecials, code);
    return special == kSpecials.end() ? '?' : static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

} // namespace

std::string ToWindows1252(std::string_view utf8)
{
    std::string bytes;
    // Each character takes at least one byte of input and gives exactly one.
    bytes.reserve(utf8.size());
    while (!utf8.empty())
        bytes += ByteOf(TakeCharacter(utf8));
    return bytes;
}

std::string FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    // The unsigned type keeps bytes from 0x80 up from turning negative before the lookup.
    for (const unsigned char byte : bytes)
        AppendUtf8(text, IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte);
    return text;
}

} // namespace mca
