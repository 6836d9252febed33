/*
 * Keeps a set of the files that this instance has written or claimed, and deletes just those. A
 * path enters the set after its write or creation has succeeded.
 */
#include "document/TemporaryFiles.h"

#include <utility>

namespace mca {

void CTemporaryFiles::Write(const Path& path, const ByteSource& contents)
{
    WriteFileAtomically(path, contents);
    m_written.insert(path);
}

bool CTemporaryFiles::Claim(const Path& path)
{
    if (!CreateNewFile(path))
        return false;
    m_written.insert(path);
    return true;
}

void CTemporaryFiles::Release(const Path& path)
{
    std::erase_if(m_written, [&path](const Path& written) { return IsSameFile(written, path); });
}

void CTemporaryFiles::Remove(const Path& path)
{
    if (m_written.erase(path) != 0)
        RemoveFileQuietly(path);
}

void CTemporaryFiles::RemoveAll()
{
    // The set is emptied before the first deletion.
    for (const Path& path : std::exchange(m_written, {}))
        RemoveFileQuietly(path);
}

} // namespace mca
