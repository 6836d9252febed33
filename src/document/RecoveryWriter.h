#pragma once

#include "document/formats/DocumentArchive.h"
#include "platform/Files.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The recovery files of a Multi-cycle PHA series. Each stored cycle is written at once to a cycle file of its own,
// whose size does not grow with the series. The whole series is written as a document archive now and then, on a
// thread of its own, from those cycle files; opening the archive takes up the cycle files that are newer than it.

namespace mca {

Path CycleFilePath(const Path& folder, const std::string& series, int index);
Path RecoveryArchivePath(const Path& folder, const std::string& series);
// The series whose recovery archive the file is, if it is one; empty for the one name that all series once shared.
std::optional<std::string> SeriesOfRecoveryArchive(const Path& path);

// The cycle index in the name of a cycle file of the series, if it is one.
std::optional<int> CycleIndexOfFile(const Path& path, const std::string& series);

// A document archive of the series in the frame, with the cycles of the given indices whose cycle files are there.
// A cycle cleared from the series leaves a gap among the indices of those that follow.
struct CRecoveryJob
{
    CArchiveFrame frame;
    Path folder;
    std::string series;
    std::vector<int> cycles;
};

class CRecoveryWriter
{
public:
    CRecoveryWriter();
    ~CRecoveryWriter();
    CRecoveryWriter(const CRecoveryWriter&) = delete;
    CRecoveryWriter& operator=(const CRecoveryWriter&) = delete;

    // Replaces the job that waits, if one does.
    void Submit(CRecoveryJob job);
    // Neither writes nor has a job waiting.
    bool IsIdle() const;
    // Drops the job that waits and breaks off the one under way, whose archive keeps its previous bytes. Returns
    // when nothing is written any more.
    void Cancel();
    // Why the last job failed, once.
    std::optional<std::string> TakeFailure();

private:
    void Run(const std::stop_token& stop);
    void Write(const CRecoveryJob& job) const;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::optional<CRecoveryJob> m_waiting;
    bool m_bWriting = false;
    std::atomic<bool> m_bCancelled = false;
    std::optional<std::string> m_failure;
    std::jthread m_thread; // last, so that it ends before the rest goes
};

} // namespace mca
