#pragma once

#include <QString>

namespace mca {

inline constexpr const char* kProgramIcon = "mca";

// The drawings in res/icons are built into the program.
inline QString IconPath(const char* name)
{
    return QString(":/icons/%1.svg").arg(name);
}

} // namespace mca
