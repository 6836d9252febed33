/*
 * Checks that numbers are parsed leniently from the start of a text and that Windows-1252 survives
 * conversion to UTF-8 and back.
 */
#include "platform/Text.h"

#include "platform/Saturate.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <numeric>

namespace mca {
namespace {

TEST(Text, NumbersAreReadFromTheFrontAndAreAlwaysFinite)
{
    const std::pair<const char*, int> integers[] = {
        {" \t+42x", 42}, {"-7", -7}, {"", 0}, {"+-1", 0}, {"99999999999", kMaxInt}, {"-99999999999", kMinInt}};
    for (const auto& [text, value] : integers)
        EXPECT_EQ(LeadingInt(text), value) << text;

    const std::pair<const char*, double> decimals[] = {{" 1.5e2keV", 150}, {"+.5", 0.5}, {"1,5", 1},
                                                       {"nan", 0},         {"inf", 0},   {"1e999", 0}};
    for (const auto& [text, value] : decimals)
        EXPECT_EQ(LeadingDouble(text), value) << text;
}

TEST(Text, EveryByteSurvivesTheWayThroughUtf8)
{
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    EXPECT_EQ(ToWindows1252(FromWindows1252(bytes)), bytes);
    // The literal is split because \xC3b would read as one escape. One question mark each replaces
    // the unfinished C3, the stray 80, the whole four-byte character and the cut-off E2 82.
    EXPECT_EQ(ToWindows1252("a\xC3"
                            "b\x80\xF0\x9F\x98\x80\xE2\x82"),
              "a?b???");
}

} // namespace
} // namespace mca
