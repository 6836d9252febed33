#pragma once

#include "platform/Clock.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace mca {

// Time stands still until the test advances it, or sleeps on it. Other threads sleep until that has happened.
class CTestClock final : public CClock
{
public:
    std::int64_t Ticks() const override { return m_nTicks; }
    std::time_t WallTime() const override { return m_wallOrigin + m_nTicks / 1000; }

    bool SleepUntil(std::int64_t ticks, std::stop_token stop) override
    {
        if (std::this_thread::get_id() == m_owner) {
            Advance(std::max<std::int64_t>(ticks - m_nTicks, 0));
        } else {
            std::unique_lock lock(m_mutex);
            m_advanced.wait(lock, stop, [&] { return m_nTicks >= ticks; });
        }
        return !stop.stop_requested();
    }

    void Advance(std::int64_t milliseconds)
    {
        const std::scoped_lock lock(m_mutex);
        m_nTicks += milliseconds;
        m_advanced.notify_all();
    }

    void SetWallTime(std::time_t time) { m_wallOrigin = time - m_nTicks / 1000; }

private:
    // 14:05:09 local time on 3 March 2010
    static std::time_t DefaultWallTime()
    {
        std::tm local{};
        strptime("2010-03-03 14:05:09", "%F %T", &local);
        local.tm_isdst = -1;
        return std::mktime(&local);
    }

    const std::thread::id m_owner = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable_any m_advanced;
    std::atomic<std::int64_t> m_nTicks = 0;
    std::time_t m_wallOrigin = DefaultWallTime();
};

} // namespace mca
