#pragma once

#include "analyser/PulseTrain.h"
#include "platform/Clock.h"
#include "platform/DevicePort.h"

namespace mca {

// An analyser with a source in front of it, answering the driver's two requests. It never waits: a data request
// gives what has gathered, which may be nothing.
//
// The words of a run depend only on the rate, the seed, the setup, and the number of runs before it. They are made
// when they are asked for, so a run that nobody reads falls behind the clock and loses nothing.
class CSoftwareAnalyser final : public CDevicePort
{
public:
    // How far STOP catches up with the clock. A run that is further behind ends early, and its marks say so.
    static constexpr std::size_t kBacklogWords = 1 << 18;

    CSoftwareAnalyser(const CClock& clock, double rate, std::uint32_t seed);

    std::optional<std::size_t> control(std::uint32_t code, std::span<const std::uint8_t> input,
                                       std::span<std::uint8_t> output) override;

private:
    struct CRun
    {
        CPulseTrain pulses;
        bool onLiveTime;
        std::int64_t presetMs;
        std::int64_t startTicks;
        std::int64_t realMs = 0;
        double deadMs = 0.0;

        std::int64_t WholeDeadMs() const { return static_cast<std::int64_t>(deadMs); }
        // Goes by whole milliseconds, as whoever reads the marks must.
        bool HasReachedPreset() const { return realMs - (onLiveTime ? WholeDeadMs() : 0) >= presetMs; }
    };

    bool Execute(std::span<const std::uint8_t> block);
    void Setup(std::uint32_t parameters);
    void StartRun(std::int64_t presetMs, bool onLiveTime);
    void CatchUp(std::size_t enoughWords);
    void EndRun();
    void AppendMarks();
    std::size_t TakeWords(std::span<std::uint8_t> output);

    const CClock& m_clock;
    const std::uint32_t m_nSeed;
    std::uint32_t m_nRuns = 0;
    CPulseSettings m_settings;
    std::optional<CRun> m_run;
    std::deque<EventWord> m_words;
};

} // namespace mca
