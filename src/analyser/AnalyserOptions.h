#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace mca {

struct CAnalyserOptions
{
    std::optional<int> port;
    double rate = 5000;
    std::optional<std::uint32_t> seed;
    bool help = false;
};

// Throws std::invalid_argument with a text for the user.
CAnalyserOptions ParseAnalyserOptions(std::span<const std::string_view> arguments);

const char* AnalyserUsage();

} // namespace mca
