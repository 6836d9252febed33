#include "acquisition/SpectrumSimulator.h"

namespace mca {
namespace {

constexpr int kMillisecondsPerMinute = 60000;
constexpr std::int64_t kNever = INT64_MAX;

std::uint32_t NextHandle()
{
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

} // namespace

CSpectrumSimulator::CSpectrumSimulator(CSpectrum& spectrum, CClock& clock, int middle, int width, int speed,
                                       int duration)
    : m_nMiddle(middle),
      m_nWidth(std::max(width, 1)),
      m_nSpeed(std::max(speed, 1)),
      m_nDuration(duration),
      m_spectrum(spectrum),
      m_clock(clock),
      m_nInterval(std::max(kMillisecondsPerMinute / m_nSpeed, 1))
{
    Restart();
}

void CSpectrumSimulator::Restart()
{
    Stop();
    const std::int64_t now = m_clock.Ticks();
    m_dwEndTick = m_nDuration == 0 ? kNever : now + std::int64_t{m_nDuration} * 1000;
    m_nHandle = NextHandle();
    m_random.seed(m_nHandle);
    m_bRunning = true;
    m_hThread = std::jthread([this, now](const std::stop_token& stop) { Run(stop, now); });
}

void CSpectrumSimulator::Stop()
{
    m_hThread = {};
}

int CSpectrumSimulator::GetSecondsLeft() const
{
    if (!IsRunning() || m_dwEndTick == kNever)
        return 0;
    return SaturateToInt(std::max<std::int64_t>(m_dwEndTick - m_clock.Ticks(), 0) / 1000);
}

void CSpectrumSimulator::Run(const std::stop_token& stop, std::int64_t startTick)
{
    for (std::int64_t due = startTick + m_nInterval; due <= m_dwEndTick && m_clock.SleepUntil(due, stop);
         due += m_nInterval)
        GenerateEvent();
    m_bRunning = false;
}

// The sum of so many uniform terms is bell-shaped.
void CSpectrumSimulator::GenerateEvent()
{
    std::uniform_int_distribution term(0, m_nWidth - 1);
    std::int64_t sum = 0;
    for (int i = 0; i < m_nWidth; ++i)
        sum += term(m_random);
    m_spectrum.AddSimulatedEvent(SaturateToInt(std::int64_t{m_nMiddle} - m_nWidth / 2 + sum / m_nWidth));
}

} // namespace mca
