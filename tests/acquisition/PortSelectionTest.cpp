/*
 * Checks how several users of one profile share the device ports by means of time stamps stored
 * under each port's key. A claim is a stamp that its holder renews, and it lapses when it is not
 * renewed for more than thirty seconds. A second CPortSelection on the same profile, clock and
 * driver plays the other program. Its destruction matters too, as that releases a claim.
 */
#include "acquisition/PortSelection.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedDriver.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

using testing::ElementsAre;

struct PortSelection : testing::Test
{
    // The low 16 bits of the base are zero, so a stamp from 0 to 65535 becomes the low 16 bits of
    // the time.
    void SetStampTime(int stamp) { clock.SetWallTime(0x4B8E0000 + stamp); }

    CMemoryProfile profile;
    CTestClock clock;
    CScriptedDriver driver;
    CPortSelection selection{profile, clock, driver};
};

TEST_F(PortSelection, OnlyConsecutivePortsFromZeroCount)
{
    driver.ports = {0, 1, 3};
    EXPECT_EQ(selection.CountDevices(), 2);
    EXPECT_THAT(selection.UpdateFreePorts(), ElementsAre(0, 1));
    driver.ports = {1};
    EXPECT_EQ(selection.CountDevices(), 0);
}

TEST_F(PortSelection, ClaimLapsesAfterThirtySeconds)
{
    // An age of 30 still holds and 31 is free. Across the wrap the results fit a cycle of 65535:
    // 25 - 65530 + 65535 is 30, and 26 gives 31. Zero, negative, too large and unreadable values
    // count as no claim.
    const struct
    {
        int now;
        const char* stored;
        bool free;
    } cases[] = {
        {10, "0", true},      {1000, "1000", false}, {1030, "1000", false},  {1031, "1000", true}, {5, "65530", false},
        {25, "65530", false}, {26, "65530", true},   {1000, "100000", true}, {10, "-5", true},     {1000, "junk", true},
    };
    for (const auto& [now, stored, free] : cases) {
        SetStampTime(now);
        profile.values["ConnectedMCAs/PortID0"] = stored;
        EXPECT_EQ(selection.UpdateFreePorts().size() == 1, free) << stored << " at " << now;
    }
}

TEST_F(PortSelection, ClaimIsWrittenRenewedAndReleased)
{
    driver.ports = {0, 1, 2};
    SetStampTime(1000);
    {
        CPortSelection other(profile, clock, driver);
        ASSERT_TRUE(other.Select(1));
        EXPECT_EQ(other.GetDevicePath(), driver.pathOf(1));
        EXPECT_EQ(profile.values["ConnectedMCAs/PortID1"], "1000");

        clock.Advance(25000);
        other.WritePortStamp();
        // Fifty seconds have passed since the claim was made but only 25 since its renewal, so
        // port 1 is still taken.
        clock.Advance(25000);
        EXPECT_THAT(selection.UpdateFreePorts(), ElementsAre(0, 2));
    }
    EXPECT_EQ(profile.values["ConnectedMCAs/PortID1"], "0");
}

TEST_F(PortSelection, ClaimMadeOrRenewedWhenTheStampWrapsToZeroHolds)
{
    driver.ports = {0, 1};
    SetStampTime(0);
    CPortSelection other(profile, clock, driver);
    ASSERT_TRUE(other.Select(1));
    EXPECT_THAT(selection.UpdateFreePorts(), ElementsAre(0));

    SetStampTime(65535);
    other.WritePortStamp();
    // This second takes the stamp from 65535 to 0, a value that would read as released if it were
    // stored as it is.
    clock.Advance(1000);
    other.WritePortStamp();
    EXPECT_NE(profile.values["ConnectedMCAs/PortID1"], "0");
    clock.Advance(30000);
    EXPECT_THAT(selection.UpdateFreePorts(), ElementsAre(0)) << "thirty seconds after the renewal";
    clock.Advance(1000);
    EXPECT_THAT(selection.UpdateFreePorts(), ElementsAre(0, 1));
}

TEST_F(PortSelection, PortTakenSinceItWasListedIsRefusedAndItsClaimLeftAlone)
{
    {
        CPortSelection slower(profile, clock, driver);
        ASSERT_THAT(slower.UpdateFreePorts(), ElementsAre(0));
        ASSERT_TRUE(selection.Select(0));

        // The list that slower holds is out of date by now, so Select has to look at the claim
        // again.
        EXPECT_FALSE(slower.Select(0));
        EXPECT_EQ(slower.GetDevicePath(), "");
        slower.WritePortStamp();
    }
    // By now slower has tried to renew and has been destroyed, and neither may touch a claim that
    // it never held.
    EXPECT_THAT(profile.values, ElementsAre(testing::Pair("ConnectedMCAs/PortID0", testing::Ne("0"))));
}

} // namespace
} // namespace mca
