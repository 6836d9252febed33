#include "analyser/SoftwareAnalyser.h"

#include "platform/AnalyserProtocol.h"

#include <algorithm>

namespace mca {
namespace {

constexpr std::int64_t kMarkIntervalMs = 10;
constexpr int kChannelsPerThresholdStep = kOutOfRangeBit / kThresholdSteps;
constexpr double kPeakingCodeMs = 1e-3 / 3;

constexpr std::array<std::uint8_t, 3> kBlockStart = {0x01, 0x02, 0x00};
constexpr std::size_t kCodeOffset = 4;
constexpr std::size_t kParameterBytes = 4;

} // namespace

CSoftwareAnalyser::CSoftwareAnalyser(const CClock& clock, double rate, std::uint32_t seed)
    : m_clock(clock), m_nSeed(seed), m_settings{.rate = rate, .peakingMs = kPeakingCodeMs}
{
}

std::optional<std::size_t> CSoftwareAnalyser::control(std::uint32_t code, std::span<const std::uint8_t> input,
                                                      std::span<std::uint8_t> output)
{
    if (code == kControlReadData)
        return TakeWords(output);
    if (code == kControlCommand && Execute(input))
        return 0;
    return std::nullopt;
}

bool CSoftwareAnalyser::Execute(std::span<const std::uint8_t> block)
{
    if (block.size() != sizeof(CommandBlock) || !std::ranges::equal(block.first(kBlockStart.size()), kBlockStart))
        return false;
    std::uint32_t parameters = 0;
    for (const std::uint8_t byte : block.last(kParameterBytes))
        parameters = parameters << 8 | byte;

    switch (const CommandCode code{block[kCodeOffset]}) {
    case CommandCode::Setup:
        Setup(parameters);
        return true;
    case CommandCode::PresetLiveTime:
    case CommandCode::PresetRealTime:
        StartRun(parameters, code == CommandCode::PresetLiveTime);
        return true;
    case CommandCode::Stop:
        CatchUp(kBacklogWords);
        if (m_run)
            EndRun();
        return true;
    }
    return false;
}

// Holds from the next run on. These pulses are ideal and never pile up, so the flags make no difference.
void CSoftwareAnalyser::Setup(std::uint32_t parameters)
{
    m_settings.thresholdChannel = static_cast<int>(parameters >> 16) * kChannelsPerThresholdStep;
    m_settings.peakingMs = std::max(parameters & 0xFF, 1U) * kPeakingCodeMs;
}

void CSoftwareAnalyser::StartRun(std::int64_t presetMs, bool onLiveTime)
{
    std::seed_seq seed{m_nSeed, m_nRuns++};
    m_words.clear();
    m_run = CRun{.pulses = CPulseTrain(m_settings, seed),
                 .onLiveTime = onLiveTime,
                 .presetMs = presetMs,
                 .startTicks = m_clock.Ticks()};
    if (m_run->HasReachedPreset())
        EndRun();
}

void CSoftwareAnalyser::CatchUp(std::size_t enoughWords)
{
    const std::int64_t now = m_clock.Ticks();
    while (m_run && m_run->startTicks + m_run->realMs < now && m_words.size() < enoughWords) {
        m_run->deadMs += m_run->pulses.RunMillisecond(m_words);
        if (++m_run->realMs % kMarkIntervalMs == 0)
            AppendMarks();
        if (m_run->HasReachedPreset())
            EndRun();
    }
}

// A run ends on marks, also between two regular ones, so that its times cover exactly its events.
void CSoftwareAnalyser::EndRun()
{
    if (m_run->realMs % kMarkIntervalMs != 0)
        AppendMarks();
    m_run.reset();
}

void CSoftwareAnalyser::AppendMarks()
{
    m_words.push_back(RealTimeMark(m_run->realMs));
    m_words.push_back(DeadTimeMark(m_run->WholeDeadMs()));
}

std::size_t CSoftwareAnalyser::TakeWords(std::span<std::uint8_t> output)
{
    const std::size_t room = output.size() / sizeof(EventWord);
    CatchUp(room);
    std::size_t length = 0;
    for (std::size_t left = std::min(room, m_words.size()); left > 0; --left) {
        output[length++] = static_cast<std::uint8_t>(m_words.front());
        output[length++] = static_cast<std::uint8_t>(m_words.front() >> 8);
        m_words.pop_front();
    }
    return length;
}

} // namespace mca
