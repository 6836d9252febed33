#pragma once

#include "document/Measurement.h"

#include <string>
#include <string_view>

// ".mcd": a whole measurement.

namespace mca {

bool IsDocumentArchive(std::string_view bytes);

// The measurement must outlive the result, and is read when that is.
ByteSource WriteDocumentArchive(CMeasurement& measurement);

// The archive without its stored cycles: what comes before their number, and what follows their records. A writer
// that has the records elsewhere puts the three together.
struct CArchiveFrame
{
    std::string head;
    std::string tail;
};
CArchiveFrame WriteArchiveFrame(CMeasurement& measurement);

// Reads into a measurement without stored cycles, which keeps its values for all that an older file lacks. Returns
// the version of the parameter record, 0 without one. Throws CFormatError, and leaves the measurement half read.
std::uint32_t ReadDocumentArchive(std::string_view bytes, CMeasurement& measurement);

} // namespace mca
