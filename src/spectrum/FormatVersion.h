#pragma once

#include "platform/Archive.h"

#include <cstdint>

namespace mca {

// The versions of the stored formats, each named for what it brought.
enum FormatVersion : std::uint32_t {
    kVersionUnitText = 0x10002,
    kVersionSettings = 0x10003,
    kVersionCountPreset = 0x10004,
    kVersionMultiModes = 0x10005,
    kVersionRunStatus = 0x10006,
    kVersionScalerFactors = 0x10007,
    kVersionHardwareSetup = 0x10008,
    kVersionDeadTimeRatio = 0x10008,
    kVersionCycleCounts = 0x10009,
    kVersionSumView = 0x10009,
    kVersionTimeUnit = 0x10010,
    kVersionPartialCycle = 0x10012,
    kCurrentVersion = 0x10012,
};

// Every record begins with this word. Gives the version whose layout follows. Nothing behind a record that is too
// new can be found, so that fails the whole load.
inline std::uint32_t SerializeVersion(CArchive& ar)
{
    std::uint32_t version = kCurrentVersion;
    ar.Unsigned(version);
    if (version > kCurrentVersion)
        throw CFormatError("Invalid spectrum file version!");
    return version;
}

} // namespace mca
