#pragma once

#include <cstdint>
#include <ctime>
#include <stop_token>
#include <string>

namespace mca {

// The program's only source of time. Any thread may use it.
class CClock
{
public:
    virtual ~CClock() = default;

    // Milliseconds from an arbitrary origin; never goes back.
    virtual std::int64_t Ticks() const = 0;
    // Seconds since 1970.
    virtual std::time_t WallTime() const = 0;
    // Returns false when the stop request came first.
    virtual bool SleepUntil(std::int64_t ticks, std::stop_token stop) = 0;

    bool Sleep(std::int64_t milliseconds, std::stop_token stop = {})
    {
        return SleepUntil(Ticks() + milliseconds, std::move(stop));
    }
};

CClock& SystemClock();

// The local date and time as 20100303140509, for names.
std::string FormatTimeStamp(std::time_t time);
// The local date and time as 03/03/2010 14:05:09, the month first.
std::string FormatDateTime(std::time_t time);

} // namespace mca
