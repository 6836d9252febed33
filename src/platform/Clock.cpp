/*
 * Supplies monotonic ticks, wall time and a sleep that can be interrupted, and formats local
 * times. Ticks and SleepUntil both count from the steady clock's epoch, so a tick value serves
 * directly as a deadline.
 */
#include "platform/Clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace mca {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class CSystemClock final : public CClock
{
public:
    std::int64_t Ticks() const override
    {
        return std::chrono::duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    std::time_t WallTime() const override { return std::time(nullptr); }

    bool SleepUntil(std::int64_t ticks, std::stop_token stop) override
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any wakeUp;
        // The predicate stays false, so a spurious wake-up does not end the wait; only the
        // deadline or a stop request does.
        wakeUp.wait_until(lock, stop, steady_clock::time_point(milliseconds(ticks)), [] { return false; });
        return !stop.stop_requested();
    }
};

// Called on the user-interface thread only, as std::localtime requires.
std::string FormatLocalTime(const char* format, std::time_t time)
{
    const std::tm* local = std::localtime(&time);
    char text[32];
    // If the time cannot be converted, the length is 0 and the text empty.
    return {text, local ? std::strftime(text, sizeof text, format, local) : 0};
}

} // namespace

CClock& SystemClock()
{
    static CSystemClock clock;
    return clock;
}

std::string FormatTimeStamp(std::time_t time)
{
    return FormatLocalTime("%Y%m%d%H%M%S", time);
}

std::string FormatDateTime(std::time_t time)
{
    return FormatLocalTime("%m/%d/%Y %H:%M:%S", time);
}

} // namespace mca
