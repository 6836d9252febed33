/*
 * Registers the file type in a temporary data folder and checks the two files that this writes:
 * their text, when they are replaced, and their removal.
 */
#include "app/FileTypeRegistration.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

using testing::HasSubstr;

TEST(FileTypeRegistration, TheProgramsPathIsQuotedForBothActions)
{
    const CTempFolder data;
    RegisterFileType(data.GetPath(), "/my lab/\"$5\" 100%\\`\n/mca");

    // Quoting and string escaping add up: a quote, dollar or backtick gets two backslashes, a
    // backslash becomes four, a percent sign is doubled, and the line break turns into the two
    // characters \n.
    const std::string command = R"(Exec="/my lab/\\"\\$5\\" 100%%\\\\\\`\n/mca")";
    EXPECT_THAT(ReadWholeFile(data / "applications/mca.desktop"),
                AllOf(HasSubstr(command + " %f\n"), HasSubstr(command + " -p %f\n")));
    EXPECT_THAT(ReadWholeFile(data / "mime/packages/mca.xml"), HasSubstr("\"*.mcd\""));
}

TEST(FileTypeRegistration, FilesAreRewrittenOnlyWhenTheyDifferAndAreRemovedOnRequest)
{
    const CTempFolder data;
    const Path entry = data / "applications/mca.desktop";
    RegisterFileType(data.GetPath(), "/opt/mca");
    // The second name holds on to the first file. Had the repeated registration replaced the
    // entry, the two names would no longer mean the same file.
    std::filesystem::create_hard_link(entry, data / "first");

    RegisterFileType(data.GetPath(), "/opt/mca");
    EXPECT_TRUE(IsSameFile(entry, data / "first"));
    RegisterFileType(data.GetPath(), "/usr/bin/mca");
    EXPECT_THAT(ReadWholeFile(entry), HasSubstr("/usr/bin/mca"));

    UnregisterFileType(data.GetPath());
    EXPECT_FALSE(exists(entry) || exists(data / "mime/packages/mca.xml"));
}

} // namespace
} // namespace mca
