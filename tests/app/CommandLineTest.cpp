/*
 * Feeds argument lists to ParseCommandLine. Accepted lists are compared field by field with an
 * expected CCommandLine, and refused ones have to throw std::invalid_argument.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

using Arguments = std::vector<std::string>;
using enum CCommandLine::Request;

// The tuple holds references into the line, so it may be used only while the line lives, as within
// one comparison.
auto FieldsOf(const CCommandLine& line)
{
    return std::tie(line.request, line.file, line.printer, line.port, line.simulation);
}

TEST(CommandLine, EveryFormIsUnderstood)
{
    // In the longest case the value of -platform is not taken for a file, and the empty argument
    // is dropped, so that "a.pdf" becomes the port.
    const std::pair<Arguments, CCommandLine> cases[] = {
        {{}, {}},
        {{"/data/a b.mcd"}, {Open, "/data/a b.mcd"}},
        {{"a.mcd", "-simulation"}, {.file = "a.mcd", .simulation = true}},
        {{"-p", "a.mcd"}, {Print, "a.mcd"}},
        {{"-pt", "a.mcd", "laser"}, {PrintTo, "a.mcd", "laser"}},
        {{"-platform", "offscreen", "-pt", "a.mcd", "PDF", "", "a.pdf"}, {PrintTo, "a.mcd", "PDF", "a.pdf"}},
        {{"-Register"}, {Register}},
        {{"-unregister"}, {Unregister}},
        {{"--help"}, {Help}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(FieldsOf(ParseCommandLine(arguments)), FieldsOf(expected)) << testing::PrintToString(arguments);
}

TEST(CommandLine, NonsenseIsRefused)
{
    const Arguments cases[] = {{"-"}, {"-print"}, {"-p"}, {"-p", ""}, {"-pt", "a.mcd"}, {"a.mcd", "b.mcd"}};
    for (const Arguments& arguments : cases)
        EXPECT_THROW(ParseCommandLine(arguments), std::invalid_argument) << testing::PrintToString(arguments);
}

} // namespace
} // namespace mca
