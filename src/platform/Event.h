#pragma once

#include <atomic>

namespace mca {

// News from one thread to another that nobody waits for: it stays set until it is reset.
class CEvent
{
public:
    void Set() { m_bSet = true; }
    void Reset() { m_bSet = false; }
    bool IsSet() const { return m_bSet; }
    // Tests and resets in one step.
    bool Consume() { return m_bSet.exchange(false); }

private:
    std::atomic<bool> m_bSet = false;
};

} // namespace mca
