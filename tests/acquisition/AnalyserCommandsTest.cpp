/*
 * Checks the exact bytes of the command blocks for setup, preset and stop, and how sending one
 * reports failure. The blocks are compared whole, so a moved or swapped byte fails a test. Sending
 * goes through a scripted driver that records the commands it gets.
 */
#include "acquisition/AnalyserCommands.h"
#include "support/ScriptedDriver.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

TEST(AnalyserCommands, SetupCarriesScaledThresholdFlagsAndPeakingCode)
{
    // The expected threshold is threshold * 2048 / channels, rounded down, with the high byte
    // first: 32 of 1024 channels gives 64, or 0x0040, and 8191 of 8192 gives 2047, or 0x07FF. A
    // peaking code of 256 is capped at 255, and the cases that set none expect 1.
    const struct
    {
        CHWControlParams params;
        int channels;
        std::array<std::uint8_t, 4> bytes;
    } cases[] = {
        {{.m_nThreshold = 0, .m_nPeakingCode = 1}, 8192, {0x00, 0x00, 0x00, 1}},
        {{.m_nThreshold = 32, .m_nPeakingCode = 255}, 1024, {0x00, 0x40, 0x00, 255}},
        {{.m_nThreshold = 8191, .m_nPeakingCode = 256}, 8192, {0x07, 0xFF, 0x00, 255}},
        {{.m_nThreshold = 255, .m_bPUR = true}, 256, {0x07, 0xF8, 0x01, 1}},
        {{.m_bFirstPeak = false}, 8192, {0x00, 0x00, 0x02, 1}},
        {{.m_bPUDEN = true}, 8192, {0x00, 0x00, 0x04, 1}},
        {{.m_bPTE = true}, 8192, {0x00, 0x00, 0x08, 1}},
    };
    for (const auto& [params, channels, bytes] : cases)
        EXPECT_EQ(SetupBlock(params, channels),
                  (CommandBlock{1, 2, 0, 0, 0xC4, 0, bytes[0], bytes[1], bytes[2], bytes[3]}));
}

TEST(AnalyserCommands, PresetIsBigEndianAndStopHasNoParameters)
{
    EXPECT_EQ(PresetBlock(1000, TimeMode::Real), (CommandBlock{1, 2, 0, 0, 0xC2, 0, 0x00, 0x00, 0x03, 0xE8}));
    EXPECT_EQ(PresetBlock(kNoTimeLimitMs, TimeMode::Live), (CommandBlock{1, 2, 0, 0, 0xC1, 0, 0x7F, 0xFF, 0xFF, 0xFF}));
    // This value does not fit a signed 32-bit integer, so it shows that the time is handled as
    // unsigned.
    EXPECT_EQ(PresetBlock(4294966000, TimeMode::Real), (CommandBlock{1, 2, 0, 0, 0xC2, 0, 0xFF, 0xFF, 0xFA, 0xF0}));
    EXPECT_EQ(StopBlock(), (CommandBlock{1, 2, 0, 0, 0xC0, 0, 0, 0, 0, 0}));
}

TEST(AnalyserCommands, SendingTellsAMissingDeviceFromARefusedRequest)
{
    CScriptedDriver driver;
    EXPECT_EQ(SendCommand(driver, driver.pathOf(0), StopBlock()), DeviceError::None);
    EXPECT_THAT(driver.Commands(), testing::ElementsAre(StopBlock()));

    EXPECT_EQ(SendCommand(driver, "", StopBlock()), DeviceError::CannotOpen);
    driver.failCommand = static_cast<int>(CommandCode::Stop);
    EXPECT_EQ(SendCommand(driver, driver.pathOf(0), StopBlock()), DeviceError::RequestFailed);
}

} // namespace
} // namespace mca
