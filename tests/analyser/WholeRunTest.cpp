// The document against the real mca-analyser, on the system's clock. What the analyser sent is known because its
// words can be made again from the seed.

#include "AnalyserProcess.h"
#include "ReadWords.h"
#include "analyser/SoftwareAnalyser.h"
#include "document/CommandIds.h"
#include "document/MCADoc.h"
#include "document/RecoveryWriter.h"
#include "document/formats/CycleFile.h"
#include "platform/SocketDriver.h"
#include "support/FakeFrame.h"
#include "support/TestServices.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <ranges>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace mca {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With the default peaking time, about half the time is dead at this rate.
constexpr int kRate = 30000;

// One running program.
struct CInstance
{
    // Picks the first free port, so the order in which instances are set up decides which analyser
    // each one gets. Tests with two instances rely on this when they match documents with seeds.
    CInstance(CProfile& profile, CDeviceDriver& driver)
        : doc({profile, prompts, clipboard, SystemClock(), driver, folder.GetPath()},
              [](CPortSelection& ports) { ports.Select(ports.UpdateFreePorts().at(0)); })
    {
        doc.SetFrame(frame);
        EXPECT_TRUE(doc.OnNewDocument());
    }

    void Start(const CHWControlParams& params)
    {
        // The settings go in through the fake control bar and the run starts by the menu command,
        // the way a user would do it.
        frame.bar.CopyAcquisitionFields(params);
        doc.Commands().Execute(ID_MEASUREMENT_START);
        ASSERT_TRUE(doc.IsAcquiring());
    }

    template <typename Condition>
    void UpdateUntil(Condition condition)
    {
        // No timer runs in these tests, so each poll has to update the document itself before it
        // looks at the condition.
        ASSERT_TRUE(WaitUntil([&] {
            doc.UpdateAcquisition();
            return condition();
        }));
    }

    void UpdateUntilTheEnd()
    {
        UpdateUntil([this] { return !doc.IsAcquiring(); });
    }

    // As when the user interface is held up for a whole series.
    void UpdateOnlyAtTheEnd()
    {
        // The stop is awaited without a single update. All words of the run therefore have to be
        // held until the updates that follow, which must still sort them into the right cycles.
        ASSERT_TRUE(WaitUntil([this] { return doc.m_bStopped.IsSet(); }));
        UpdateUntilTheEnd();
    }

    CScriptedPrompts prompts;
    CMemoryClipboard clipboard;
    CTempFolder folder;
    CFakeFrame frame;
    // Declared last, so that it is destroyed before the prompts, clipboard, folder and frame it
    // works with.
    CMCADoc doc;
};

// What an analyser with this seed sends in the first milliseconds of the document's run.
Words WordsSent(const CMCADoc& doc, std::uint32_t seed, std::int64_t realMs)
{
    // The twin gets the same rate, seed and setup and so produces the same words. This holds for
    // the first run of an analyser only, since later runs draw other events from the same seed.
    CTestClock clock;
    CSoftwareAnalyser twin(clock, kRate, seed);
    twin.control(kControlCommand, SetupBlock(doc.m_params, kMaxChannels), {});
    // The twin is limited by real time even if the document ran on live time. Callers pass the
    // real time that the run took, and the twin then closes with marks at the same millisecond.
    twin.control(kControlCommand, PresetBlock(realMs, TimeMode::Real), {});
    clock.Advance(realMs);
    return ReadWords(twin);
}

// Cuts a run into periods, each up to and with the pair of marks that ends it.
std::vector<CCycleData> PeriodsOf(const Words& words, std::int64_t periodMs = kMaxInt)
{
    std::vector<CCycleData> periods;
    // Marks carry running counters that wrap, so times are summed from the differences between
    // neighbouring marks. The last marks are kept across periods, because the counters go on when
    // a new period begins.
    int realMark = 0;
    int deadMark = 0;
    bool periodOver = true;
    for (const EventWord word : words) {
        // A period is opened by the first word that belongs to it, not by the end of the one
        // before. The last marks of a run thus leave no empty period behind, and a run without
        // words gives no period at all.
        if (std::exchange(periodOver, false))
            periods.push_back({std::vector<int>(kMaxChannels)});
        CCycleData& period = periods.back();
        if (word & kDeadTimeMarkBit) {
            period.deadMs += MillisecondsBetween(std::exchange(deadMark, word), word);
            // Decided here because the dead time mark is the second of its pair: with periods of
            // 100 ms, the real time mark at 100 and the dead time mark after it both still belong
            // to the period they end.
            periodOver = period.realMs >= periodMs;
        } else if (word & kRealTimeMarkBit) {
            period.realMs += MillisecondsBetween(std::exchange(realMark, word), word);
        } else if (word < kOutOfRangeBit) {
            // Words that are out of range have no channel and are left out; ExpectStatusOf counts
            // them separately.
            ++period.counts[word];
        }
    }
    return periods;
}

void ExpectStatusOf(const Words& words, const CMeasInfo& status)
{
    // at(0) throws if there are no words, so an empty run cannot pass as a match.
    const CCycleData run = PeriodsOf(words).at(0);
    const std::int64_t outOfRange = std::ranges::count(words, kOutOfRangeBit);
    EXPECT_EQ(status.m_nRealTicks, run.realMs);
    EXPECT_EQ(status.m_nLiveTicks, run.LiveMs());
    EXPECT_EQ(status.m_nOutOfRange, outOfRange);
    // The sum starts from the out-of-range events, which the document includes in its total. As
    // that start value has 64 bits, the whole sum is formed in 64 bits.
    EXPECT_EQ(status.m_nAcquisitions, std::accumulate(run.counts.begin(), run.counts.end(), outOfRange));
}

void ExpectSpectrumOf(const Words& words, const CMCADoc& doc)
{
    ExpectStatusOf(words, doc.m_measInfo);
    EXPECT_EQ(doc.m_spectrum.GetCounts(), PeriodsOf(words).at(0).counts);
}

void ExpectCyclesOf(const Words& words, const CMCADoc& doc)
{
    ExpectStatusOf(words, doc.m_measInfo);
    const std::vector<CCycleData> cycles = PeriodsOf(words, doc.m_params.CyclePresetMs());
    // A run that is stopped just as a cycle ends keeps an empty one as well.
    ASSERT_GE(doc.m_items.size(), cycles.size());
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        EXPECT_EQ(doc.m_items[i].m_counts, cycles[i].counts) << "cycle " << i;
        EXPECT_EQ(doc.m_items[i].m_nRealTime, cycles[i].realMs) << "cycle " << i;
        EXPECT_EQ(doc.m_items[i].m_nLiveTime, cycles[i].LiveMs()) << "cycle " << i;
    }
}

void ExpectScalerBinsOf(const Words& words, const CMCADoc& doc)
{
    ExpectStatusOf(words, doc.m_measInfo);
    const std::vector<CCycleData> dwells = PeriodsOf(words, doc.m_params.CyclePresetMs());
    // Unlike cycles, bins must match in number exactly.
    ASSERT_EQ(doc.m_scaler.m_nScalerBins, std::ssize(dwells));
    for (std::size_t i = 0; i < dwells.size(); ++i) {
        const CCycleData& dwell = dwells[i];
        // A bin holds the events that have a channel; those out of range show up in the status
        // alone.
        EXPECT_EQ(doc.m_scaler.m_scalerCounts[i], std::reduce(dwell.counts.begin(), dwell.counts.end())) << "bin " << i;
        // The factor is real time over live time: a dwell of 100 ms that was live for 50 gets 2.
        EXPECT_DOUBLE_EQ(doc.m_scaler.m_scalerFactors[i], double(dwell.realMs) / double(dwell.LiveMs())) << "bin " << i;
    }
}

CHWControlParams Series(AcquisitionMode mode, int cycles, int time, TimeUnit unit = TimeUnit::Milliseconds)
{
    return {.m_nMultiMode = true,
            .m_nScalerMode = mode == AcquisitionMode::Scaler,
            .m_nCycles = cycles,
            .m_nMeasTime = time,
            .m_nMeasTimeUnit = unit};
}

// Another program: in a process of its own, it runs a long series in the folder at the pace of the view's timer, until
// it is killed.
[[noreturn]] void RunSeriesUntilKilled(const Path& devices, const Path& folder, int port, int cycleMs)
{
    // The kernel kills this process when its parent dies, so a test that breaks off does not leave
    // an endless series running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    CSocketDriver driver{devices, std::chrono::seconds(60)};
    CMemoryProfile profile;
    CScriptedPrompts prompts;
    CMemoryClipboard clipboard;
    CFakeFrame frame;
    // The port is given, not searched for: two of these programs start at the same time, and
    // whichever came first would otherwise take port 0.
    CMCADoc doc({profile, prompts, clipboard, SystemClock(), driver, folder},
                [port](CPortSelection& ports) { ports.Select(port); });
    doc.SetFrame(frame);
    doc.OnNewDocument();
    frame.bar.CopyAcquisitionFields(Series(AcquisitionMode::MultiCyclePha, 100000, cycleMs));
    doc.Commands().Execute(ID_MEASUREMENT_START);
    for (;;) {
        // With cycles of 20 ms, about ten of them end between two updates.
        SystemClock().Sleep(200);
        doc.UpdateAcquisition();
    }
}

// Sorts one look at the folder by file name into unfinished files, recovery archives and cycle
// files. It is taken repeatedly while other processes write there, and once more after they are
// dead.
struct CFolderContents
{
    explicit CFolderContents(const Path& folder)
    {
        // The folder may not exist yet. With an error code the iterator then starts at its end
        // instead of throwing, and the contents stay empty.
        std::error_code notYet;
        for (const auto& entry : std::filesystem::directory_iterator(folder, notYet)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".tmp"))
                largestUnfinished = std::max<std::uintmax_t>(largestUnfinished, entry.file_size(notYet));
            else if (SeriesOfRecoveryArchive(name))
                archives.push_back(entry.path());
            else if (name.ends_with(".SPE"))
                ++cycleFiles[name.substr(0, name.rfind('_'))];
        }
    }

    std::vector<Path> archives;
    std::map<std::string, int> cycleFiles; // by series
    std::uintmax_t largestUnfinished = 0;  // a file still being written
};

struct WholeRun : testing::Test
{
    CAnalyserProcess StartAnalyser(const char* seed) const
    {
        // The text of the rate is a temporary that lives until the return statement is done, so
        // the process must be launched within the constructor.
        return {devices.GetPath(), {"--rate", std::to_string(kRate).c_str(), "--seed", seed}};
    }

    CTempFolder devices;
    CSocketDriver driver{devices.GetPath(), std::chrono::seconds(60)};
    CMemoryProfile profile;
    // Started first in a folder of its own, it gets port 0; an analyser that a test adds gets port
    // 1.
    CAnalyserProcess analyser = StartAnalyser("1");
};

TEST_F(WholeRun, LiveTimePresetEndsOnTheMillisecondWithEveryEventInItsBin)
{
    CInstance mca(profile, driver);
    // 333 is no multiple of ten, so the run has to end between two regular marks.
    mca.Start({.m_nMeasTime = 333, .m_nMeasTimeUnit = TimeUnit::Milliseconds, .m_nTimeMode = TimeMode::Live});
    mca.UpdateUntilTheEnd();

    EXPECT_EQ(mca.frame.status.m_nLiveTicks, 333);
    // How much real time a live time preset takes is known only afterwards, so the twin runs for
    // as long as the document measured. A wrong measurement would show as different words.
    ExpectSpectrumOf(WordsSent(mca.doc, 1, mca.doc.m_measInfo.m_nRealTicks), mca.doc);
    EXPECT_THAT(mca.prompts.messages, IsEmpty());
}

TEST_F(WholeRun, EveryCycleIsStoredWithItsOwnEventsAndTimesHoweverLateTheUpdate)
{
    CInstance mca(profile, driver);
    mca.Start(Series(AcquisitionMode::MultiCyclePha, 5, 100));
    mca.UpdateOnlyAtTheEnd();

    EXPECT_EQ(mca.doc.CountCycles(), 5);
    // Five cycles of 100 ms make the 500 ms of real time.
    ExpectCyclesOf(WordsSent(mca.doc, 1, 500), mca.doc);
}

TEST_F(WholeRun, SeriesThatTheUserStopsKeepsEveryEventUpToTheStop)
{
    CInstance mca(profile, driver);
    mca.Start(Series(AcquisitionMode::MultiCyclePha, 1000, 200));
    // Waits for two whole cycles, so the stop falls at a point of the series that is not known in
    // advance.
    mca.UpdateUntil([&] { return mca.doc.CountCycles() >= 2; });
    mca.doc.Commands().Execute(ID_MEASUREMENT_STOP);

    ExpectCyclesOf(WordsSent(mca.doc, 1, mca.doc.m_measInfo.m_nRealTicks), mca.doc);
}

TEST_F(WholeRun, TwoInstancesFillTheirScalerBinsEachFromItsOwnAnalyser)
{
    const CAnalyserProcess secondAnalyser = StartAnalyser("2");
    CInstance first(profile, driver);
    CInstance second(profile, driver);
    first.Start(Series(AcquisitionMode::Scaler, 6, 100));
    second.Start(Series(AcquisitionMode::Scaler, 2, 1, TimeUnit::Seconds));
    // The second instance gets no update while the first is awaited, so its words have to be
    // collected in the background.
    first.UpdateOnlyAtTheEnd();
    second.UpdateOnlyAtTheEnd();

    ExpectScalerBinsOf(WordsSent(first.doc, 1, 600), first.doc);
    ExpectScalerBinsOf(WordsSent(second.doc, 2, 2000), second.doc);
}

TEST_F(WholeRun, ProgramsKilledInTheMiddleOfAWriteLeaveEachItsOwnSeriesWithEveryStoredCycle)
{
    const CAnalyserProcess secondAnalyser = StartAnalyser("2");
    const CTempFolder folder;
    const Path temporary = folder.GetPath() / "tempspe";
    // The cycle length doubles as a label: an archive with cycles of 20 ms must hold the events of
    // seed 1, one with 30 ms those of seed 2.
    const std::map<int, std::uint32_t> seedByCycleMs = {{20, 1}, {30, 2}}; // port 0 has seed 1, port 1 seed 2
    std::vector<pid_t> programs;
    for (const auto& [cycleMs, seed] : seedByCycleMs) {
        programs.push_back(fork());
        // Runs in the child, where fork returned 0. The function does not return, otherwise the
        // child would go on with this loop and fork programs itself.
        if (programs.back() == 0)
            RunSeriesUntilKilled(devices.GetPath(), folder.GetPath(), static_cast<int>(seed) - 1, cycleMs);
    }

    // Once each series has stored some cycles, as soon as the archive of one is half written.
    ASSERT_TRUE(WaitUntil([&] {
        const CFolderContents contents(temporary);
        // The size is checked first because the minimum of an empty range is undefined. An
        // unfinished file larger than one cycle file can only be an archive.
        return contents.cycleFiles.size() == 2 && std::ranges::min(contents.cycleFiles | std::views::values) >= 64 &&
               contents.largestUnfinished > kCycleFileSize;
    }));
    for (const pid_t program : programs)
        kill(program, SIGKILL);
    // The folder is certain to stay as it is only once both processes have ended, so they are
    // reaped before it is read again.
    for (const pid_t program : programs)
        waitpid(program, nullptr, 0);

    const CFolderContents contents(temporary);
    // One finished archive per series; the half-written file still ends in ".tmp" and does not
    // count.
    ASSERT_EQ(contents.archives.size(), 2);
    for (const Path& archive : contents.archives) {
        CInstance mca(profile, driver);
        ASSERT_TRUE(mca.doc.OpenDocumentFile(archive));
        const int cycles = mca.doc.CountCycles();
        const int cycleMs = mca.doc.m_params.m_nMeasTime;
        // The document must show as many cycles as there are cycle files, including those stored
        // after the archive was last completed.
        EXPECT_EQ(cycles, contents.cycleFiles.at(*SeriesOfRecoveryArchive(archive))) << archive;
        const std::vector<CCycleData> sent =
            PeriodsOf(WordsSent(mca.doc, seedByCycleMs.at(cycleMs), cycles * cycleMs), cycleMs);
        // Guards the indexing below, which takes one sent period for each cycle.
        ASSERT_GE(std::ssize(sent), cycles);
        for (int i = 0; i < cycles; ++i) {
            const CMultiSpectrumItem& item = mca.doc.m_items[i];
            ASSERT_EQ(std::tuple(item.m_nIndex, item.m_nRealTime, item.m_nLiveTime),
                      std::tuple(i, sent[i].realMs, sent[i].LiveMs()))
                << archive;
            ASSERT_EQ(item.m_counts, sent[i].counts) << archive << " cycle " << i;
        }
        EXPECT_THAT(mca.prompts.messages, IsEmpty());
    }
}

TEST_F(WholeRun, AnalyserThatIsKilledEndsTheRunWithOneMessageAndAllThatHadArrived)
{
    CInstance mca(profile, driver);
    mca.Start({.m_nMeasTime = 1000});
    mca.UpdateUntil([&] { return mca.doc.m_measInfo.m_nAcquisitions > 2000; });
    analyser.End(SIGKILL);
    mca.UpdateUntilTheEnd();

    EXPECT_THAT(mca.prompts.messages, ElementsAre("USB communication error!"));
    EXPECT_TRUE(mca.frame.barEnabled);

    // The stream broke off somewhere after the last mark.
    const CMeasInfo& status = mca.doc.m_measInfo;
    EXPECT_GT(status.m_nAcquisitions, 2000);
    // The last mark gives the real time, but events that followed it had arrived too. The next
    // mark is at most 10 ms away, so a twin that runs that much longer has produced all of them.
    Words events = WordsSent(mca.doc, 1, status.m_nRealTicks + 10);
    // The twin's marks go because its closing pair has no counterpart in the broken stream. Events
    // out of range stay, since the document's total includes them.
    std::erase_if(events, [](EventWord word) { return word >= kRealTimeMarkBit; });
    ASSERT_LE(status.m_nAcquisitions, std::ssize(events));
    // Words arrive in order, so the events received are the first ones sent. Without marks,
    // PeriodsOf then puts them all into one period.
    events.resize(status.m_nAcquisitions);
    EXPECT_EQ(mca.doc.m_spectrum.GetCounts(), PeriodsOf(events).at(0).counts);
}

} // namespace
} // namespace mca
