/*
 * Writes, replaces and reads files in a temporary folder, some under a size limit and some while
 * another thread replaces them. A reader must find either the old or the new content whole, and a
 * failed write must leave the old one.
 */
#include "platform/Files.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace mca {
namespace {

namespace fs = std::filesystem;

TEST(Files, FailedWriteKeepsThePreviousFileAndLeavesNoOther)
{
    const CTempFolder folder;
    WriteFileAtomically(folder / "a", "old");
    {
        // Ten bytes are too few for the new content, so the write breaks off partway.
        const CFileSizeLimit fullDisk(10);
        EXPECT_THROW(WriteFileAtomically(folder / "a", std::string(100, 'x')), CFileError);
    }
    EXPECT_EQ(ReadWholeFile(folder / "a"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.GetPath()), {}), 1);
}

// A reader of the recovery archive meets its writer, which renames a new archive into place as it likes.
TEST(Files, FileReplacedWhileItIsReadIsReadWholeAsTheOneOrTheOther)
{
    const CTempFolder folder;
    const std::string small(10, 'a');
    const std::string large(100000, 'b');
    WriteFileAtomically(folder / "a", small);
    std::atomic<int> replaced = 0;
    // Declared after the folder and the strings, so its destructor stops and joins the writer
    // before they are destroyed.
    std::jthread writer([&](const std::stop_token& stop) {
        for (int i = 0; !stop.stop_requested(); ++i, ++replaced)
            WriteFileAtomically(folder / "a", i % 2 == 0 ? large : small);
    });
    int mixed = 0;
    // Counts replacements, not reads, so that the reads overlap with many renames.
    while (replaced < 200) {
        const std::string bytes = ReadWholeFile(folder / "a");
        mixed += bytes != small && bytes != large;
    }
    EXPECT_EQ(mixed, 0);
}

TEST(Files, ReplacingKeepsLinksAndPermissions)
{
    const CTempFolder folder;
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    WriteFileAtomically(folder / "a", "old");
    fs::permissions(folder / "a", ownerOnly);
    fs::create_symlink("a", folder / "link");

    // Writing through the link must replace its target, not the link itself.
    WriteFileAtomically(folder / "link", "new");

    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(ReadWholeFile(folder / "a"), "new");
    EXPECT_EQ(fs::status(folder / "a").permissions(), ownerOnly);
}

TEST(Files, OnlyRegularFilesAreReadOrReplaced)
{
    const CTempFolder folder;
    // Opening a pipe with nobody at its other end could block, so it has to be refused without
    // waiting.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const Path& path : {folder / "pipe", folder.GetPath(), folder / "missing/a"}) {
        EXPECT_THROW(ReadWholeFile(path), CFileError) << path;
        EXPECT_THROW(WriteFileAtomically(path, "x"), CFileError) << path;
    }
}

} // namespace
} // namespace mca
