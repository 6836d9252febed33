#pragma once

#include "platform/Files.h"

#include <cstdlib>

namespace mca {

// A fresh folder, mode 0700, that goes with all its contents.
class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mca-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw CFileError("Cannot create " + pattern);
        m_path = pattern;
    }
    ~CTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const Path& GetPath() const { return m_path; }
    Path operator/(const Path& name) const { return m_path / name; }

private:
    Path m_path;
};

} // namespace mca
