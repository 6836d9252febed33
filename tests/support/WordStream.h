#pragma once

#include "platform/EventWord.h"

#include <utility>
#include <vector>

namespace mca {

// Writes an analyser's words for one run.
class CWordStream
{
public:
    CWordStream& Events(int channel, int count = 1)
    {
        m_words.insert(m_words.end(), count, static_cast<EventWord>(channel));
        return *this;
    }

    // Lets time pass in steps of 10 ms, each with so much dead time. The dead-time mark comes first, so that a cycle
    // has all its dead time when it ends.
    CWordStream& Pass(int milliseconds, int deadPerStep = 0)
    {
        for (int passed = 0; passed < milliseconds; passed += 10)
            m_words.insert(m_words.end(), {DeadTimeMark(m_nDead += deadPerStep), RealTimeMark(m_nReal += 10)});
        return *this;
    }

    // The words since the last call.
    std::vector<EventWord> Take() { return std::exchange(m_words, {}); }

private:
    std::vector<EventWord> m_words;
    std::int64_t m_nReal = 0;
    std::int64_t m_nDead = 0;
};

} // namespace mca
