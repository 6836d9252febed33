#include "analyser/PulseTrain.h"

#include "analyser/GammaSpectrum.h"

#include <algorithm>
#include <numeric>

namespace mca {

CPulseTrain::CPulseTrain(const CPulseSettings& settings, std::seed_seq& seed)
    : m_random(seed), m_dPeakingMs(settings.peakingMs)
{
    std::vector<double> shares = GammaSpectrum();
    std::fill_n(shares.begin(), std::min<int>(settings.thresholdChannel, kOutOfRangeBit), 0.0);
    m_height = {shares.begin(), shares.end()};
    m_dMeanGapMs = 1000 / (settings.rate * std::reduce(shares.begin(), shares.end()));
    m_dNextPulse = DrawGap();
}

double CPulseTrain::RunMillisecond(std::deque<EventWord>& words)
{
    double busy = m_dBusyUntil;
    while (m_dNextPulse < 1.0) {
        words.push_back(m_height(m_random));
        busy += m_dPeakingMs;
        m_dBusyUntil = m_dNextPulse + m_dPeakingMs;
        // Poisson arrivals have no memory, so the pulses that are lost need not be drawn.
        m_dNextPulse = m_dBusyUntil + DrawGap();
    }
    m_dNextPulse -= 1.0;
    m_dBusyUntil = std::max(m_dBusyUntil - 1.0, 0.0);
    return busy - m_dBusyUntil;
}

} // namespace mca
