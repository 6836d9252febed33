/*
 * Keeps the recent files in the profile as numbered entries, "File1" being the newest. Each change
 * reads the list, alters it and writes back all the entries.
 */
#include "app/RecentFileList.h"

#include "platform/Text.h"

namespace mca {
namespace {

constexpr const char* kSection = "Recent File List";

std::string KeyOf(int index)
{
    return Format("File%d", index + 1);
}

} // namespace

std::vector<Path> CRecentFileList::Read() const
{
    std::vector<Path> files;
    for (int i = 0; i < kCapacity; ++i) {
        // Empty or absent entries are skipped, so a gap does not end the list.
        const std::string file = m_profile.ReadString({kSection, KeyOf(i).c_str()}).value_or("");
        if (!file.empty())
            files.emplace_back(file);
    }
    return files;
}

void CRecentFileList::Add(const Path& path)
{
    // Reading and writing share one exclusive section, as a change made between them would be
    // lost.
    m_profile.Exclusively([&] {
        std::vector<Path> files = ReadWithout(path);
        files.insert(files.begin(), path);
        Write(std::move(files));
    });
}

void CRecentFileList::Remove(const Path& path)
{
    m_profile.Exclusively([&] { Write(ReadWithout(path)); });
}

std::vector<Path> CRecentFileList::ReadWithout(const Path& path) const
{
    std::vector<Path> files = Read();
    // Comparing the paths also finds an entry whose file is gone.
    std::erase_if(files, [&](const Path& file) { return file == path || IsSameFile(file, path); });
    return files;
}

void CRecentFileList::Write(std::vector<Path> files)
{
    // Drops the oldest entry of an overfull list, or pads a short one with empty paths that
    // overwrite stale entries.
    files.resize(kCapacity);
    for (int i = 0; i < kCapacity; ++i)
        m_profile.WriteString({kSection, KeyOf(i).c_str()}, files[i].string());
}

} // namespace mca
