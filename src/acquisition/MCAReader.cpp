/*
 * Reads the analyser's data on a thread of its own and appends them to the buffer for processing.
 * Start opens the port and launches Run; Stop asks the thread to end, cancels a request that is
 * held too long, joins the thread and only then releases the port that it was using.
 */
#include "acquisition/MCAReader.h"

#include "platform/AnalyserProtocol.h"

#include <utility>

namespace mca {
namespace {

constexpr std::chrono::milliseconds kLastRequestLimit{1200};

void Tally(std::vector<std::uint32_t>& histogram, std::size_t value)
{
    // Values beyond the last bin are dropped, not gathered in it.
    if (value < histogram.size())
        ++histogram[value];
}

} // namespace

void CMCAReader::Start()
{
    // An earlier thread has to be joined before the buffer is cleared, or it could still append
    // old data.
    Stop();
    m_buffer.Clear();
    m_bCancelled = false;
    m_pPort = m_driver.open(m_strDevicePath);
    m_bFailed = !m_pPort;
    if (m_bFailed)
        return;

    std::promise<void> finished;
    m_finished = finished.get_future();
    m_hThread = std::jthread([this, finished = std::move(finished)](const std::stop_token& stop) mutable {
        m_bFailed = !Run(stop) && !m_bCancelled;
        finished.set_value();
    });
}

void CMCAReader::Stop()
{
    if (!m_hThread.joinable())
        return;
    m_hThread.request_stop();
    // A driver may hold a request until there are data, and a stopped analyser sends none.
    while (m_finished.wait_for(kLastRequestLimit) == std::future_status::timeout) {
        // Set before the cancel, so that the thread finds it set when its request comes back empty
        // and does not report a failure.
        m_bCancelled = true;
        m_pPort->cancel();
    }
    m_hThread.join();
    m_pPort.reset();
}

bool CMCAReader::Run(const std::stop_token& stop)
{
    std::array<std::uint8_t, kMaxReadSize> received;
    std::int64_t previousTicks = m_clock.Ticks();
    while (!stop.stop_requested()) {
        const auto length = m_pPort->control(kControlReadData, kReadDataInput, received);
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
