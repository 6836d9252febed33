#pragma once

#include "platform/EventWord.h"

#include <deque>
#include <random>

namespace mca {

struct CPulseSettings
{
    double rate = 0.0;        // pulses a second from the detector
    int thresholdChannel = 0; // lower pulses go unnoticed
    double peakingMs = 0.0;   // how long a conversion takes; pulses that come meanwhile are lost
};

// The pulses of one run as the converter sees them, a millisecond at a time.
class CPulseTrain
{
public:
    CPulseTrain(const CPulseSettings& settings, std::seed_seq& seed);

    // Appends the events of the next millisecond, and returns the part of it for which the converter was busy.
    double RunMillisecond(std::deque<EventWord>& words);

private:
    double DrawGap() { return m_gap(m_random) * m_dMeanGapMs; }

    std::mt19937_64 m_random;
    std::discrete_distribution<EventWord> m_height;
    std::exponential_distribution<double> m_gap;
    double m_dMeanGapMs;
    double m_dPeakingMs;
    // Both count from the beginning of the next millisecond, so a long run loses no precision.
    double m_dNextPulse;
    double m_dBusyUntil = 0.0;
};

} // namespace mca
