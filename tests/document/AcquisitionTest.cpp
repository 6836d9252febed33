/*
 * Runs acquisitions from start to stop against a scripted analyser and a clock that the test
 * moves. A test sets the bar with Choose, calls Start, queues event and time words in stream,
 * hands them over with Send, and then ticks until the run ends or runs the stop command. Start
 * empties stream, so the words have to be built after it, and an answer has to be queued before
 * the command that asks for it. The checks read the counts, times, analyser commands, temporary
 * files and prompts.
 */
#include "document/DocumentFixture.h"
#include "support/FileSizeLimit.h"

#include <algorithm>

namespace mca {
namespace {

using Acquisition = CDocumentFixture;
using enum AcquisitionMode;
using testing::SizeIs;

constexpr const char* kUsbError = "USB communication error!";

TEST_F(Acquisition, RunIsNamedSetsUpTheAnalyserAndEndsOnItsPreset)
{
    Choose(Pha, 1, 2);
    Start();
    EXPECT_EQ(doc.GetPathName(), folder / "20100303140509");
    EXPECT_EQ(doc.GetTitle(), "20100303140509");
    EXPECT_TRUE(doc.IsModified() && frame.selectionLocked && !frame.barEnabled);
    EXPECT_THAT(driver.Commands(), ElementsAre(SetupBlock(doc.m_params, 256), PresetBlock(2000, TimeMode::Real)));

    // The second argument of Pass is the dead time in tenths: 2000 ms with 1 leaves 2000 * 0.9 =
    // 1800 ms of live time.
    Send(stream.Events(0, 5).Pass(2000, 1));
    TickUntilTheRunEnds();

    EXPECT_EQ(Displayed(), 5);
    EXPECT_EQ(frame.status.m_nRealMsTotal, 2000);
    EXPECT_EQ(frame.status.m_nLiveMsTotal, 1800);
    EXPECT_EQ(driver.Commands().back(), StopBlock());
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_TRUE(frame.barEnabled && doc.m_bStopped.IsSet() && doc.m_bAutoZoomRequest.IsSet());
    EXPECT_THAT(view.hints, testing::Contains(HINT_ACQUISITION_ENDED));
}

TEST_F(Acquisition, StopTakesTheWholeBacklogAndTheTimesThatGoWithIt)
{
    for (const int run : {1, 2}) {
        Start();
        // No tick follows Send, so the stop command itself has to take the 100000 events, the 730
        // ms and the one event out of range that comes after the last time word.
        Send(stream.Events(0, 100000).Pass(730, 2).Events(kOutOfRangeBit));
        Run(ID_MEASUREMENT_STOP);

        EXPECT_EQ(Displayed(), run * 100000) << "a PHA run adds to the one before";
        // Acquisitions and real ticks start again with each run, while the displayed counts, the
        // events out of range and the live total grow, the last by 730 * 0.8 = 584 ms per run.
        EXPECT_EQ(frame.status.m_nAcquisitions, 100001);
        EXPECT_EQ(frame.status.m_nOutOfRange, run);
        EXPECT_EQ(frame.status.m_nRealTicks, 730);
        EXPECT_EQ(frame.status.m_nLiveMsTotal, run * 584);
    }
}

TEST_F(Acquisition, LiveTimePresetIsStoredInFull)
{
    frame.bar.m_nTimeMode = TimeMode::Live;
    Start();
    // The default preset is 10 s. With a tenth dead, 11130 ms give 10017 ms of live time, just
    // past it, and the text shows whole seconds.
    Send(stream.Pass(11130, 1));
    TickUntilTheRunEnds();
    EXPECT_THAT(Written(ID_FILE_EXPORT_TEXT), HasSubstr("LIVE_TIME - 10\r\nREAL_TIME - 11\r\n"));
}

TEST_F(Acquisition, CyclesThatEndBetweenTwoUpdatesAreAllStoredWithTheirOwnTimes)
{
    Choose(MultiCyclePha, 3);
    Start();
    // The three cycles are sent before the first tick, so one update can meet several cycle ends
    // and has to split events and times at each of them. The third has 8 tenths dead and so 200 ms
    // live.
    Send(stream.Events(0, 1).Pass(1000, 6).Events(0, 2).Pass(1000, 7).Events(0, 3).Pass(1000, 8));
    TickUntilTheRunEnds();

    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2, 3));
    EXPECT_EQ(doc.m_items[2].m_nRealTime, 1000);
    EXPECT_EQ(doc.m_items[2].m_nLiveTime, 200);
    EXPECT_THAT(TemporaryFiles(), ElementsAre("20100303140509_00000.SPE", "20100303140509_00001.SPE",
                                              "20100303140509_00002.SPE", "20100303140509_tmpmcpha.mcd"));
    EXPECT_TRUE(doc.IsModified()) << "the recovery file is no save";
}

TEST_F(Acquisition, AnalyserIsReadBeforeTheFilesOfThePreviousSeriesAreRemoved)
{
    Choose(MultiCyclePha, 2);
    Start();
    Send(stream.Events(0, 1).Pass(1000, 5).Events(0, 2).Pass(1000, 5));
    TickUntilTheRunEnds();
    const std::vector<std::string> previousRun = TemporaryFiles();
    ASSERT_THAT(previousRun, SizeIs(3));

    std::vector<bool> previousRunThere;
    // Runs at each opening of the port and notes whether the old files are still there.
    // std::ranges::includes needs both lists sorted, as TemporaryFiles returns them.
    driver.onOpen = [&] { previousRunThere.push_back(std::ranges::includes(TemporaryFiles(), previousRun)); };
    prompts.answers = {Answer::Yes};
    Start();
    const std::vector<bool> whileStarting = previousRunThere;
    const std::vector<std::string> afterStart = TemporaryFiles();
    Run(ID_MEASUREMENT_STOP);
    // The hook refers to locals of this test and the driver outlives them, so it is replaced
    // before they go.
    driver.onOpen = [] {};
    EXPECT_THAT(whileStarting, ElementsAre(true, true, true, true)) << "probe, setup, preset and the reader's port";
    for (const std::string& name : previousRun)
        EXPECT_THAT(afterStart, testing::Not(testing::Contains(name)));
}

TEST_F(Acquisition, StoppedSeriesKeepsAndShowsItsUnfinishedCycle)
{
    Choose(MultiCyclePha, 3);
    Start();
    Send(stream.Events(0, 1).Pass(1000, 5).Events(0, 2).Pass(300, 1));
    Run(ID_MEASUREMENT_STOP);

    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2));
    EXPECT_EQ(std::tuple(doc.m_nCurrentItem, doc.m_items[1].m_nRealTime, doc.m_items[1].m_nLiveTime),
              std::tuple(1, 300, 270));
    EXPECT_EQ(Displayed(), 2);
    EXPECT_THAT(TemporaryFiles(),
                ElementsAre("20100303140509_00000.SPE", "20100303140509_00001.SPE", "20100303140509_tmpmcpha.mcd"))
        << "the partial cycle is stored in a file of its own like the others";
}

TEST_F(Acquisition, CyclesSurviveAFullDiskAndTheUserIsToldOncePerRun)
{
    Choose(MultiCyclePha, 2);
    for (int run = 0; run < 2; ++run) {
        {
            const CFileSizeLimit fullDisk(1000);
            // Needed by the second round only, where the start would drop the unsaved cycles of
            // the first.
            prompts.answers = {Answer::Yes};
            Start();
            Send(stream.Events(0, 1).Pass(1000).Events(0, 2).Pass(1000));
            TickUntilTheRunEnds();
        }
        EXPECT_THAT(CycleCounts(), ElementsAre(1, 2));
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre(HasSubstr("_tmpmcpha.mcd")));
        EXPECT_THAT(TemporaryFiles(), ElementsAre(HasSubstr("_tmpmcpha.mcd"))) << "the series' name, claimed empty";
    }
}

TEST_F(Acquisition, EachScalerBinHasItsOwnCountsAndFactor)
{
    const CROI& roi = doc.m_spectrum.AddROI(1, 1);
    for (const auto& [time, unit, ms] : {std::tuple(1, TimeUnit::Seconds, 1000), {200, TimeUnit::Milliseconds, 200}}) {
        Choose(Scaler, 3, time, unit);
        prompts.answers = {Answer::Yes};
        Start();
        // At 256 channels event code 32 falls in channel 1, the only one in the ROI. The bins get
        // 4, 7 and 1 + 1 = 2 events, of which 0, 7 and 1 are in the ROI. Each factor is real over
        // live time: 1 / 0.8 = 1.25, 1 / 0.5 = 2 and 1.
        Send(stream.Events(0, 4).Pass(ms, 2).Events(32, 7).Pass(ms, 5).Events(0).Events(32).Pass(ms));
        TickUntilTheRunEnds();

        ASSERT_EQ(doc.m_scaler.m_nScalerBins, 3);
        EXPECT_THAT(std::span(doc.m_scaler.m_scalerCounts).first(3), ElementsAre(4, 7, 2));
        EXPECT_THAT(std::span(doc.m_scaler.m_scalerFactors).first(3), ElementsAre(1.25, 2.0, 1.0));
        EXPECT_THAT(roi.GetBinIntegrals(), ElementsAre(0, 7, 1));
    }

    prompts.answers = {Answer::Yes};
    Run(ID_MEASUREMENT_CLEAR);
    EXPECT_THAT(roi.GetBinIntegrals(), IsEmpty());
    EXPECT_EQ(doc.GetDataMaximum(), 0);
}

TEST_F(Acquisition, StartThatWouldDropAnUnsavedSeriesNeedsAYes)
{
    const std::function<void()> unsavedSeries[] = {
        [&] {
            GiveCycles({1, 2});
        },
        [&] {
            // A change to PHA on the bar does not hide the series: its cycles are still in the
            // document, so the start has to ask.
            GiveCycles({1, 2}), Choose(Pha);
        },
        [&] { doc.m_scaler = {}, doc.m_scaler.AppendBin(5, 1.0), Choose(Pha); },
    };
    for (const auto& give : unsavedSeries) {
        give();
        doc.SetModifiedFlag();
        const auto before = Snapshot();
        for (const Answer answer : {Answer::No, Answer::Cancel}) {
            prompts.answers = {answer};
            Run(ID_MEASUREMENT_START);
            EXPECT_EQ(prompts.questions.back(), "Do you want to clear all spectra?");
            EXPECT_EQ(Snapshot(), before);
        }
        prompts.answers = {Answer::Yes};
        Start();
        EXPECT_EQ(doc.CountCycles() + doc.m_scaler.m_nScalerBins + Displayed(), 0);
        Run(ID_MEASUREMENT_STOP);
    }
}

TEST_F(Acquisition, StartThatClearsAnOpenedMeasurementNamesTheNewOneWhileAPhaRunAddsToIt)
{
    Choose(Pha);
    RunOn(ID_FILE_SAVE_AS, "victim.mcd");
    const std::string saved = ReadWholeFile(folder / "victim.mcd");
    // The first two modes clear the opened data and take a new name. PHA adds to the data and
    // keeps the file, so its save overwrites victim.mcd without asking.
    for (const AcquisitionMode mode : {MultiCyclePha, Scaler, Pha}) {
        RunOn(ID_FILE_OPEN, "victim.mcd");
        Choose(mode);
        Start();
        Run(ID_MEASUREMENT_STOP);
        const bool adds = mode == Pha;
        EXPECT_EQ(doc.GetTitle() == "victim.mcd", adds) << "a new one is named by its start";
        EXPECT_EQ(doc.GetPathName(), folder / doc.GetTitle());
        RunOn(ID_FILE_SAVE, "asked.mcd");
        EXPECT_EQ(std::filesystem::exists(folder / "asked.mcd"), !adds) << "saving asks where";
        EXPECT_EQ(ReadWholeFile(folder / "victim.mcd") == saved, !adds);
        std::filesystem::remove(folder / "asked.mcd");
        WriteFileAtomically(folder / "victim.mcd", saved);
    }
}

TEST_F(Acquisition, StartIsAbandonedOnAnyRefusal)
{
    const auto expectNoStart = [&] {
        Run(ID_MEASUREMENT_START);
        EXPECT_FALSE(doc.IsAcquiring() || doc.IsModified());
        EXPECT_THAT(driver.Commands(), IsEmpty());
    };

    driver.unplugged = true;
    expectNoStart();
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("No MCA hardware is found!"));
    driver.unplugged = false;

    frame.barRefuses = true;
    expectNoStart();
    frame.barRefuses = false;

    // With 256 channels 255 is the highest threshold accepted; the start at the end of this test
    // uses it.
    doc.m_params.m_nThreshold = 256;
    expectNoStart();
    doc.m_params.m_nThreshold = 255;

    frame.bar.m_nStopMode = StopMode::Count;
    prompts.answers = {Answer::No};
    expectNoStart();
    EXPECT_EQ(prompts.lastCaption, "No ROI Selected");

    // Count mode needs a selected ROI. The time preset is then the largest signed 32-bit number,
    // nearly 25 days in ms, which leaves it to the count to end the run.
    doc.m_spectrum.AddROI(0, 9).SetSelected(true);
    Start();
    EXPECT_EQ(driver.Commands().back(), PresetBlock(0x7FFFFFFF, TimeMode::Real));
}

TEST_F(Acquisition, RefusedSetupOrPresetIsARunThatNeverBeganAndChangesNothing)
{
    GiveCycles({1, 2});
    doc.SetModifiedFlag();
    const auto before = Snapshot();
    const std::int64_t ticks = clock.Ticks();
    for (const CommandCode code : {CommandCode::Setup, CommandCode::PresetRealTime}) {
        driver.failCommand = static_cast<int>(code);
        // The user agrees to clear the cycles, yet they have to survive a refusal. The start may
        // therefore touch the document only after the analyser has accepted both setup and preset.
        prompts.answers = {Answer::Yes};
        Run(ID_MEASUREMENT_START);
        EXPECT_TRUE(!doc.IsAcquiring() && frame.barEnabled && !frame.selectionLocked);
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre(kUsbError));
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(std::pair(prompts.beeps, clock.Ticks()), std::pair(0, ticks)) << "no stop sequence";
    }
}

TEST_F(Acquisition, LostAnalyserEndsTheRunWithAllThatWasCounted)
{
    Start();
    Send(stream.Events(0, 9).Pass(120));
    driver.unplugged = true;
    TickUntilTheRunEnds();
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre(kUsbError));
    EXPECT_EQ(Displayed(), 9);
    EXPECT_EQ(frame.status.m_nRealMsTotal, 120);

    driver.unplugged = false;
    // A stop command that fails does not keep the run alive. It gives no message either: none is
    // taken here, and the fixture checks for leftovers.
    driver.failCommand = static_cast<int>(CommandCode::Stop);
    Start();
    Send(stream.Pass(10000));
    TickUntilTheRunEnds();
}

TEST_F(Acquisition, NothingThatWouldDisturbTheCountsWorksDuringARun)
{
    RunOn(ID_FILE_SAVE_AS, "a.mcd");
    Choose(MultiCyclePha, 9);
    Start();
    Send(stream.Pass(2000));
    TickUntil([&] { return doc.CountCycles() == 2; });

    for (const int command : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_IMPORT_TEXT,
                              ID_FILE_EXPORT_TEXT, ID_FILE_OPEN_AND_MANIPULATION, ID_EDIT_COPY, ID_MEASUREMENT_START,
                              ID_MEASUREMENT_CLEAR, ID_MEASUREMENT_CLEAR_CURRENT, ID_DRAW_SUM,
                              ID_HARDWARE_RESTORE_DEFAULT, ID_SPECTRUM_FIRST, ID_SPECTRUM_PREVIOUS})
        EXPECT_FALSE(IsEnabled(command)) << command;
    // A direct call does not pass through the command state, so the document has to refuse it by
    // itself.
    EXPECT_FALSE(doc.OpenDocumentFile(folder / "a.mcd"));
    Run(ID_HARDWARE_SETUP);
    EXPECT_FALSE(frame.setupWasEditable);
    EXPECT_TRUE(doc.IsAcquiring());
}

TEST_F(Acquisition, ClosingAsksFirstAndThenStopsTheRunBeforeSaving)
{
    Start();
    Send(stream.Events(0, 7).Pass(40));
    prompts.answers = {Answer::Cancel, Answer::Yes};
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsAcquiring());

    prompts.files = {folder / "a.mcd"};
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(prompts.questions.back(), "Save changes to 20100303140509?");
    EXPECT_EQ(prompts.lastFileRequest.suggestion, folder / "20100303140509.mcd");

    // The 7 events and 40 ms met no tick before the save, so they are in the file only if the run
    // was stopped and drained first.
    CMeasurement saved;
    ReadDocumentArchive(ReadWholeFile(folder / "a.mcd"), saved);
    EXPECT_EQ(saved.m_spectrum.GetCount(0), 7);
    EXPECT_EQ(saved.m_measInfo.m_nRealMsTotal, 40);
}

} // namespace
} // namespace mca
