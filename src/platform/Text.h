#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mca {

// printf into a string. The program keeps the numeric locale at "C", so decimals have a point.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// The number that the text begins with, after white space; 0 without one. An integer stops at the limits of int.
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);

// Takes white space and one number off the front of the text. Gives nothing, and leaves the text, when no number
// stands there. Only finite decimal numbers count.
std::optional<int> TakeInt(std::string_view& text);
std::optional<double> TakeDouble(std::string_view& text);

// Takes a line off the front of the text and returns it without its "\n" or "\r\n".
std::string_view TakeLine(std::string_view& text);

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, char from, std::string_view to);

} // namespace mca
