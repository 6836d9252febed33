/*
 * Measures saving and opening a document archive of 1000 cycles against writing and reading the
 * same bytes with bare system calls. The fixture builds the measurement, saves it once into a
 * temporary folder and reads the file back, so that the baselines move exactly as many bytes as
 * the archive holds. MeasureRatio runs each pair in turn and reports the ratio beside the limit.
 */
#include "Ratio.h"
#include "document/formats/DocumentArchive.h"
#include "support/TempFolder.h"

#include <memory>
#include <numeric>

#include <fcntl.h>
#include <unistd.h>

namespace mca {
namespace {

constexpr double kLimit = 3.0;

struct CThousandCycles
{
    CThousandCycles()
    {
        std::vector<int> counts(kMaxChannels);
        std::iota(counts.begin(), counts.end(), 0);
        for (int i = 0; i < 1000; ++i)
            measurement.AppendCycle({counts, 1000, 100});
        WriteFileAtomically(path, WriteDocumentArchive(measurement));
        bytes = ReadWholeFile(path);
    }

    CMeasurement measurement;
    std::string bytes;
    CTempFolder folder;
    // Must stay below the folder: members are initialised in the order of their declaration, and
    // this one is built from it.
    Path path = folder / "series.mcd";
};

void SavingAgainstPlainWrite(benchmark::State& state)
{
    CThousandCycles series;
    const auto save = [&] { WriteFileAtomically(series.path, WriteDocumentArchive(series.measurement)); };
    const auto plainWrite = [&] {
        const int file = creat((series.folder / "plain").c_str(), 0600);
        // The flush to the disk belongs to the baseline's time, not just the copy into the page
        // cache.
        if (write(file, series.bytes.data(), series.bytes.size()) != std::ssize(series.bytes) || fsync(file) != 0)
            state.SkipWithError("The plain write failed.");
        close(file);
    };
    MeasureRatio(state, kLimit, save, plainWrite);
}
BENCHMARK(SavingAgainstPlainWrite)->Unit(benchmark::kMillisecond)->Iterations(20);

void OpeningAgainstPlainRead(benchmark::State& state)
{
    const CThousandCycles series;
    const auto load = [&] {
        CMeasurement loaded;
        ReadDocumentArchive(ReadWholeFile(series.path), loaded);
    };
    const auto plainRead = [&] {
        // Left uninitialised, so that the baseline does not pay for zeroing memory that the read
        // overwrites.
        const auto buffer = std::make_unique_for_overwrite<char[]>(series.bytes.size());
        const int file = open(series.path.c_str(), O_RDONLY);
        if (read(file, buffer.get(), series.bytes.size()) != std::ssize(series.bytes))
            state.SkipWithError("The plain read failed.");
        close(file);
    };
    MeasureRatio(state, kLimit, load, plainRead);
}
BENCHMARK(OpeningAgainstPlainRead)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace mca
