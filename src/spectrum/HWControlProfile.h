#pragma once

#include "platform/Profile.h"
#include "spectrum/HWControlParams.h"

// The profile section "HWControlParams", which carries the parameter record from one start to the next.

namespace mca {

// The hardware settings as the user chose them. The custom threshold is remembered also while it is not in force.
struct CHardwareSetup
{
    int channels = kMaxChannels;
    bool useCustomThreshold = false;
    int customThreshold = DefaultThreshold(kMaxChannels);
    int peakingCode = 127;
    bool firstPeak = true;
    bool pileUpRejection = false;
    bool pileUpLossCorrection = false;
    bool protectTime = false;

    // The setup that puts the record's hardware fields in force.
    static CHardwareSetup Of(const CHWControlParams& params);
    void ApplyTo(CHWControlParams& params) const;
    // For a loaded file: the custom threshold keeps its fraction of the range, as nearly as it can.
    void ChangeChannels(int newChannels);

    bool operator==(const CHardwareSetup&) const = default;
};

inline constexpr int kFallbackCustomThreshold = 2047;

CHardwareSetup ReadHardwareProfile(const CProfile& profile, int fallbackThreshold = kFallbackCustomThreshold);
void WriteHardwareProfile(CProfile& profile, const CHardwareSetup& setup);
void ResetHardwareProfile(CProfile& profile);

// The fields that the control bar sets.
void ReadAcquisitionProfile(const CProfile& profile, CHWControlParams& params);
void WriteAcquisitionProfile(CProfile& profile, const CHWControlParams& params);
void WriteTimeUnitProfile(CProfile& profile, TimeUnit unit);

} // namespace mca
