#pragma once

#include "platform/Archive.h"
#include "platform/Saturate.h"
#include "spectrum/Channels.h"

#include <cstdint>

namespace mca {

// Files and the profile hold these numbers.
enum class TimeMode { Real = 0, Live = 1 };
enum class StopMode { Time = 0, Count = 1 };
enum class IntegralMode { Maximum = 0, Integral = 1 };
enum class TimeUnit { Milliseconds = 0, Seconds = 1 };

enum class AcquisitionMode { Pha, MultiCyclePha, Scaler };

// The time preset of a run that ends on its count preset.
inline constexpr std::int64_t kNoTimeLimitMs = kMaxInt;

inline constexpr int kPeakingCodesPerMicrosecond = 3;

constexpr int DefaultThreshold(int channels)
{
    return channels / 32;
}

// Rounds halves up, for values of 0 and above.
constexpr int RoundHalfUp(double x)
{
    const int truncated = TruncateToInt(x);
    return x + 0.5 >= truncated + 1.0 ? TruncateToInt(x + 1.0) : truncated;
}

// The hardware and measurement settings of an acquisition.
struct CHWControlParams
{
    // Hardware Setup sets these.
    int m_nChannels = kMaxChannels;
    int m_nThreshold = 0;     // in channels of m_nChannels
    int m_nPeakingCode = 1;   // in thirds of a microsecond
    bool m_bFirstPeak = true; // otherwise the absolute peak
    bool m_bPUR = false;      // pile-up rejection
    bool m_bPUDEN = false;    // pile-up loss correction
    bool m_bPTE = false;      // protect time

    // The control bar sets these.
    bool m_nMultiMode = false;
    bool m_nScalerMode = false; // counts only in multi mode
    int m_nCycles = 1;          // the number of bins in a scaler run
    StopMode m_nStopMode = StopMode::Time;
    int m_nMeasTime = 1000; // of one cycle
    TimeUnit m_nMeasTimeUnit = TimeUnit::Seconds;
    TimeMode m_nTimeMode = TimeMode::Real;
    int m_nCountPreset = 1000;
    IntegralMode m_nIntegralMode = IntegralMode::Maximum;

    AcquisitionMode Mode() const;
    std::int64_t CyclePresetMs() const;
    std::int64_t TotalPresetMs() const;
    double PeakingTimeMicroseconds() const { return m_nPeakingCode / double{kPeakingCodesPerMicrosecond}; }

    void Copy(const CHWControlParams& other) { *this = other; }
    // Copies what the control bar sets.
    void CopyAcquisitionFields(const CHWControlParams& other);

    // Returns the record's version, on which it depends what a loaded record may put into the profile.
    std::uint32_t Serialize(CArchive& ar);

    bool operator==(const CHWControlParams&) const = default;
};

} // namespace mca
