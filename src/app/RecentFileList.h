#pragma once

#include "platform/Files.h"
#include "platform/Profile.h"

#include <vector>

namespace mca {

// The files last opened or saved, the latest first. The list lives in the profile, so instances add to the same one.
class CRecentFileList
{
public:
    static constexpr int kCapacity = 8;

    explicit CRecentFileList(CProfile& profile) : m_profile(profile) {}

    std::vector<Path> Read() const;
    void Add(const Path& path);
    void Remove(const Path& path);

private:
    std::vector<Path> ReadWithout(const Path& path) const;
    void Write(std::vector<Path> files);

    CProfile& m_profile;
};

} // namespace mca
