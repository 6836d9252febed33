/*
 * Turns the arguments into one request with its operands. A single pass sorts them into operands,
 * toolkit options, the simulation flag and switches, in whatever order they come; the chosen
 * switch's table row then sets how many operands are allowed. Complaints leave through one helper
 * as std::invalid_argument, so a result that is returned has passed the checks.
 */
#include "app/CommandLine.h"

#include "platform/Text.h"

#include <algorithm>
#include <stdexcept>

namespace mca {
namespace {

using Request = CCommandLine::Request;

struct CSwitch
{
    std::string_view name;
    Request request;
    std::size_t minOperands;
    std::size_t maxOperands;
};

// Applies when no switch is given. It stays out of kSwitches because its empty name would match a
// bare "-", which is refused as unknown instead.
constexpr CSwitch kNoSwitch{"", Request::Open, 0, 1};
constexpr CSwitch kSwitches[] = {
    {"p", Request::Print, 1, 1},           {"pt", Request::PrintTo, 2, 4},
    {"register", Request::Register, 0, 0}, {"unregister", Request::Unregister, 0, 0},
    {"help", Request::Help, 0, 0},         {"h", Request::Help, 0, 0},
};

// QApplication reads these, and the value that follows each.
constexpr std::string_view kToolkitOptions[] = {"display", "platform", "platformtheme", "session", "style"};

[[noreturn]] void Refuse(const std::string& reason)
{
    throw std::invalid_argument(reason + "; mca -help lists what is understood.");
}

// One dash or two.
std::string_view NameOfSwitch(std::string_view argument)
{
    // The argument must begin with a dash, as the caller has checked; on an empty one substr would
    // throw std::out_of_range.
    return argument.substr(argument.starts_with("--") ? 2 : 1);
}

// The reference points into the constant table, so the caller may keep its address.
const CSwitch& FindSwitch(const std::string& argument)
{
    for (const CSwitch& candidate : kSwitches) {
        if (EqualsIgnoringCase(candidate.name, NameOfSwitch(argument)))
            return candidate;
    }
    Refuse("Unknown option " + argument);
}

} // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    const CSwitch* chosen = &kNoSwitch;
    bool simulation = false;
    std::vector<std::string> operands;
    // The last switch wins: "-p run.mcd -help" chooses Help and is then refused, since Help takes
    // no operand. A toolkit option also skips its value, so "-style fusion run.mcd" leaves one
    // operand. Toolkit names must match in case, the others need not.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with('-'))
            operands.push_back(argument);
        else if (std::ranges::count(kToolkitOptions, NameOfSwitch(argument)) != 0)
            ++i;
        else if (EqualsIgnoringCase(NameOfSwitch(argument), "simulation"))
            simulation = true;
        else
            chosen = &FindSwitch(argument);
    }

    if (operands.size() < chosen->minOperands)
        Refuse("Too few arguments");
    if (operands.size() > chosen->maxOperands)
        Refuse("Too many arguments");
    // An empty name would otherwise pass for no file at all, and a print request would get a new
    // document.
    if (chosen->minOperands > 0 && operands[0].empty())
        Refuse("No file is named");

    // The printer's name is enough to find its driver.
    operands.resize(4);
    // The list has been padded with empty strings to four, so these indexes are valid however few
    // operands came. Index 2, the driver, is accepted but not passed on.
    return {.request = chosen->request,
            .file = operands[0],
            .printer = operands[1],
            .port = operands[3],
            .simulation = simulation};
}

const char* UsageText()
{
    return R"(Usage:
  mca [file]                            start, with a stored measurement or an empty one
  mca -simulation [file]                the same, and open the dialog that simulates peaks
  mca -p file                           print the report on the default printer
  mca -pt file printer [driver [port]]  print it on that printer; a port that ends in .pdf
                                        is the file to print into
  mca -register                         make the desktop open .mcd files with this program
  mca -unregister                       undo that
  mca -help                             show this text

Example:
  mca -pt run.mcd PDF "" report.pdf
)";
}

} // namespace mca
