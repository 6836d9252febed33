#include "platform/Text.h"

#include "platform/Saturate.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace mca {
namespace {

// The text from where std::from_chars expects a number: after white space and a plus sign.
std::string_view StartOfNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int LeadingInt(std::string_view text)
{
    return TakeInt(text).value_or(0);
}

double LeadingDouble(std::string_view text)
{
    return TakeDouble(text).value_or(0.0);
}

std::optional<int> TakeInt(std::string_view& text)
{
    const std::string_view start = StartOfNumber(text);
    int value = 0;
    const auto [end, error] = std::from_chars(start.data(), start.data() + start.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = start.starts_with('-') ? kMinInt : kMaxInt;
    text = start.substr(end - start.data());
    return value;
}

std::optional<double> TakeDouble(std::string_view& text)
{
    const std::string_view start = StartOfNumber(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(start.data(), start.data() + start.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    text = start.substr(end - start.data());
    return value;
}

std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

std::string ReplaceAll(std::string_view text, char from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == from)
            result += to;
        else
            result += c;
    }
    return result;
}

} // namespace mca
