/*
 * Runs a whole acquisition through the socket driver and compares it with bare data requests for
 * as many bytes. A server thread answers from an endless analyser, the reader's thread fills its
 * buffer, and a processing thread decodes that into a spectrum. Two checks go with the timing: the
 * spectrum must account for as many events as the analyser sent, and resident memory must not grow
 * by more than a quarter of a run's bytes.
 */
#include "Ratio.h"
#include "RealisticStream.h"
#include "acquisition/EventProcessing.h"
#include "acquisition/MCAReader.h"
#include "analyser/AnalyserServer.h"
#include "analyser/PortListener.h"
#include "platform/AnalyserProtocol.h"
#include "platform/SocketDriver.h"
#include "support/TempFolder.h"

#include <cstring>
#include <fstream>
#include <numeric>

#include <unistd.h>

namespace mca {
namespace {

constexpr std::int64_t kBytesPerRun = 64 << 20;
// A buffer that kept what it had been given would grow by all the bytes of a run.
constexpr std::int64_t kGrowthLimit = kBytesPerRun / 4;

// Sends the same stream over and over, as fast as it is asked, and keeps count of the events in it.
class CEndlessAnalyser final : public CDevicePort
{
public:
    std::atomic<std::int64_t> m_nEventsSent = 0;

    // Counts the events of each transfer in advance, so that answering a request costs a copy and
    // an addition instead of a scan. The stream has to be a whole number of transfers long, since
    // a full transfer is read at each step here and in control().
    CEndlessAnalyser()
    {
        // Out-of-range events are counted as well, because Acquire adds them to the sum of the
        // bins.
        for (std::size_t at = 0; at < m_words.size(); at += kTransferWords)
            m_eventsByTransfer.push_back(std::ranges::count_if(std::span(m_words).subspan(at, kTransferWords),
                                                               [](EventWord word) { return word < kRealTimeMarkBit; }));
    }

    std::optional<std::size_t> control(std::uint32_t, std::span<const std::uint8_t>,
                                       std::span<std::uint8_t> output) override
    {
        // The index moves on before the copy and is not reset between runs, so a run may begin
        // anywhere in the stream. The check still holds, as it compares totals and not positions.
        m_nTransfer = (m_nTransfer + 1) % m_eventsByTransfer.size();
        std::memcpy(output.data(), &m_words[m_nTransfer * kTransferWords], kMaxReadSize);
        m_nEventsSent += m_eventsByTransfer[m_nTransfer];
        return kMaxReadSize;
    }

private:
    static constexpr std::size_t kTransferWords = kMaxReadSize / sizeof(EventWord);

    const std::vector<EventWord> m_words = RealisticStream();
    std::vector<std::int64_t> m_eventsByTransfer;
    std::size_t m_nTransfer = 0;
};

std::int64_t ResidentBytes()
{
    std::int64_t size = 0;
    std::int64_t residentPages = 0;
    // The second field is the resident size in pages; the first is read only to step over it.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

// Runs both threads of an acquisition over a run's bytes, and gives the number of events in the spectrum.
std::int64_t Acquire(CMCAReader& reader)
{
    CSpectrum spectrum;
    // Start does not reset this total, and the loop below would end at once on the bytes of the
    // run before.
    reader.m_stati.m_nBytes = 0;
    reader.Start();
    {
        const std::jthread processing([&](const std::stop_token& stop) {
            DecodeUntilStopped(reader.m_buffer, spectrum, SystemClock(), stop, [] {});
        });
        while (reader.m_stati.m_nBytes < kBytesPerRun && !reader.HasFailed())
            SystemClock().Sleep(2);
        // Stop joins the reader's thread before the end of this block asks the processing thread
        // to stop. So all received bytes are already in the buffer when DecodeUntilStopped makes
        // its last pass, and no events are lost from the count.
        reader.Stop();
    }
    CMeasInfo info;
    const std::vector<int> counts = spectrum.FinishRun(info).counts;
    return std::accumulate(counts.begin(), counts.end(), info.m_nOutOfRange);
}

void AcquisitionAgainstBareDataRequests(benchmark::State& state)
{
    const CTempFolder folder;
    const CPortListener listener(folder.GetPath(), 0);
    CEndlessAnalyser analyser;
    // Declared after the listener and the analyser, so that it is stopped and joined before either
    // is destroyed.
    const std::jthread server(
        [&](const std::stop_token& stop) { ServeUntilStopped(listener.GetSocket(), analyser, stop); });
    CSocketDriver driver(folder.GetPath());
    CMCAReader reader(driver, SystemClock());
    reader.m_strDevicePath = driver.pathOf(0);

    bool allCounted = true;
    const auto acquire = [&] {
        // The bare requests also raise this count, so it starts afresh for each acquisition.
        analyser.m_nEventsSent = 0;
        const std::int64_t counted = Acquire(reader);
        allCounted &= counted == analyser.m_nEventsSent && !reader.HasFailed();
    };
    const auto bare = [&] {
        const auto port = driver.open(driver.pathOf(0));
        std::array<std::uint8_t, kMaxReadSize> received;
        // A failed request makes value() throw, so the loop cannot spin without progress on a dead
        // port.
        for (std::int64_t bytes = 0; bytes < kBytesPerRun;)
            bytes += port->control(kControlReadData, kReadDataInput, received).value();
    };

    const std::int64_t residentBefore = ResidentBytes();
    MeasureRatio(state, 2.0, acquire, bare);
    const std::int64_t growth = ResidentBytes() - residentBefore;
    state.counters["growth_bytes"] = static_cast<double>(growth);
    if (!allCounted)
        state.SkipWithError("The spectrum does not hold the events that were sent");
    else if (growth > kGrowthLimit)
        state.SkipWithError("Memory grows with the words that pass");
}
BENCHMARK(AcquisitionAgainstBareDataRequests)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mca
