#pragma once

#include "platform/EventWord.h"

#include <array>

namespace mca {

// The counter values of the last 100 time marks of one kind. A run begins with all of them at 0.
class CMarkRing
{
public:
    // Returns the milliseconds since the previous mark.
    int Add(int counter)
    {
        const int elapsed = MillisecondsBetween(Newest(), counter);
        m_marks[m_nOldest] = counter;
        m_nOldest = (m_nOldest + 1) % kLength;
        return elapsed;
    }

    // The milliseconds from the oldest mark to the newest.
    int Span() const { return MillisecondsBetween(m_marks[m_nOldest], Newest()); }

private:
    static constexpr int kLength = 100;

    int Newest() const { return m_marks[(m_nOldest + kLength - 1) % kLength]; }

    std::array<int, kLength> m_marks{};
    int m_nOldest = 0;
};

} // namespace mca
