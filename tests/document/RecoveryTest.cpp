/*
 * Runs acquisitions through a document fed by a scripted stream, then checks which recovery files
 * lie in the folder and what opening them gives back. Each stored cycle leaves a file of its own,
 * and an archive of the whole series stands beside them. The kills are real: a forked child runs
 * the acquisition or the save and dies, and the parent opens what was left in the folder both use.
 * A second document on the same folder and clock stands in for another running program. Most tests
 * store cycles of 1 and 2 counts, so the expected lists show which cycle survived.
 */
#include "document/DocumentFixture.h"
#include "document/formats/CycleFile.h"
#include "support/Bytes.h"
#include "support/FileSizeLimit.h"

#include <sys/wait.h>

namespace mca {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

class Recovery : public CDocumentFixture
{
protected:
    // The name carries the second in which the series started, 14:05:09 on 2010-03-03 by the test
    // clock, and then the zero-based index of the cycle in five digits.
    static constexpr const char* kFirstCycle = "tempspe/20100303140509_00000.SPE";
    static constexpr const char* kWholeSeries = "tempspe/20100303140509_tmpmcpha.mcd";

    // Leaves one count in channel 0 of the first cycle and two in the second. With `cycles` above
    // 2 the run is still going when this returns, which the tests of a kill or a stop rely on.
    void StoreTwoCyclesOf(int cycles)
    {
        Choose(AcquisitionMode::MultiCyclePha, cycles);
        Start();
        Send(stream.Events(0, 1).Pass(1000, 1).Events(0, 2).Pass(1000));
        TickUntil([&] { return doc.CountCycles() == 2; });
    }

    void AcquireTwoCycles()
    {
        StoreTwoCyclesOf(2);
        TickUntilTheRunEnds();
    }

    // Runs `work` in a child process that must die of the signal.
    static void ExpectKilled(int signal, const std::function<void()>& work)
    {
        // The child gets a copy of the document in memory but shares the folder on disk, so the
        // parent's own document knows nothing of what the child acquired.
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Reached only if `work` returns. Without it the child would go on through the rest of
            // the test as a second test program; exit code 0 makes the parent's signal check fail
            // instead.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
};

TEST_F(Recovery, CycleFileHasItsLayoutAndJoinsTheStoredCyclesWhenOpened)
{
    AcquireTwoCycles();
    const std::string bytes = ReadWholeFile(folder / kFirstCycle);
    // The stored times are 1000 real and 900 live, because the 1 in Pass(1000, 1) takes 100 off
    // the live time. The channel count, 256, comes last.
    EXPECT_EQ(bytes, CBytes().Raw("MSPF").Words({0x10012, 0x10012, 0}).Padded(8192, {1}).Words({1000, 900, 256}).bytes);

    Run(ID_DRAW_SUM);
    // No declines the save but keeps the two stored cycles, so the opened one is added behind them
    // as index 2. It is shown alone, as 9 and not as the sum of 12, since opening also leaves the
    // sum view.
    prompts.answers = {Answer::No};
    Read(ID_FILE_OPEN, "a.SPE", BytesOf(WriteCycleFile({.m_counts = {9}}, 256)));

    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2, 9));
    EXPECT_TRUE(doc.IsModified()) << "the first two are still unsaved";
    // Two cycle files and the archive. The opened cycle adds no recovery file, and joining it
    // removes none.
    EXPECT_THAT(TemporaryFiles(), SizeIs(3));
    EXPECT_EQ(std::tuple(Displayed(), doc.m_nCurrentItem, doc.m_bSumView), std::tuple(9, 2, false));
}

TEST_F(Recovery, CyclesPutTogetherShowTheirOwnTimesAndNoStatusOfTheRunBefore)
{
    CMeasInfo& run = doc.m_measInfo;
    // Values that no cycle file supplies, set so that any left over would show. Only the times may
    // be nonzero afterwards: 2 x 1000 real and 2 x 900 live.
    std::tie(run.m_nAcquisitions, run.m_nInputRate, run.m_dDeadTimeRatio, run.m_nRealMsTotal) =
        std::tuple(500, 40, 0.5, 9000);
    const std::string cycle = BytesOf(WriteCycleFile({.m_counts = {9}, .m_nRealTime = 1000, .m_nLiveTime = 900}, 256));
    Read(ID_FILE_OPEN, "a.SPE", cycle);
    Read(ID_FILE_OPEN, "b.SPE", cycle);

    // The document's own status and the one last handed to the frame must agree.
    for (const CMeasInfo* shown : {&doc.m_measInfo, &frame.status})
        EXPECT_EQ(std::tuple(shown->m_nAcquisitions, shown->m_nInputRate, shown->m_dDeadTimeRatio,
                             shown->m_nRealMsTotal, shown->m_nLiveMsTotal),
                  std::tuple(0, 0, 0.0, 2000, 1800));
}

TEST_F(Recovery, CycleOfAnotherChannelCountRescalesTheRestOrIsRefusedBySavedCycles)
{
    // Going from 256 to 1024 channels multiplies positions by 4: the ROI 100-200 becomes 400-800
    // and the threshold ends at 32. A pulse in channel 250 moves to channel 1000, so the slope
    // must fall from 1 to 0.25 for its energy to stay at 250 keV.
    doc.m_spectrum.SetCounts(std::vector<int>(256, 5000));
    doc.m_spectrum.AddROI(100, 200);
    doc.m_spectrum.m_calibration = {0, 1, "keV", true, true};
    const double energyOfPulse = doc.m_spectrum.m_calibration.m_dB * 250;

    Read(ID_FILE_OPEN, "a.SPE", BytesOf(WriteCycleFile({.m_counts = {0, 0, 7}}, 1024)));
    EXPECT_EQ(std::tuple(doc.m_spectrum.GetChannels(), frame.bar.m_nChannels, doc.m_params.m_nThreshold),
              std::tuple(1024, 1024, 32));
    const CROI& roi = *doc.m_spectrum.LiveROIs().at(0);
    EXPECT_EQ(std::pair(roi.GetStart(), roi.GetEnd()), std::pair(400, 800));
    EXPECT_EQ(doc.m_spectrum.m_calibration.m_dB * 1000, energyOfPulse) << "a pulse keeps its energy";
    EXPECT_EQ(doc.m_spectrum.GetMaxCount(), 7) << "nothing of the larger spectrum is left";

    doc.SetModifiedFlag();
    // From here the document holds a cycle of 1024 channels, so one of 256 cannot be fitted in.
    // The refusal comes after the answer to the prompt and must still leave the whole snapshot as
    // it was.
    const auto before = Snapshot();
    prompts.answers = {Answer::No};
    Read(ID_FILE_OPEN, "b.SPE", BytesOf(WriteCycleFile({.m_counts = {9}}, 256)));
    EXPECT_THAT(prompts.TakeMessages(),
                ElementsAre("The cycle has 256 channels, and cannot join cycles of 1024 channels!"));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Recovery, CycleFileIsNoPlaceToSaveInAndCyclesPutTogetherAreStillToBeSaved)
{
    const std::string cycle = BytesOf(WriteCycleFile({.m_counts = {9}}, 256));
    Read(ID_FILE_OPEN, "a.SPE", cycle);
    // A single opened cycle is already on disk, so it is unmodified, but it lends the document
    // only a title and no path that Save could write an archive to.
    EXPECT_EQ(std::tuple(doc.GetPathName(), doc.GetTitle(), doc.IsModified()), std::tuple(Path(), "a.SPE", false));

    RunOn(ID_FILE_SAVE_AS, "series.mcd");
    // Joining a cycle drops the path of series.mcd as well: the pair 9, 9 exists in no file yet,
    // so it counts as modified and has no place to be saved in.
    Read(ID_FILE_OPEN, "b.SPE", cycle);
    EXPECT_THAT(CycleCounts(), ElementsAre(9, 9));
    EXPECT_EQ(std::tuple(doc.GetPathName(), doc.GetTitle(), doc.IsModified()), std::tuple(Path(), "b.SPE", true));
    EXPECT_EQ(ReadWholeFile(folder / "a.SPE"), cycle);
}

TEST_F(Recovery, ProgramKilledInARunLeavesEveryCycleUpToItsLastUpdate)
{
    ExpectKilled(SIGKILL, [&] {
        StoreTwoCyclesOf(100);
        // No update follows these 50 events, so they never reach the document and are the part
        // that a kill may lose.
        Send(stream.Events(0, 50));
        raise(SIGKILL);
    });
    RunOn(ID_FILE_OPEN, kWholeSeries);
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2));
    EXPECT_EQ(Displayed(), 2);
    EXPECT_TRUE(doc.IsModified() && doc.GetPathName().empty()) << "the next series would overwrite that file";

    // The kill may also have broken off the archive's writer and left its temporary file, which is none of ours.
    RunOn(ID_FILE_SAVE_AS, "a.mcd");
    EXPECT_THAT(TemporaryFiles(),
                IsSupersetOf({"20100303140509_00000.SPE", "20100303140509_00001.SPE", "20100303140509_tmpmcpha.mcd"}))
        << "another instance wrote them";
}

// A second program in the same folder, started in the same second, with an analyser of its own.
struct COtherInstance
{
    // Shares the first instance's clock, so that both series start in the same second and compete
    // for the same file name.
    explicit COtherInstance(CTestServices& first) : clock(first.clock), services{first.services}
    {
        doc.SetFrame(frame);
        doc.OnNewDocument();
    }

    void Start()
    {
        frame.bar.CopyAcquisitionFields({.m_nMultiMode = true, .m_nCycles = 10, .m_nMeasTime = 1});
        frame.barModified = true;
        doc.Commands().Execute(ID_MEASUREMENT_START);
    }

    // Gives each cycle `count` events in channel 0. The wait compares with the total number of
    // cycles, so it suits only a series that has none yet, and it lasts until the recovery files
    // are written.
    void StoreCycles(int cycles, int count)
    {
        for (int i = 0; i < cycles; ++i)
            driver.Send(stream.Events(0, count).Pass(1000).Take());
        ASSERT_TRUE(WaitUntil([&] {
            clock.Advance(200);
            doc.UpdateAcquisition();
            return doc.CountCycles() == cycles && !doc.IsWritingRecovery();
        }));
    }

    CTestClock& clock;
    CScriptedDriver driver;
    // Members are initialized in the order of declaration, so this sets the ports before `doc` is
    // built with the driver. The first free port is then port 1.
    const bool answersOnTwoPorts = (driver.ports = {0, 1}, true); // the first instance has claimed port 0
    CServices services;
    CFakeFrame frame;
    CMCADoc doc{
        {services.profile, services.prompts, services.clipboard, services.clock, driver, services.workingFolder},
        [](CPortSelection& ports) { ports.Select(ports.UpdateFreePorts().at(0)); }};
    CWordStream stream;
};

TEST_F(Recovery, ArchiveOfASeriesIsWrittenAsItDoublesAndOpensWithTheNewerCycleFiles)
{
    Choose(AcquisitionMode::MultiCyclePha, 100);
    Start();
    std::vector<int> archived;
    for (int cycle = 1; cycle <= 9; ++cycle) {
        // Raw value 32 falls in channel 1 of 256, so cycle n has n counts in channel 0, 10n in
        // channel 1 and a live time of 1000 - 100n. Each cycle can thus be told from the others
        // after loading.
        Send(stream.Events(0, cycle).Events(32, 10 * cycle).Pass(1000, cycle));
        // Waiting for the writer matters here, as the archive read below could otherwise still be
        // the one before.
        TickUntil([&] { return doc.CountCycles() == cycle && !doc.IsWritingRecovery(); });
        CMeasurement inArchive;
        ReadDocumentArchive(ReadWholeFile(folder / kWholeSeries), inArchive);
        archived.push_back(inArchive.CountCycles());
    }
    // The archive is rewritten when the count reaches 1, 2, 4 and 8, so at nine cycles it holds
    // eight. The ninth must come from its own cycle file when the archive is opened.
    EXPECT_THAT(archived, ElementsAre(1, 2, 2, 4, 4, 4, 4, 8, 8));

    COtherInstance other(*this);
    prompts.files = {folder / kWholeSeries};
    other.doc.Commands().Execute(ID_FILE_OPEN);
    ASSERT_EQ(other.doc.CountCycles(), 9);
    for (int cycle = 1; cycle <= 9; ++cycle) {
        const CMultiSpectrumItem& item = other.doc.m_items[cycle - 1];
        EXPECT_EQ(std::tuple(item.m_nIndex, item.GetCount(0), item.GetCount(1), item.m_nRealTime, item.m_nLiveTime),
                  std::tuple(cycle - 1, cycle, 10 * cycle, 1000, 1000 - 100 * cycle));
    }
    EXPECT_EQ(std::tuple(other.doc.m_nCurrentItem, other.doc.m_spectrum.GetCount(1)), std::tuple(8, 90));
    const CMeasInfo& status = other.doc.m_measInfo;
    // Totals are rebuilt over all nine cycles, whose numbers add up to 45: live time is 9000 - 100
    // x 45 = 4500, and the events are 11 x 45 = 495.
    EXPECT_EQ(std::tuple(status.m_nCyclesDone, status.m_nRealTicks, status.m_nLiveTicks, status.m_nAcquisitions),
              std::tuple(9, 9000, 4500, 495));
}

TEST_F(Recovery, PartialCycleKeptAtStopOutlivesAKill)
{
    ExpectKilled(SIGKILL, [&] {
        StoreTwoCyclesOf(10);
        Send(stream.Events(0, 5));
        TickUntil([&] { return Displayed() == 5; });
        // Nothing updates the document between Stop and the kill, so Stop itself must have put the
        // partial cycle on disk before it returns.
        Run(ID_MEASUREMENT_STOP);
        raise(SIGKILL);
    });
    RunOn(ID_FILE_OPEN, kWholeSeries);
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2, 5));
}

// A cycle cleared from the series leaves a gap among the indices of its files: the archive written then, and one left
// from before by a kill, each open with the cycles on both sides of it.
TEST_F(Recovery, ClearingOneCycleOfASeriesLosesNoneAfterItsGap)
{
    Choose(AcquisitionMode::MultiCyclePha, 5);
    Start();
    std::string earlier;
    for (int cycle = 1; cycle <= 5; ++cycle) {
        Send(stream.Events(0, cycle).Pass(1000));
        TickUntil([&] { return doc.CountCycles() == cycle && !doc.IsWritingRecovery(); });
        // An archive of indices 0 and 1 only, kept to be put back later as the one a kill would
        // have left.
        if (cycle == 2)
            earlier = ReadWholeFile(folder / kWholeSeries);
    }
    TickUntilTheRunEnds();
    // The run ends showing the fifth cycle, so two steps back select the third, index 2.
    Run(ID_SPECTRUM_PREVIOUS);
    Run(ID_SPECTRUM_PREVIOUS);
    prompts.answers = {Answer::Yes};
    Run(ID_MEASUREMENT_CLEAR_CURRENT);
    ASSERT_THAT(CycleCounts(), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(TemporaryFiles(), SizeIs(5));

    for (const bool killedBeforeTheArchive : {false, true}) {
        // With the old archive in place, indices 3 and 4 can come only from their cycle files. A
        // search that stopped at the first missing index, 2, would lose both.
        if (killedBeforeTheArchive)
            WriteFileAtomically(folder / kWholeSeries, earlier);
        COtherInstance other(*this);
        prompts.files = {folder / kWholeSeries};
        other.doc.Commands().Execute(ID_FILE_OPEN);
        std::vector<std::pair<int, int>> cycles;
        for (const CMultiSpectrumItem& item : other.doc.m_items)
            cycles.emplace_back(item.m_nIndex, item.GetCount(0));
        // The remaining cycles keep their indices; they are not renumbered to close the gap.
        EXPECT_THAT(cycles, ElementsAre(std::pair(0, 1), std::pair(1, 2), std::pair(3, 4), std::pair(4, 5)))
            << killedBeforeTheArchive;
    }
}

TEST_F(Recovery, TwoInstancesInOneFolderEachKeepAndRemoveOnlyTheirOwnFiles)
{
    COtherInstance other(*this);
    // The other instance starts first and takes the plain name, so this document must move to the
    // one ending in -2.
    other.Start();
    StoreTwoCyclesOf(10);
    other.StoreCycles(3, 7);
    other.doc.Commands().Execute(ID_MEASUREMENT_STOP);
    EXPECT_EQ(std::tuple(other.doc.GetTitle(), doc.GetTitle()), std::tuple("20100303140509", "20100303140509-2"));

    prompts.files = {folder / "b.mcd"};
    other.doc.Commands().Execute(ID_FILE_SAVE_AS);
    EXPECT_THAT(TemporaryFiles(), ElementsAre("20100303140509-2_00000.SPE", "20100303140509-2_00001.SPE",
                                              "20100303140509-2_tmpmcpha.mcd"));
    Run(ID_MEASUREMENT_STOP);
    // Empties the document, so the cycles counted below can come only from the files.
    doc.RemoveCycles();
    prompts.answers = {Answer::No};
    RunOn(ID_FILE_OPEN, "tempspe/20100303140509-2_tmpmcpha.mcd");
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2, 0)) << "with the partial cycle kept at Stop";
}

TEST_F(Recovery, ProgramKilledInASaveLeavesThePreviousFile)
{
    GiveCycles({1, 2});
    RunOn(ID_FILE_SAVE_AS, "a.mcd");
    ExpectKilled(SIGKILL, [&] {
        GiveCycles({3});
        const CFileSizeLimit halfWay(50000);
        // Under the size limit alone an overlong write fails with an error, as the test of a full
        // disk below needs. This handler turns it into a kill in the middle of the write, and must
        // be set after the limit to take effect.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        Run(ID_FILE_SAVE);
    });
    doc.RemoveCycles();
    RunOn(ID_FILE_OPEN, "a.mcd");
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2));
}

TEST_F(Recovery, TemporaryFilesGoOnlyOnceASaveHasSucceeded)
{
    RunOn(ID_FILE_SAVE_AS, "a.mcd");
    const std::string previous = ReadWholeFile(folder / "a.mcd");
    AcquireTwoCycles();
    {
        const CFileSizeLimit fullDisk(50000);
        // Yes asks for the save, which then fails, so SaveModified must report false and the
        // caller must not discard the cycles.
        prompts.answers = {Answer::Yes};
        prompts.files = {folder / "a.mcd"};
        EXPECT_FALSE(doc.SaveModified());
    }
    RunOn(ID_FILE_SAVE_AS, "missing/a.mcd");
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre(HasSubstr("a.mcd"), HasSubstr("missing/a.mcd")));
    EXPECT_EQ(ReadWholeFile(folder / "a.mcd"), previous);
    EXPECT_THAT(TemporaryFiles(), SizeIs(3));
    EXPECT_TRUE(doc.IsModified());

    RunOn(ID_FILE_SAVE, "a.mcd");
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Recovery, TemporaryFilesOutlastARefusedFileAndAHardwareSetup)
{
    AcquireTwoCycles();
    for (const int command : {ID_FILE_OPEN, ID_FILE_IMPORT_TEXT}) {
        // No permits the series to be dropped, but the file is refused afterwards, so nothing
        // replaces the series and its files must stay.
        prompts.answers = {Answer::No};
        Read(command, "junk", "junk");
        EXPECT_THAT(prompts.TakeMessages(), SizeIs(1));
    }
    frame.hardwareSetup = CHardwareSetup();
    Run(ID_HARDWARE_SETUP);
    Start();
    EXPECT_THAT(TemporaryFiles(),
                IsSupersetOf({"20100303140509_00000.SPE", "20100303140509_00001.SPE", "20100303140509_tmpmcpha.mcd"}));
}

TEST_F(Recovery, ClearingTheSpectrumOutsideTheSeriesLeavesItsCyclesProtected)
{
    AcquireTwoCycles();
    // Outside the multi-cycle mode, clearing empties the displayed spectrum only. The two cycles
    // stay in the document, which therefore still counts as modified and asks before it is closed.
    Choose(AcquisitionMode::Pha);
    prompts.answers = {Answer::Yes};
    Run(ID_MEASUREMENT_CLEAR);
    EXPECT_EQ(std::tuple(Displayed(), doc.CountCycles(), doc.IsModified()), std::tuple(0, 2, true));
    EXPECT_THAT(TemporaryFiles(), SizeIs(3));

    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_EQ(prompts.questions.back(), "Save changes to Untitled?");
}

TEST_F(Recovery, FileBeingOpenedIsNeverRemoved)
{
    AcquireTwoCycles();
    // Declining the save lets the cycle files go, but the archive is itself the file being opened
    // and must outlast the cleanup.
    prompts.answers = {Answer::No};
    RunOn(ID_FILE_OPEN, kWholeSeries);
    EXPECT_THAT(TemporaryFiles(), ElementsAre("20100303140509_tmpmcpha.mcd"));
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2));
}

TEST_F(Recovery, FileBeingSavedIsNeverRemoved)
{
    AcquireTwoCycles();
    // The archive replaces a recovery file under its own name. The cleanup after the save removes
    // the other two files and must spare this one.
    RunOn(ID_FILE_SAVE_AS, kFirstCycle);
    EXPECT_THAT(TemporaryFiles(), SizeIs(1));
    doc.RemoveCycles();
    RunOn(ID_FILE_OPEN, kFirstCycle);
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2)) << "an archive is read as one whatever its name";
}

TEST_F(Recovery, ClearingOneCycleRemovesItsFileButNoneThatADocumentMerelyNames)
{
    AcquireTwoCycles();
    WriteFileAtomically(folder / "precious", "x");
    // A file name held by a cycle is mere data and may point anywhere. Removal must go by the
    // files the document wrote itself: clearing this cycle deletes its _00000 file and leaves
    // "precious" alone.
    doc.m_items[0].m_strFileName = folder / "precious";

    prompts.answers = {Answer::Yes, Answer::Yes};
    Run(ID_MEASUREMENT_CLEAR_CURRENT);
    EXPECT_THAT(TemporaryFiles(), ElementsAre("20100303140509_00000.SPE", "20100303140509_tmpmcpha.mcd"));
    EXPECT_EQ(Displayed(), 1);

    Run(ID_MEASUREMENT_CLEAR_CURRENT);
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    EXPECT_EQ(std::tuple(doc.CountCycles(), doc.GetTitle(), doc.IsModified()), std::tuple(0, "Untitled", false));
    EXPECT_TRUE(std::filesystem::exists(folder / "precious"));
}

} // namespace
} // namespace mca
