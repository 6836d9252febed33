/*
 * Tests the read buffer alone, and then the reader that fills it from a device on its own thread.
 * The scripted driver hands out prepared words and can be told to fail, while a blocking driver
 * holds a request until it is cancelled. The tests wait for the reader's thread to reach a known
 * state before they stop it or change the driver.
 */
#include "acquisition/MCAReader.h"
#include "support/ScriptedDriver.h"
#include "support/TestClock.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

#include <numeric>

namespace mca {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;

std::vector<EventWord> Take(CMCAReadBuffer& buffer, std::size_t most = 4096)
{
    std::vector<EventWord> words(most);
    // ReadWords returns how many words it has filled, so the rest is cut off.
    words.resize(buffer.ReadWords(words));
    return words;
}

TEST(ReadBuffer, WordsAreLittleEndianAndAnOddByteWaitsForItsPartner)
{
    CMCAReadBuffer buffer;
    EXPECT_THAT(Take(buffer), IsEmpty());
    buffer.Append(Bytes{0x34, 0x12, 0x78});
    EXPECT_THAT(Take(buffer), ElementsAre(0x1234));
    EXPECT_THAT(Take(buffer), IsEmpty());
    buffer.Append(Bytes{0x56});
    EXPECT_THAT(Take(buffer), ElementsAre(0x5678));
}

struct Reader : testing::Test
{
    Reader() { reader.m_strDevicePath = driver.pathOf(0); }

    CScriptedDriver driver;
    CTestClock clock;
    // The reader is declared last and so destroyed first, while the driver and clock it uses still
    // exist.
    CMCAReader reader{driver, clock};
};

TEST_F(Reader, EveryWordArrivesOnceAndInOrderWhileAnotherThreadTakesThem)
{
    std::vector<EventWord> sent(50000);
    // The values run from 0 to 49999 without wrapping round in a word, so a lost, repeated or
    // swapped one shows up.
    std::iota(sent.begin(), sent.end(), EventWord{0});
    driver.Send(sent);

    reader.Start();
    std::vector<EventWord> taken;
    ASSERT_TRUE(WaitUntil([&] {
        // Taking 777 words at a time does not line up with the reads, so the takes also end in the
        // middle of a block.
        std::ranges::copy(Take(reader.m_buffer, 777), std::back_inserter(taken));
        return taken.size() >= sent.size();
    }));
    reader.Stop();

    EXPECT_EQ(taken, sent);
    EXPECT_FALSE(reader.HasFailed());
    EXPECT_EQ(reader.m_stati.m_nBytes, 100000);
    // The 100000 bytes hold 48 full reads of 2048, and the remaining 1696 bytes are too few for
    // another.
    EXPECT_EQ(reader.m_stati.m_lengthHistogram[2048], 48U);
}

TEST_F(Reader, FailureKeepsWhatWasReadAndTheNextRunStartsClean)
{
    driver.Send({1, 2, 3});
    reader.Start();
    ASSERT_TRUE(WaitUntil([&] { return driver.IsDrained(); }));
    driver.failDataRequests = true;
    ASSERT_TRUE(WaitUntil([&] { return reader.HasFailed(); }));
    reader.Stop();
    // One word is left behind on purpose. The next run must drop it, so only 4 is found at the
    // end.
    EXPECT_THAT(Take(reader.m_buffer, 2), ElementsAre(1, 2));

    driver.failDataRequests = false;
    driver.Send({4});
    reader.Start();
    ASSERT_TRUE(WaitUntil([&] { return driver.IsDrained(); }));
    reader.Stop();
    EXPECT_FALSE(reader.HasFailed());
    EXPECT_THAT(Take(reader.m_buffer), ElementsAre(4));
}

TEST_F(Reader, DeviceThatCannotBeOpenedIsAFailure)
{
    reader.m_strDevicePath.clear();
    reader.Start();
    // There is no wait here: Start itself must have recorded the failure by the time it returns.
    EXPECT_TRUE(reader.HasFailed());
}

// Holds every request until it is cancelled, as a driver may while the analyser is silent.
struct CBlockingDriver final : CDeviceDriver
{
    struct CPort final : CDevicePort
    {
        // The flag belongs to the driver, which must therefore outlive its ports.
        explicit CPort(std::atomic<bool>& flag) : blocked(flag) {}

        std::optional<std::size_t> control(std::uint32_t, std::span<const std::uint8_t>,
                                           std::span<std::uint8_t>) override
        {
            blocked = true;
            EXPECT_TRUE(WaitUntil([this] { return !blocked; }));
            return std::nullopt;
        }
        void cancel() override { blocked = false; }

        std::atomic<bool>& blocked;
    };

    std::string pathOf(int) const override { return {}; }
    std::unique_ptr<CDevicePort> open(const std::string&) override { return std::make_unique<CPort>(blocked); }

    std::atomic<bool> blocked = false;
};

TEST_F(Reader, StopCancelsARequestThatNeverReturnsAndThatIsNoFailure)
{
    CBlockingDriver blocking;
    CMCAReader stuck(blocking, clock);
    stuck.Start();
    // Stop is called only once the request is really being held, or the test could pass without
    // cancelling anything.
    ASSERT_TRUE(WaitUntil([&] { return blocking.blocked.load(); }));
    stuck.Stop();
    EXPECT_FALSE(stuck.HasFailed());
}

} // namespace
} // namespace mca
