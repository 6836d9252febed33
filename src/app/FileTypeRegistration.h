#pragma once

#include "platform/Files.h"

namespace mca {

// Makes the user's desktop open and print ".mcd" files with the program: a desktop entry, a MIME package and an icon
// in the data folder. Files that are up to date are left alone. Throws CFileError.
void RegisterFileType(const Path& dataFolder, const Path& program);
void UnregisterFileType(const Path& dataFolder);

} // namespace mca
