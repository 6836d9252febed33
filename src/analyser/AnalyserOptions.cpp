#include "analyser/AnalyserOptions.h"

#include "platform/AnalyserProtocol.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace mca {
namespace {

constexpr double kLowestRate = 0.001;
constexpr double kHighestRate = 1e9;

template <typename Number>
Number ParseNumber(std::string_view option, std::string_view text, Number lowest, Number highest)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest)
        return value;
    std::ostringstream message;
    message << option << " takes a number from " << lowest << " to " << highest;
    throw std::invalid_argument(message.str());
}

} // namespace

CAnalyserOptions ParseAnalyserOptions(std::span<const std::string_view> arguments)
{
    const auto takeNext = [&arguments] {
        const std::string_view next = arguments.empty() ? "" : arguments.front();
        arguments = arguments.subspan(arguments.empty() ? 0 : 1);
        return next;
    };

    CAnalyserOptions options;
    while (!arguments.empty()) {
        const std::string_view option = takeNext();
        if (option == "--port")
            options.port = ParseNumber(option, takeNext(), 0, kMaxPorts - 1);
        else if (option == "--rate")
            options.rate = ParseNumber(option, takeNext(), kLowestRate, kHighestRate);
        else if (option == "--seed")
            options.seed = ParseNumber<std::uint32_t>(option, takeNext(), 0, UINT32_MAX);
        else if (option == "--help")
            options.help = true;
        else
            throw std::invalid_argument("unknown option " + std::string(option));
    }
    return options;
}

const char* AnalyserUsage()
{
    return R"(Usage: mca-analyser [--port N] [--rate EVENTS] [--seed N]

A software analyser for mca. It simulates a detector in front of a mixed gamma
source, with lines at 122, 356, 662, 1173 and 1332 keV and 0.25 keV to each of
the 8192 channels, and runs until it is interrupted.

  --port N       the port, 0 to 19 (default: the first free one)
  --rate EVENTS  events per second, before threshold and dead time (default: 5000)
  --seed N       makes the data repeatable (default: a random seed)
  --help         shows this text

The port's socket lies in $MCA_DEVICE_DIR, or else in $XDG_RUNTIME_DIR/mca, or
else in /tmp/mca-<uid>. That folder must be your own, with mode 0700.
)";
}

} // namespace mca
