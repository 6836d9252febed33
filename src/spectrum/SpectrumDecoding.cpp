#include "spectrum/Spectrum.h"

#include <algorithm>
#include <utility>

namespace mca {
namespace {

constexpr std::int64_t kStatusIntervalMs = 500;
// A run in seconds is over when less than this remains of its preset at the end of a cycle. A run in milliseconds
// takes every cycle, since its cycles or dwells may be shorter than this.
constexpr std::int64_t kShortestRemainderMs = 100;

} // namespace

void CSpectrum::SetPresets(const CHWControlParams& params)
{
    const std::scoped_lock lock(m_mutex);
    m_presets = {.m_nTimePresetKind = params.m_nTimeMode,
                 .m_nTimePresetMs = params.CyclePresetMs(),
                 .m_nTotalPresetMs = params.TotalPresetMs(),
                 .m_nCycles = params.m_nCycles,
                 .m_nMeasTimeUnit = params.m_nMeasTimeUnit,
                 .m_bCountPreset = params.m_nStopMode == StopMode::Count,
                 .m_nCountPreset = params.m_nCountPreset,
                 .m_nCountPresetType = params.m_nIntegralMode};
    ClearRun();
    if (params.Mode() == AcquisitionMode::Scaler && params.m_nMeasTimeUnit == TimeUnit::Milliseconds)
        m_run.m_currentDwell.resize(kMaxChannels);
    // Since the last run the counts may have been replaced, or other ROIs selected.
    RecountSelectedROIs();
}

bool CSpectrum::ProcessEventWords(std::span<const EventWord> words)
{
    const std::scoped_lock lock(m_mutex);
    UpdateRoutes();
    while (!words.empty()) {
        const bool followsCycleEnd = std::exchange(m_run.m_bCycleJustEnded, false);
        if (words.front() < kOutOfRangeBit) {
            words = words.subspan(CountPulseHeights(words));
        } else {
            DecodeOtherWord(words.front(), followsCycleEnd);
            words = words.subspan(1);
        }
    }
    return m_run.m_bStop;
}

// Counts the pulse-height events that the words begin with, and returns their number. Nearly all the time of a run
// is spent here, so the counters are kept in locals and the selection is applied without a branch.
std::size_t CSpectrum::CountPulseHeights(std::span<const EventWord> words)
{
    const CRoute* const routes = m_routes.data();
    CChannel* const bins = m_channels.data();
    CChannel* const dwell = m_run.m_currentDwell.empty() ? nullptr : m_run.m_currentDwell.data();
    int maxCount = m_nMaxCount;
    int selectedMax = 0;
    std::int64_t selectedEvents = 0;

    std::size_t events = 0;
    for (; events < words.size() && words[events] < kOutOfRangeBit; ++events) {
        const CRoute& route = routes[words[events]];
        int count = bins[route.bin].Increment();
        if (dwell) [[unlikely]]
            count = dwell[route.bin].Increment();
        maxCount = std::max(maxCount, count);
        selectedMax = std::max(selectedMax, count & route.selectionMask);
        selectedEvents -= route.selectionMask;
    }

    m_run.m_nAcquisitions += static_cast<std::int64_t>(events);
    m_nMaxCount = maxCount;
    m_nROIMax = std::max(m_nROIMax, selectedMax);
    m_nROIIntegral += selectedEvents;
    m_run.m_bStop |= IsCountPresetReached(selectedMax);
    return events;
}

// `selectedCount` is the highest count that an event has just brought a bin of the selected ROIs to, or 0.
bool CSpectrum::IsCountPresetReached(int selectedCount) const
{
    const bool onIntegral = m_presets.m_nCountPresetType == IntegralMode::Integral;
    return m_presets.m_bCountPreset && (onIntegral ? m_nROIIntegral : selectedCount) >= m_presets.m_nCountPreset;
}

void CSpectrum::DecodeOtherWord(EventWord word, bool followsCycleEnd)
{
    if (word & kDeadTimeMarkBit)
        OnDeadTimeMark(word & kMarkCounterMask, followsCycleEnd);
    else if (word & kRealTimeMarkBit)
        OnRealTimeMark(word & kMarkCounterMask);
    else
        ++m_run.m_nAcquisitions;

    if (word & kOutOfRangeBit)
        ++m_nOutOfRange;
}

void CSpectrum::OnDeadTimeMark(int counter, bool followsCycleEnd)
{
    BookDeadTime(m_run.m_deadMarks.Add(counter), followsCycleEnd);
    --m_run.m_nRealMarksAhead;
    m_run.m_dRealSpan = m_run.m_realMarks.Span();
    m_run.m_dDeadTimeRatio = m_run.m_dRealSpan != 0.0 ? m_run.m_deadMarks.Span() / m_run.m_dRealSpan : 0.0;

    if (m_presets.m_nTimePresetKind == TimeMode::Live &&
        m_run.m_nRealTicks - m_run.m_nDeadTicks >= m_presets.m_nTimePresetMs) {
        CloseTimePreset();
        m_run.m_bStop = true;
    }
}

// Where marks come in pairs, real time first, the last dead time of a cycle arrives one word after its end.
void CSpectrum::BookDeadTime(int elapsed, bool followsCycleEnd)
{
    auto& finished = m_run.m_currentDwell.empty() ? m_run.m_cycleBuffer : m_run.m_cycleSpectra;
    const bool ofFinishedCycle = followsCycleEnd && m_run.m_nRealMarksAhead > 0 && !finished.empty();
    (ofFinishedCycle ? finished.back().deadMs : m_run.m_nDeadTicksInBin) += elapsed;
    m_run.m_nDeadTicks += elapsed;
}

void CSpectrum::OnRealTimeMark(int counter)
{
    const int elapsed = m_run.m_realMarks.Add(counter);
    ++m_run.m_nRealMarksAhead;
    m_run.m_nRealTicks += elapsed;
    m_run.m_nCycleRealTicks += elapsed;
    m_run.m_nRealTicksInBin += elapsed;

    if (m_run.m_nCycleRealTicks >= m_run.m_nRateRealMark + kStatusIntervalMs) {
        TakeStatusPoint();
        m_hStatusEvent.Set();
    }
    if (m_presets.m_nTimePresetKind == TimeMode::Real && m_presets.m_nTimePresetMs > 0 &&
        m_run.m_nCycleRealTicks >= m_presets.m_nTimePresetMs)
        EndCycle();
}

void CSpectrum::TakeStatusPoint()
{
    if (const std::int64_t interval = m_run.m_nCycleRealTicks - m_run.m_nRateRealMark; interval > 0)
        m_run.m_nInputRate = SaturateToInt((m_run.m_nAcquisitions - m_run.m_nRateAcquisitions) * 1000 / interval);
    m_run.m_nRateAcquisitions = m_run.m_nAcquisitions;
    m_run.m_nRateRealMark = m_run.m_nCycleRealTicks;
    m_run.m_nOutOfRangeSnapshot = m_nOutOfRange;
}

void CSpectrum::CloseTimePreset()
{
    TakeStatusPoint();
    m_run.m_nLastCycleRealTicks = m_run.m_nCycleRealTicks;
    m_run.m_nWindowDeadTicks = TruncateToInt(m_run.m_dRealSpan * m_run.m_dDeadTimeRatio);
}

void CSpectrum::EndCycle()
{
    CloseTimePreset();
    m_run.m_dDeadTimeRatio = 0.0;
    m_run.m_nCycleRealTicks -= m_presets.m_nTimePresetMs;
    m_run.m_nRateRealMark = m_run.m_nCycleRealTicks;
    const int cyclesLeft = m_presets.m_nCycles - ++m_run.m_nCyclesDone;
    // The analyser itself stops at the total, which the longest series exceed.
    const std::int64_t remainderMs = m_presets.m_nTotalPresetMs - m_run.m_nRealTicks;
    const std::int64_t shortestRemainderMs = m_presets.m_nMeasTimeUnit == TimeUnit::Seconds ? kShortestRemainderMs : 1;
    if (cyclesLeft <= 0 || remainderMs < shortestRemainderMs)
        m_run.m_bStop = true;

    const std::int64_t realMs = std::exchange(m_run.m_nRealTicksInBin, 0);
    const std::int64_t deadMs = std::exchange(m_run.m_nDeadTicksInBin, 0);
    if (!m_run.m_currentDwell.empty()) {
        m_run.m_cycleSpectra.push_back({CountsOf(m_run.m_currentDwell), realMs, deadMs});
        std::ranges::fill(m_run.m_currentDwell, CChannel{});
        m_run.m_bCycleJustEnded = true;
    } else if (cyclesLeft >= 0) {
        // The last cycle stays in the bins, so a further one from a late analyser would count it twice.
        m_run.m_cycleBuffer.push_back({CountsOf(m_channels), realMs, deadMs});
        m_run.m_bCycleJustEnded = true;
        m_hCycleEvent.Set();
    }
    if (cyclesLeft > 0) {
        std::fill_n(m_channels.begin(), m_nChannels, CChannel{});
        ++m_nCountsEdition;
    }
    m_hStatusEvent.Set();
}

bool CSpectrum::AddSimulatedEvent(int channel)
{
    const std::scoped_lock lock(m_mutex);
    UpdateRoutes();
    if (const int bin = BinOf(channel); IsChannel(bin)) {
        const int count = m_channels[bin].Increment();
        m_nMaxCount = std::max(m_nMaxCount, count);
        m_run.m_bStop = IsCountPresetReached(IsInSelectedROI(bin) ? count : 0);
    }
    return m_run.m_bStop;
}

bool CSpectrum::FetchStatus(CMeasInfo& info)
{
    if (!m_hStatusEvent.IsSet())
        return false;
    const std::scoped_lock lock(m_mutex);
    CopyStatusTo(info);
    m_hStatusEvent.Reset();
    return true;
}

std::optional<CCycleData> CSpectrum::FetchCycleData(CMeasInfo& info)
{
    if (!m_hCycleEvent.IsSet())
        return std::nullopt;
    const std::scoped_lock lock(m_mutex);
    CopyStatusTo(info);
    auto cycle = TakeOldest(m_run.m_cycleBuffer);
    if (m_run.m_cycleBuffer.empty())
        m_hCycleEvent.Reset();
    return cycle;
}

// The newest one is held back while the next word may still bring the last of its dead time.
std::optional<CCycleData> CSpectrum::TakeOldest(std::deque<CCycleData>& finished)
{
    const bool newestIsOpen = m_run.m_bCycleJustEnded && m_run.m_nRealMarksAhead > 0;
    if (finished.size() <= (newestIsOpen ? 1 : 0))
        return std::nullopt;
    CCycleData oldest = std::move(finished.front());
    finished.pop_front();
    return oldest;
}

std::optional<CCycleData> CSpectrum::FetchDwell()
{
    const std::scoped_lock lock(m_mutex);
    return TakeOldest(m_run.m_cycleSpectra);
}

void CSpectrum::FetchProgress(CMeasInfo& info) const
{
    const std::scoped_lock lock(m_mutex);
    info.m_nAcquisitions = m_run.m_nAcquisitions;
    info.m_nPresetProgress = PresetProgress();
}

CCycleData CSpectrum::FinishRun(CMeasInfo& info)
{
    const std::scoped_lock lock(m_mutex);
    m_run.m_bCycleJustEnded = false;
    // The few milliseconds since the last status point would give a poorer rate than the one that stands.
    const int lastRate = m_run.m_nInputRate;
    TakeStatusPoint();
    if (lastRate != 0)
        m_run.m_nInputRate = lastRate;
    CopyStatusTo(info);
    m_hStatusEvent.Reset();
    ++m_nCountsEdition;
    return {CountsOf(m_channels), m_run.m_nRealTicksInBin, m_run.m_nDeadTicksInBin};
}

std::int64_t CSpectrum::PresetProgress() const
{
    return m_presets.m_nCountPresetType == IntegralMode::Integral ? m_nROIIntegral : m_nROIMax;
}

// The totals grow by what the run has added since the previous copy.
void CSpectrum::CopyStatusTo(CMeasInfo& info) const
{
    info.m_nRealTicks = m_run.m_nRealTicks;
    info.m_nRealMsTotal += info.m_nRealTicks - std::exchange(info.m_nPrevRealTicks, info.m_nRealTicks);
    info.m_nDeadTicks = m_run.m_nDeadTicks;
    info.m_nPrevLiveTicks = info.m_nLiveTicks;
    info.m_nLiveTicks = std::max<std::int64_t>(m_run.m_nRealTicks - m_run.m_nDeadTicks, 0);
    info.m_nLiveMsTotal += info.m_nLiveTicks - info.m_nPrevLiveTicks;

    info.m_nCyclesDone = m_run.m_nCyclesDone;
    info.m_dDeadTimeRatio = m_run.m_dDeadTimeRatio;
    info.m_nOutOfRange = m_run.m_nOutOfRangeSnapshot;
    info.m_nAcquisitions = m_run.m_nRateAcquisitions;
    info.m_nInputRate = m_run.m_nInputRate;
    info.m_nPresetProgress = PresetProgress();
    info.m_nLastCycleRealTicks = m_run.m_nLastCycleRealTicks;
    info.m_nWindowDeadTicks = m_run.m_nWindowDeadTicks;
}

} // namespace mca
