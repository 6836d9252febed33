#pragma once

#include "platform/ByteSink.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mca {

using Path = std::filesystem::path;

// A file that cannot be read or written. The text names the file and the reason, and is meant for the user.
class CFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a regular file. Throws CFileError.
std::string ReadWholeFile(const Path& path);

// Writes a file beside the target, syncs it and renames it, so that whatever happens the path holds either all the
// old bytes or all the new ones. Throws CFileError and then leaves nothing behind.
void WriteFileAtomically(const Path& path, const ByteSource& source);
void WriteFileAtomically(const Path& path, std::string_view bytes);

// Creates an empty file and gives true, or gives false when something of that name is there already. Throws CFileError.
bool CreateNewFile(const Path& path);

bool IsWritableFile(const Path& path);
bool IsSameFile(const Path& a, const Path& b);
void RemoveFileQuietly(const Path& path);

} // namespace mca
