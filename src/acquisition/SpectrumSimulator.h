#pragma once

#include "platform/Clock.h"
#include "spectrum/Spectrum.h"

#include <atomic>
#include <random>
#include <thread>

namespace mca {

// Adds a random peak to a spectrum, one event at a time, on a thread of its own. It runs from its construction.
class CSpectrumSimulator
{
public:
    CSpectrumSimulator(CSpectrum& spectrum, CClock& clock, int middle, int width, int speed, int duration);

    const int m_nMiddle;   // on the 8192-channel scale
    const int m_nWidth;    // at least 1
    const int m_nSpeed;    // events per minute, at least 1
    const int m_nDuration; // seconds; 0 for no limit

    // Runs for the whole duration anew.
    void Restart();
    void Stop();

    bool IsRunning() const { return m_bRunning; }
    // Tells the running threads apart; 0 once this one has ended.
    std::uint32_t GetHandle() const { return IsRunning() ? m_nHandle : 0; }
    int GetSecondsLeft() const;

private:
    void Run(const std::stop_token& stop, std::int64_t startTick);
    void GenerateEvent();

    CSpectrum& m_spectrum;
    CClock& m_clock;
    const int m_nInterval;
    std::int64_t m_dwEndTick = 0;
    std::uint32_t m_nHandle = 0;
    std::mt19937 m_random;
    std::atomic<bool> m_bRunning = false;
    std::jthread m_hThread;
};

} // namespace mca
