#pragma once

#include "platform/Services.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"
#include "support/TestClock.h"

namespace mca {

struct CMemoryClipboard final : CClipboard
{
    std::string text;

    void SetText(const std::string& newText) override { text = newText; }
};

// Surroundings that a test controls completely. A fixture derives from it.
struct CTestServices
{
    CMemoryProfile profile;
    CScriptedPrompts prompts;
    CMemoryClipboard clipboard;
    CTestClock clock;
    CScriptedDriver driver;
    CTempFolder folder;
    CServices services{profile, prompts, clipboard, clock, driver, folder.GetPath()};
};

} // namespace mca
