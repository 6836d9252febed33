#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DevicePort.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"

#include <string>

namespace mca {

// All that the program needs of its surroundings. The application lends the real ones, tests their own.
struct CServices
{
    CProfile& profile;
    CPrompts& prompts;
    CClipboard& clipboard;
    CClock& clock;
    CDeviceDriver& devices;
    Path workingFolder;
    std::string decimalSeparator = "."; // the user's, for the tables that go into spreadsheets
};

} // namespace mca
