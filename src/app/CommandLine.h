#pragma once

#include "platform/Files.h"

#include <string>
#include <vector>

namespace mca {

struct CCommandLine
{
    enum class Request { Open, Print, PrintTo, Register, Unregister, Help };

    Request request = Request::Open;
    Path file{}; // none opens an empty measurement
    std::string printer{};
    std::string port{};
    bool simulation = false;

    bool IsPrinting() const { return request == Request::Print || request == Request::PrintTo; }
};

// Takes the arguments without the program's name. Throws std::invalid_argument with a text for the user.
CCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

const char* UsageText();

} // namespace mca
