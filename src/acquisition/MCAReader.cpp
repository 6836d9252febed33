#include "acquisition/MCAReader.h"

#include "platform/AnalyserProtocol.h"

#include <utility>

namespace mca {
namespace {

void Tally(std::vector<std::uint32_t>& histogram, std::size_t value)
{
    if (value < histogram.size())
        ++histogram[value];
}

} // namespace

void CMCAReader::Start()
{
    Stop();
    m_buffer.Clear();
    m_bFailed = false;
    m_hThread = std::jthread([this](const std::stop_token& stop) { m_bFailed = !Run(stop); });
}

void CMCAReader::Stop()
{
    m_hThread = {};
}

bool CMCAReader::Run(const std::stop_token& stop)
{
    const auto port = m_driver.open(m_strDevicePath);
    if (!port)
        return false;

    constexpr std::array<std::uint8_t, 4> kRequest{};
    std::array<std::uint8_t, kMaxReadSize> received;
    std::int64_t previousTicks = m_clock.Ticks();
    while (!stop.stop_requested()) {
        const auto length = port->control(kControlReadData, kRequest, received);
        if (!length)
            return false;

        const std::int64_t now = m_clock.Ticks();
        Tally(m_stati.m_intervalHistogram, now - std::exchange(previousTicks, now));
        Tally(m_stati.m_lengthHistogram, *length);
        m_stati.m_nBytes += static_cast<std::int64_t>(*length);
        m_buffer.Append(std::span(received).first(*length));
    }
    return true;
}

} // namespace mca
