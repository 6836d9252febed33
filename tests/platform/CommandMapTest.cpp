/*
 * Binds a throwing command to a rule that reads a local flag, and changes the flag between calls,
 * so a rule asked only once would fail.
 */
#include "platform/CommandMap.h"

#include "support/ScriptedPrompts.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

TEST(CommandMap, RuleIsAskedRightBeforeTheCommandAndItsExceptionIsShown)
{
    CScriptedPrompts prompts;
    CCommandMap commands(prompts);
    bool enabled = false;
    commands.Bind(
        1, [] { throw std::runtime_error("It broke."); }, [&] { return CCommandState{enabled}; });

    EXPECT_FALSE(commands.Execute(1));
    EXPECT_FALSE(commands.Execute(2));
    enabled = true;
    // A command that throws still counts as executed.
    EXPECT_TRUE(commands.Execute(1));
    EXPECT_THAT(prompts.messages, testing::ElementsAre("It broke."));
}

} // namespace
} // namespace mca
