/*
 * Builds the analyser's command blocks and sends them. Each builder packs its settings into one
 * 32-bit number, which Block places after a fixed header and the command code; SendCommand opens a
 * port for a single block and gives the outcome as a DeviceError.
 */
#include "acquisition/AnalyserCommands.h"

namespace mca {
namespace {

std::uint8_t SetupFlags(const CHWControlParams& params)
{
    return (params.m_bPUR ? kSetupPileUpRejection : 0) | (params.m_bFirstPeak ? 0 : kSetupAbsolutePeak) |
           (params.m_bPUDEN ? kSetupPileUpLossCorrection : 0) | (params.m_bPTE ? kSetupProtectTime : 0);
}

CommandBlock Block(CommandCode code, std::uint32_t parameters)
{
    const auto byte = [parameters](int shift) { return static_cast<std::uint8_t>(parameters >> shift); };
    // The parameters go out highest byte first: 0x01020304 becomes 1, 2, 3, 4.
    return {0x01, 0x02, 0x00, 0x00, static_cast<std::uint8_t>(code), 0x00, byte(24), byte(16), byte(8), byte(0)};
}

} // namespace

CommandBlock SetupBlock(const CHWControlParams& params, int channels)
{
    // Rescales from channels to threshold steps, so half the channels gives half the steps. The
    // product is taken in 64 bits because it could overflow an int.
    const auto threshold = static_cast<std::uint32_t>(std::int64_t{params.m_nThreshold} * kThresholdSteps / channels);
    const int peakingCode = std::clamp(params.m_nPeakingCode, 0, 255);
    // The threshold fills the upper 16 bits, the flags the next 8 and the peaking code the lowest
    // 8, which is why that code is clamped to 255.
    return Block(CommandCode::Setup, threshold << 16 | SetupFlags(params) << 8 | peakingCode);
}

CommandBlock PresetBlock(std::int64_t totalPresetMs, TimeMode mode)
{
    return Block(mode == TimeMode::Live ? CommandCode::PresetLiveTime : CommandCode::PresetRealTime,
                 static_cast<std::uint32_t>(totalPresetMs));
}

CommandBlock StopBlock()
{
    return Block(CommandCode::Stop, 0);
}

DeviceError SendCommand(CDeviceDriver& driver, const std::string& path, const CommandBlock& block)
{
    const auto port = driver.open(path);
    if (!port)
        return DeviceError::CannotOpen;
    std::array<std::uint8_t, kCommandReplySize> unusedReply;
    return port->control(kControlCommand, block, unusedReply) ? DeviceError::None : DeviceError::RequestFailed;
}

} // namespace mca
