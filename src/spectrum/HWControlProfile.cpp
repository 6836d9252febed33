/*
 * Carries settings between the profile and the parameter record. Hardware settings take a detour
 * through CHardwareSetup, which keeps the custom threshold apart from the one in force; ApplyTo
 * then decides which of the two the record gets. The acquisition fields go straight between
 * profile and record. Both directions share the keys below, so a name or fallback is changed in
 * one place.
 */
#include "spectrum/HWControlProfile.h"

namespace mca {
namespace {

constexpr const char* kSection = "HWControlParams";
constexpr CHardwareSetup kDefaults;

constexpr CProfileKey kChannels{kSection, "Channels", kDefaults.channels};
// Has no fallback of its own: ReadHardwareProfile takes only the name and adds the fallback of its
// caller.
constexpr CProfileKey kCustomThreshold{kSection, "SigRec"};
// Against its name, 1 means that the custom threshold is in force.
constexpr CProfileKey kUseCustomThreshold{kSection, "DefaultThreshold", kDefaults.useCustomThreshold};
constexpr CProfileKey kPeakingCode{kSection, "PileUp", kDefaults.peakingCode};
constexpr CProfileKey kFirstPeak{kSection, "FirstAbs", kDefaults.firstPeak};
constexpr CProfileKey kPileUpLossCorrection{kSection, "PUDEN", kDefaults.pileUpLossCorrection};
constexpr CProfileKey kPileUpRejection{kSection, "PUR", kDefaults.pileUpRejection};
constexpr CProfileKey kProtectTime{kSection, "PTE", kDefaults.protectTime};

// With none of these keys stored, a run is a single cycle of 10 seconds in real time, because unit
// 1 means seconds.
constexpr CProfileKey kMeasTime{kSection, "MeasTime", 10};
constexpr CProfileKey kTimeMode{kSection, "Mode", 0};
constexpr CProfileKey kStopMode{kSection, "StopMode", 0};
constexpr CProfileKey kCountPreset{kSection, "CountPreset", 1000};
constexpr CProfileKey kIntegralMode{kSection, "IntegralMode", 0};
constexpr CProfileKey kMultiMode{kSection, "MultiMode", 0};
constexpr CProfileKey kCycles{kSection, "Cycles", 1};
constexpr CProfileKey kScalerMode{kSection, "ScalerMode", 0};
constexpr CProfileKey kMeasTimeUnit{kSection, "MeasTimeUnit", 1};

} // namespace

// The record holds only the threshold in force, so whether it is custom is inferred. At 8192
// channels the default is 256: a threshold of 256 counts as default, 300 as custom.
CHardwareSetup CHardwareSetup::Of(const CHWControlParams& params)
{
    return {.channels = params.m_nChannels,
            .useCustomThreshold = params.m_nThreshold != DefaultThreshold(params.m_nChannels),
            .customThreshold = params.m_nThreshold,
            .peakingCode = params.m_nPeakingCode,
            .firstPeak = params.m_bFirstPeak,
            .pileUpRejection = params.m_bPUR,
            .pileUpLossCorrection = params.m_bPUDEN,
            .protectTime = params.m_bPTE};
}

void CHardwareSetup::ApplyTo(CHWControlParams& params) const
{
    params.m_nChannels = channels;
    // The default follows the channel count, 256 for 8192 channels and 32 for 1024, while a custom
    // threshold is taken as it stands.
    params.m_nThreshold = useCustomThreshold ? customThreshold : DefaultThreshold(channels);
    params.m_nPeakingCode = peakingCode;
    params.m_bFirstPeak = firstPeak;
    params.m_bPUR = pileUpRejection;
    params.m_bPUDEN = pileUpLossCorrection;
    params.m_bPTE = protectTime;
}

void CHardwareSetup::ChangeChannels(int newChannels)
{
    // Rounding alone could switch a low threshold off, or put a high one out of range.
    const bool inRange = customThreshold > 0 && customThreshold < channels;
    // The double keeps the product from overflowing an int. From 8192 to 1024 channels, 2047 gives
    // 255.875 and so 256.
    customThreshold = RoundHalfUp(static_cast<double>(customThreshold) * newChannels / channels);
    // On the same change 3 gives 0.375, rounds to 0 and is raised to 1; 8191 rounds to 1024 and is
    // lowered to 1023. A threshold that was already 0 stays 0.
    if (inRange)
        customThreshold = std::min(std::max(customThreshold, 1), newChannels - 1);
    // Comes last, since the scaling and the range test above need the old count.
    channels = newChannels;
}

CHardwareSetup ReadHardwareProfile(const CProfile& profile, int fallbackThreshold)
{
    const int channels = profile.ReadInt(kChannels);
    // A stored 0 or 9000 is replaced by 8192. Any count from 1 to 8192 passes, even one that the
    // user cannot set up, such as 300.
    return {.channels = IsChannelCount(channels) ? channels : kChannels.fallback,
            .useCustomThreshold = profile.ReadFlag(kUseCustomThreshold),
            .customThreshold = profile.ReadInt({kSection, kCustomThreshold.name, fallbackThreshold}),
            .peakingCode = profile.ReadInt(kPeakingCode),
            .firstPeak = profile.ReadFlag(kFirstPeak),
            .pileUpRejection = profile.ReadFlag(kPileUpRejection),
            .pileUpLossCorrection = profile.ReadFlag(kPileUpLossCorrection),
            .protectTime = profile.ReadFlag(kProtectTime)};
}

void WriteHardwareProfile(CProfile& profile, const CHardwareSetup& setup)
{
    profile.WriteInt(kCustomThreshold, setup.customThreshold);
    profile.WriteInt(kUseCustomThreshold, setup.useCustomThreshold);
    profile.WriteInt(kPeakingCode, setup.peakingCode);
    profile.WriteInt(kFirstPeak, setup.firstPeak);
    profile.WriteInt(kPileUpLossCorrection, setup.pileUpLossCorrection);
    profile.WriteInt(kPileUpRejection, setup.pileUpRejection);
    profile.WriteInt(kProtectTime, setup.protectTime);
    profile.WriteInt(kChannels, setup.channels);
}

// Stores 256 as the custom threshold, whereas a profile without that key reads as the fallback of
// the caller.
void ResetHardwareProfile(CProfile& profile)
{
    WriteHardwareProfile(profile, kDefaults);
}

// Leaves the hardware fields of the record alone, so it can be combined with ApplyTo in either
// order.
void ReadAcquisitionProfile(const CProfile& profile, CHWControlParams& params)
{
    params.m_nMeasTime = profile.ReadInt(kMeasTime);
    // The flag is a bool, so each enum read this way can only get one of its two values.
    params.m_nTimeMode = TimeMode{profile.ReadFlag(kTimeMode)};
    params.m_nStopMode = StopMode{profile.ReadFlag(kStopMode)};
    params.m_nCountPreset = profile.ReadInt(kCountPreset);
    params.m_nIntegralMode = IntegralMode{profile.ReadFlag(kIntegralMode)};
    params.m_nMultiMode = profile.ReadFlag(kMultiMode);
    params.m_nCycles = profile.ReadInt(kCycles);
    params.m_nScalerMode = profile.ReadFlag(kScalerMode);
    params.m_nMeasTimeUnit = TimeUnit{profile.ReadFlag(kMeasTimeUnit)};
}

void WriteAcquisitionProfile(CProfile& profile, const CHWControlParams& params)
{
    profile.WriteInt(kMeasTime, params.m_nMeasTime);
    profile.WriteInt(kTimeMode, static_cast<int>(params.m_nTimeMode));
    profile.WriteInt(kStopMode, static_cast<int>(params.m_nStopMode));
    profile.WriteInt(kCountPreset, params.m_nCountPreset);
    profile.WriteInt(kIntegralMode, static_cast<int>(params.m_nIntegralMode));
    profile.WriteInt(kMultiMode, params.m_nMultiMode);
    profile.WriteInt(kCycles, params.m_nCycles);
    profile.WriteInt(kScalerMode, params.m_nScalerMode);
    WriteTimeUnitProfile(profile, params.m_nMeasTimeUnit);
}

// Stands apart so that the unit can be stored without touching the other keys.
void WriteTimeUnitProfile(CProfile& profile, TimeUnit unit)
{
    profile.WriteInt(kMeasTimeUnit, static_cast<int>(unit));
}

} // namespace mca
