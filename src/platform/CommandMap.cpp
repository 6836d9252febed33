/*
 * Keeps handlers and rules by command id, and checks the rule before each run.
 */
#include "platform/CommandMap.h"

namespace mca {

void CCommandMap::Bind(int id, Handler handler, Rule rule)
{
    m_bindings[id] = {std::move(handler), std::move(rule)};
}

CCommandState CCommandMap::State(int id) const
{
    const auto binding = m_bindings.find(id);
    if (binding == m_bindings.end())
        return {.enabled = false};
    return binding->second.rule ? binding->second.rule() : CCommandState{};
}

bool CCommandMap::Execute(int id)
{
    // Unbound ids count as disabled and end here, so at() below finds its binding.
    if (!State(id).enabled)
        return false;
    try {
        m_bindings.at(id).handler();
    } catch (const std::exception& error) {
        m_prompts.ShowMessage(error.what());
    }
    // Also reached when the handler threw and the message was shown.
    return true;
}

} // namespace mca
