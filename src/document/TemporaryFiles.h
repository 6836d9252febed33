#pragma once

#include "platform/Files.h"

#include <set>

namespace mca {

// The recovery files that this instance has written during a Multi-cycle PHA run. It removes no others: the folder
// may hold what another instance, or one that crashed, has left there.
class CTemporaryFiles
{
public:
    // Throws CFileError.
    void Write(const Path& path, const ByteSource& contents);
    // Creates the file empty, for this instance to write later, unless something of that name is there already.
    // Throws CFileError.
    bool Claim(const Path& path);
    // The user has taken the file for their own, so it is no longer ours to remove.
    void Release(const Path& path);
    void Remove(const Path& path);
    bool Holds(const Path& path) const { return m_written.contains(path); }
    void RemoveAll();

private:
    std::set<Path> m_written;
};

} // namespace mca
