/*
 * Checks CSettingsProfile against the real settings file, whose path is taken from QSettings. The
 * tests read that file directly, write to it as another program would, or use several profiles at
 * once, to show that the disk and not a cached value decides.
 */
#include "desktop/SettingsProfile.h"

#include "desktop/QtConversions.h"

#include <gmock/gmock.h>

#include <thread>

namespace mca {
namespace {

using testing::HasSubstr;

constexpr CProfileKey kKey{"Window Placement", "WindowPos", 7};

struct SettingsProfile : testing::Test
{
    const Path file = ToPath(QSettings("KORVEL Applications", "MCA").fileName());
    CSettingsProfile profile;

    // All tests use the same file, so a value left behind would reach the next one.
    ~SettingsProfile() override { QSettings("KORVEL Applications", "MCA").clear(); }

    void WriteAsAnotherProcess(const std::string& value)
    {
        std::filesystem::create_directories(file.parent_path());
        // Goes past QSettings, whose format writes the space in the group name as %20.
        WriteFileAtomically(file, "[Window%20Placement]\nWindowPos=" + value + "\n");
    }
};

TEST_F(SettingsProfile, AValueIsOnDiskWhenItsWriteReturns)
{
    EXPECT_EQ(profile.ReadString(kKey), std::nullopt);
    profile.WriteInt(kKey, -12);
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("[Window%20Placement]\nWindowPos=-12\n"));
}

TEST_F(SettingsProfile, AnyTextComesBackAndReadsAsTheDefaultNumber)
{
    // These texts mean something to QSettings: a comma separates a list and a leading @ marks a
    // stored type. A fresh profile has to return them unchanged.
    for (const char* text : {"", "0,1,-1", "@Size(1 2)", "/data/5 µs; \"a\\b\".mcd"}) {
        profile.WriteString(kKey, text);
        EXPECT_EQ(CSettingsProfile().ReadString(kKey), text);
        EXPECT_EQ(profile.ReadInt(kKey), 7);
    }
}

TEST_F(SettingsProfile, AnotherProcessIsSeenAndOverwritten)
{
    profile.WriteInt(kKey, 1);
    WriteAsAnotherProcess("20,30");
    profile.Exclusively([&] { EXPECT_EQ(profile.ReadString(kKey), "20,30"); });

    profile.WriteInt(kKey, 1);
    WriteAsAnotherProcess("400");
    // The profile last wrote 1 itself, but the file now says 400, so an equal value must not be
    // skipped as already stored.
    profile.WriteInt(kKey, 1);
    EXPECT_THAT(ReadWholeFile(file), HasSubstr("WindowPos=1\n"));
}

TEST_F(SettingsProfile, ExclusiveWorkDoesNotOverlap)
{
    const auto count = [] {
        CSettingsProfile own;
        for (int i = 0; i < 5; ++i)
            own.Exclusively([&] { own.WriteInt(kKey, own.ReadInt(kKey) + 1); });
    };
    {
        // Each thread adds 1 five times through its own profile. The threads are joined at the end
        // of the block, and a lost update would give less than 7 + 10 = 17.
        const std::jthread first(count), second(count);
    }
    EXPECT_EQ(profile.ReadInt(kKey), kKey.fallback + 10);
}

} // namespace
} // namespace mca
