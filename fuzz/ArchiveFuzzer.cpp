#include "Exercise.h"
#include "document/formats/CycleFile.h"
#include "document/formats/DocumentArchive.h"

namespace mca {
namespace {

// A file is nearly all counts, where a mutation finds little. So in an input this stands for the last 8184 counts of
// a spectrum, which keeps the seeds at a few hundred bytes.
constexpr std::string_view kZeros = "<zeros>";
constexpr std::size_t kZeroBytes = 8184 * sizeof(int);

std::string Expand(std::string_view input)
{
    std::string bytes;
    for (auto at = input.find(kZeros); at != input.npos; at = input.find(kZeros)) {
        bytes.append(input.substr(0, at)).append(kZeroBytes, '\0');
        input.remove_prefix(at + kZeros.size());
    }
    return bytes.append(input);
}

} // namespace

void Fuzz(std::string_view input)
{
    const std::string bytes = Expand(input);
    CMeasurement measurement;
    if (IsDocumentArchive(bytes)) {
        ReadDocumentArchive(bytes, measurement);
        measurement.SettleDisplayedCycle();
    } else {
        const CCycleFile file = ReadCycleFile(bytes);
        measurement.m_spectrum.SetChannels(file.channels);
        measurement.m_spectrum.SetCounts(file.item.m_counts);
        measurement.m_items.push_back(file.item);
    }
    Exercise(measurement);
}

} // namespace mca
