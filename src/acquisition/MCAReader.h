#pragma once

#include "acquisition/MCAReadBuffer.h"
#include "platform/Clock.h"
#include "platform/DevicePort.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace mca {

// Diagnostic counters of the transfers.
struct CMCAStati
{
    std::atomic<std::int64_t> m_nBytes = 0;
    // Requests by the bytes they returned, and by the milliseconds since the one before. Read them between runs.
    std::vector<std::uint32_t> m_lengthHistogram = std::vector<std::uint32_t>(8192);
    std::vector<std::uint32_t> m_intervalHistogram = std::vector<std::uint32_t>(5000);
};

// Drains the analyser into the read buffer on a thread of its own, however slowly the words are decoded.
class CMCAReader
{
public:
    CMCAReader(CDeviceDriver& driver, const CClock& clock) : m_driver(driver), m_clock(clock) {}
    ~CMCAReader() { Stop(); }

    CMCAReadBuffer m_buffer;
    CMCAStati m_stati;
    std::string m_strDevicePath;

    // Begins with an empty buffer.
    void Start();
    // Waits for the request under way, whose data still reach the buffer. One that does not return is cancelled.
    void Stop();
    // The device could not be opened, or a request failed; the thread has ended.
    bool HasFailed() const { return m_bFailed; }

private:
    bool Run(const std::stop_token& stop);

    CDeviceDriver& m_driver;
    const CClock& m_clock;
    std::atomic<bool> m_bFailed = false;
    std::atomic<bool> m_bCancelled = false;
    std::unique_ptr<CDevicePort> m_pPort;
    std::future<void> m_finished;
    std::jthread m_hThread;
};

} // namespace mca
