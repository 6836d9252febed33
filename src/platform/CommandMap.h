#pragma once

#include "platform/Prompts.h"

#include <functional>
#include <map>

namespace mca {

struct CCommandState
{
    bool enabled = true;
    bool checked = false;
};

// Binds command ids to their handlers and enabling rules. Menus, keys, toolbar and buttons all go through it.
class CCommandMap
{
public:
    using Handler = std::function<void()>;
    using Rule = std::function<CCommandState()>;

    explicit CCommandMap(CPrompts& prompts) : m_prompts(prompts) {}

    // Replaces an earlier binding of the id. A command without a rule is always enabled.
    void Bind(int id, Handler handler, Rule rule = {});

    // A command that nobody has bound is disabled.
    CCommandState State(int id) const;

    // Asks the rule again and runs the command unless it is disabled, which gives false. An exception that escapes
    // the handler is shown to the user.
    bool Execute(int id);

private:
    struct CBinding
    {
        Handler handler;
        Rule rule;
    };

    CPrompts& m_prompts;
    std::map<int, CBinding> m_bindings;
};

} // namespace mca
