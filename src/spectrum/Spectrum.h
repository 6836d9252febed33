#pragma once

#include "platform/Archive.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/EventWord.h"
#include "spectrum/CalibrationInfo.h"
#include "spectrum/Channel.h"
#include "spectrum/Channels.h"
#include "spectrum/CycleData.h"
#include "spectrum/HWControlParams.h"
#include "spectrum/MarkRing.h"
#include "spectrum/MeasInfo.h"
#include "spectrum/ROI.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace mca {

// The spectrum of one measurement: its bins, the counters and presets of the run, its ROIs and its calibration.
//
// The processing and simulator threads call ProcessEventWords and AddSimulatedEvent; everything else is for the
// user-interface thread. One mutex guards the counts, the counters, and what the decoding reads of the ROIs.
class CSpectrum
{
public:
    explicit CSpectrum(const CClock& clock = SystemClock()) : m_clock(clock) {}
    CSpectrum(const CSpectrum&) = delete;
    CSpectrum& operator=(const CSpectrum&) = delete;

    CCalibrationInfo m_calibration;

    // Counts: Spectrum.cpp

    int GetChannels() const { return m_nChannels; }
    // All 8192 bins keep their counts. Throws std::invalid_argument for a count outside 1 to 8192.
    void SetChannels(int channels);

    // -1 for a channel that is not in use.
    int GetCount(int channel) const;
    // One locked copy of those channels from `first` to `last` that are in use.
    std::vector<int> GetCounts(int first = 0, int last = kMaxChannels - 1) const;
    int GetMaxCount() const;
    // Replaces all the bins, those beyond the given counts by 0, and finds the maximum anew.
    void SetCounts(std::span<const int> counts);
    // Replaces the first bins only, and never lowers the maximum.
    void OverwriteCounts(std::span<const int> counts);
    // Clears the bins and the run; channel count, ROIs and calibration stay.
    void Reset();
    // For counts that come without the run that made them.
    void ClearOutOfRange();

    void Serialize(CArchive& ar);
    // Takes what a file holds of a spectrum from one that was loaded aside, and leaves that one without ROIs.
    void Adopt(CSpectrum& loaded);

    std::string FormatPosition(double channel) const { return m_calibration.FormatPosition(channel); }
    std::string FormatChannel(int channel, bool withUnit) const
    {
        return m_calibration.FormatChannel(channel, withUnit);
    }
    std::string FormatWidth(double channels) const { return m_calibration.FormatWidth(channels); }
    std::string GetUnit() const { return m_calibration.GetUnit(true); }
    std::string GetAxisLabel() const { return m_calibration.GetAxisLabel(); }

    // Regions of interest: SpectrumROIs.cpp

    CROI& AddROI(int a, int b);
    // The only operation, with loading, that frees ROIs.
    void DeleteAllROIs();
    // Those that are not deleted, in the order of their creation.
    std::vector<CROI*> LiveROIs() const;
    int CountLiveROIs() const;
    int CountSelectedROIs() const;

    // The run: SpectrumDecoding.cpp

    // Begins a run on the counts that are there.
    void SetPresets(const CHWControlParams& params);
    // Both return whether a preset has been reached. Counting goes on regardless.
    bool ProcessEventWords(std::span<const EventWord> words);
    bool AddSimulatedEvent(int channel);

    // Fills the record if a status point has passed since the last call.
    bool FetchStatus(CMeasInfo& info);
    // Hands over the oldest finished cycle, if one is waiting, and then fills the record.
    std::optional<CCycleData> FetchCycleData(CMeasInfo& info);
    // Hands over the oldest finished dwell. A scaler run in milliseconds has these in place of cycles.
    std::optional<CCycleData> FetchDwell();
    // Brings the acquisitions and the preset progress up to date between status points.
    void FetchProgress(CMeasInfo& info) const;
    // For when the last word has been decoded: fills the record as things stand and gives the unfinished cycle.
    // The finished ones can then be fetched to the last.
    CCycleData FinishRun(CMeasInfo& info);

private:
    friend class CROI;

    struct CPresets
    {
        TimeMode m_nTimePresetKind = TimeMode::Real;
        std::int64_t m_nTimePresetMs = 0; // of one cycle
        std::int64_t m_nTotalPresetMs = 0;
        int m_nCycles = 1;
        TimeUnit m_nMeasTimeUnit = TimeUnit::Seconds;
        bool m_bCountPreset = false;
        int m_nCountPreset = 0;
        IntegralMode m_nCountPresetType = IntegralMode::Maximum;
    };

    // What starts afresh with every run. Times are in ms.
    struct CRun
    {
        bool m_bStop = false;
        int m_nCyclesDone = 0;

        CMarkRing m_realMarks;
        CMarkRing m_deadMarks;
        std::int64_t m_nRealTicks = 0;
        std::int64_t m_nDeadTicks = 0;
        std::int64_t m_nCycleRealTicks = 0; // begins with the previous cycle's excess over the preset
        std::int64_t m_nLastCycleRealTicks = 0;
        std::int64_t m_nRealTicksInBin = 0; // since the last cycle end
        std::int64_t m_nDeadTicksInBin = 0;
        std::int64_t m_nRealMarksAhead = 0; // of the dead-time marks
        bool m_bCycleJustEnded = false;     // on the last word, and it was queued
        double m_dRealSpan = 0.0;
        double m_dDeadTimeRatio = 0.0;
        std::int64_t m_nWindowDeadTicks = 0;

        std::int64_t m_nAcquisitions = 0;
        std::int64_t m_nRateAcquisitions = 0; // and the cycle's real time, at the last rate computation
        std::int64_t m_nRateRealMark = 0;
        int m_nInputRate = 0;
        std::int64_t m_nOutOfRangeSnapshot = 0;

        std::deque<CCycleData> m_cycleBuffer;  // finished cycles, oldest first
        std::deque<CCycleData> m_cycleSpectra; // finished dwells, oldest first
        std::vector<CChannel> m_currentDwell;  // empty in a run without dwells
    };

    // Where an event of one analyser channel goes.
    struct CRoute
    {
        std::uint16_t bin;
        std::int16_t selectionMask; // -1 inside the selected ROIs, 0 outside
    };

    std::unique_lock<std::mutex> LockForROIChange();

    // The caller holds the lock for all of these.
    void ClearRun();
    void WriteCounts(std::span<const int> counts);
    std::vector<int> CountsOf(std::span<const CChannel> bins) const;
    int BinOf(int channel) const;
    void UpdateRoutes();
    void RecountSelectedROIs();
    std::size_t CountPulseHeights(std::span<const EventWord> words);
    void DecodeOtherWord(EventWord word, bool followsCycleEnd);
    void OnDeadTimeMark(int counter, bool followsCycleEnd);
    void BookDeadTime(int elapsed, bool followsCycleEnd);
    void OnRealTimeMark(int counter);
    void TakeStatusPoint();
    void CloseTimePreset();
    void EndCycle();
    std::optional<CCycleData> TakeOldest(std::deque<CCycleData>& finished);
    std::int64_t PresetProgress() const;
    bool IsInSelectedROI(int bin) const { return m_selectedBins[bin]; }
    bool IsCountPresetReached(int selectedCount) const;
    void CopyStatusTo(CMeasInfo& info) const;

    const CClock& m_clock;
    mutable std::mutex m_mutex;

    int m_nChannels = kMaxChannels;
    std::vector<CChannel> m_channels = std::vector<CChannel>(kMaxChannels);
    int m_nMaxCount = 0; // in a run with dwells, the largest count within one dwell
    std::int64_t m_nOutOfRange = 0;
    // Goes up whenever the counts change by anything but counting, which tells the ROIs to compute afresh.
    std::atomic<std::uint64_t> m_nCountsEdition = 0;

    std::vector<std::unique_ptr<CROI>> m_ROIs;
    // Over the selected ROIs, or over everything when none is selected.
    std::int64_t m_nROIIntegral = 0;
    int m_nROIMax = 0;
    // Both derived from the channel count and the ROIs; the routes are empty while they are out of date.
    std::vector<bool> m_selectedBins;
    std::vector<CRoute> m_routes;

    CPresets m_presets;
    CRun m_run;
    CEvent m_hStatusEvent;
    CEvent m_hCycleEvent;
};

} // namespace mca
