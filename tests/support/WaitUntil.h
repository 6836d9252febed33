#pragma once

#include <chrono>
#include <thread>

namespace mca {

// Polls until another thread or process has made the condition true. The limit only keeps a broken test from hanging.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition condition)
{
    using namespace std::chrono;
    const auto limit = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

} // namespace mca
