/*
 * Names the recovery files of a series, recognises them by name, and rebuilds the series archive
 * on a background thread. Submit leaves a job in a one-place slot; Run takes it out, writes with
 * the mutex released, and notes a failure for TakeFailure. The mutex guards the slot, the writing
 * flag and the failure text, while the cancel flag is atomic because Write reads it without the
 * lock. Write joins the frame's head, the cycle count, the records cut from the cycle files and
 * the frame's tail into one archive.
 */
#include "document/RecoveryWriter.h"

#include "document/formats/CycleFile.h"
#include "platform/Text.h"

#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace mca {
namespace {

constexpr std::string_view kArchiveSuffix = "_tmpmcpha.mcd";
// The name that the whole series had before each series named its own.
constexpr std::string_view kOldArchiveName = "tmpmcpha.mcd";

// Thrown to unwind out of the archive write; it is not a std::exception, so Run can tell it from a
// failure and records none.
struct CCancelled
{
};

} // namespace

Path CycleFilePath(const Path& folder, const std::string& series, int index)
{
    return folder / Format("%s_%05d.SPE", series.c_str(), index);
}

Path RecoveryArchivePath(const Path& folder, const std::string& series)
{
    return folder / (series + std::string(kArchiveSuffix));
}

std::optional<std::string> SeriesOfRecoveryArchive(const Path& path)
{
    const std::string name = path.filename().string();
    if (name == kOldArchiveName)
        return "";
    if (name.size() > kArchiveSuffix.size() && name.ends_with(kArchiveSuffix))
        return name.substr(0, name.size() - kArchiveSuffix.size());
    return std::nullopt;
}

std::optional<int> CycleIndexOfFile(const Path& path, const std::string& series)
{
    const std::string name = path.filename().string();
    const std::string prefix = series + "_";
    constexpr std::string_view suffix = ".SPE";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // For the series "run", "run_00012.SPE" gives 12. Names are padded to five digits, so fewer
    // are refused, and the test of the first character refuses a minus sign, which from_chars
    // would accept.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.size() < 5 ||
        !std::isdigit(static_cast<unsigned char>(digits[0])))
        return std::nullopt;
    return index;
}

CRecoveryWriter::CRecoveryWriter() = default;

CRecoveryWriter::~CRecoveryWriter()
{
    Cancel();
}

// The thread begins with the first job, so that a document without a series has none.
void CRecoveryWriter::Submit(CRecoveryJob job)
{
    const std::scoped_lock lock(m_mutex);
    m_waiting = std::move(job);
    m_changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

bool CRecoveryWriter::IsIdle() const
{
    const std::scoped_lock lock(m_mutex);
    return !m_bWriting && !m_waiting;
}

void CRecoveryWriter::Cancel()
{
    std::unique_lock lock(m_mutex);
    // The waiting job goes first, or the thread would take it up as soon as the current one ends.
    m_waiting.reset();
    m_bCancelled = true;
    m_changed.wait(lock, [this] { return !m_bWriting; });
    m_bCancelled = false;
}

std::optional<std::string> CRecoveryWriter::TakeFailure()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_failure, std::nullopt);
}

void CRecoveryWriter::Run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // After a stop request the wait returns whether a job is still waiting, so the loop ends only
    // with the slot empty; the destructor's Cancel empties it before the thread is joined.
    while (m_changed.wait(lock, stop, [this] { return m_waiting.has_value(); })) {
        const CRecoveryJob job = *std::exchange(m_waiting, std::nullopt);
        m_bWriting = true;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            Write(job);
        } catch (const CCancelled&) {
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        m_bWriting = false;
        if (failure)
            m_failure = failure;
        m_changed.notify_all();
    }
}

void CRecoveryWriter::Write(const CRecoveryJob& job) const
{
    // A cycle whose file could not be written is left out; the files that are there are whole, since each was
    // renamed into place once it was complete.
    std::vector<Path> files;
    for (const int index : job.cycles) {
        std::error_code missing;
        Path file = CycleFilePath(job.folder, job.series, index);
        // On an error file_size returns the largest value of its type, which is not the expected
        // size, so a missing file is passed over.
        if (std::filesystem::file_size(file, missing) == kCycleFileSize)
            files.push_back(std::move(file));
    }

    const Path archive = RecoveryArchivePath(job.folder, job.series);
    WriteFileAtomically(archive, [&](const ByteSink& sink) {
        sink(job.frame.head);
        // The count comes before the records in the archive, so the files have to be chosen before
        // writing starts.
        int count = static_cast<int>(files.size());
        CArchive::ForStoring(sink).Int(count);
        for (const Path& file : files) {
            if (m_bCancelled)
                throw CCancelled();
            const std::string bytes = ReadWholeFile(file);
            try {
                sink(CycleRecordOf(bytes));
            } catch (const CFormatError&) {
                throw CFileError(Format("Cannot read %s: %s", file.string().c_str(), "Unexpected file format."));
            }
        }
        sink(job.frame.tail);
    });
}

} // namespace mca
