#include "Ratio.h"
#include "document/CommandIds.h"
#include "document/MCADoc.h"
#include "support/FakeFrame.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedDriver.h"
#include "support/TempFolder.h"
#include "support/WordStream.h"

#include <algorithm>
#include <fstream>

namespace mca {
namespace {

constexpr double kLimit = 1.5;
constexpr int kCycleMs = 10;

// All that this process has written so far, through any thread.
std::int64_t BytesWritten()
{
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::int64_t value = 0;
        io >> value;
        if (key == "wchar:")
            return value;
    }
    return 0;
}

// A user who is never asked anything, in this series.
struct CSilentPrompts final : CPrompts
{
    void ShowMessage(const std::string&, const std::string&) override {}
    void ShowMessageLater(const std::string&) override {}
    Answer Ask(const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
    std::optional<Path> ChooseFile(const CFileRequest&) override { return std::nullopt; }
    void Beep() override {}
};

struct CNoClipboard final : CClipboard
{
    void SetText(const std::string&) override {}
};

// A Multi-cycle PHA series of 8192 channels on the system's clock, whose cycles come when the bench sends them.
class CSeries
{
public:
    explicit CSeries(int cycles)
    {
        profile.values["HWControlParams/Channels"] = "8192";
        doc.SetFrame(frame);
        doc.OnNewDocument();
        frame.bar.CopyAcquisitionFields({.m_nMultiMode = true,
                                         .m_nCycles = 100000,
                                         .m_nMeasTime = kCycleMs,
                                         .m_nMeasTimeUnit = TimeUnit::Milliseconds});
        m_nBytesAtStart = BytesWritten();
        doc.Commands().Execute(ID_MEASUREMENT_START);
        for (int i = 0; i < cycles; ++i)
            stream.Events(i % kMaxChannels, 100).Pass(kCycleMs, 1);
        driver.Send(stream.Take());
        UpdateUntilStored(cycles);
    }

    ~CSeries() { doc.Commands().Execute(ID_MEASUREMENT_STOP); }

    // The time that the user-interface thread spends on the update that stores the next cycle.
    double SecondsToStoreACycle()
    {
        driver.Send(stream.Events(7, 100).Pass(kCycleMs, 1).Take());
        return UpdateUntilStored(1);
    }

    // Over the whole series so far, with its archive written.
    double BytesPerCycle()
    {
        while (doc.IsWritingRecovery())
            std::this_thread::yield();
        return double(BytesWritten() - m_nBytesAtStart) / doc.CountCycles();
    }

private:
    // Gives the time of the last update, the one that stored the last of the cycles.
    double UpdateUntilStored(int cycles)
    {
        const int target = doc.CountCycles() + cycles;
        double seconds = 0.0;
        while (doc.CountCycles() < target) {
            std::this_thread::yield();
            const auto start = std::chrono::steady_clock::now();
            doc.UpdateAcquisition();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        return seconds;
    }

    CMemoryProfile profile;
    CSilentPrompts prompts;
    CNoClipboard clipboard;
    CScriptedDriver driver;
    CTempFolder folder;
    CFakeFrame frame;
    CMCADoc doc{{profile, prompts, clipboard, SystemClock(), driver, folder.GetPath()}, [](CPortSelection&) {}};
    CWordStream stream;
    std::int64_t m_nBytesAtStart = 0;
};

double Median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

struct CStoringCost
{
    double seconds = 0.0; // on the user-interface thread, for one cycle
    double bytes = 0.0;   // for each cycle of the series so far
};

CStoringCost StoringCostAfter(int cycles)
{
    constexpr int kSamples = 21;
    CSeries series(cycles);
    std::vector<double> seconds;
    for (int i = 0; i < kSamples; ++i)
        seconds.push_back(series.SecondsToStoreACycle());
    return {Median(seconds), series.BytesPerCycle()};
}

// The cost of storing a cycle must not grow with the series: neither the update that stores it, nor the bytes
// that the series has written for each of its cycles, archive and cycle files together.
void StoringCycle10000AgainstCycle10(benchmark::State& state)
{
    for (auto _ : state) {
        const CStoringCost early = StoringCostAfter(10);
        const CStoringCost late = StoringCostAfter(10000);
        state.counters["ratio"] = late.seconds / early.seconds;
        state.counters["bytes_ratio"] = late.bytes / early.bytes;
        state.counters["limit"] = kLimit;
    }
}
BENCHMARK(StoringCycle10000AgainstCycle10)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace mca
