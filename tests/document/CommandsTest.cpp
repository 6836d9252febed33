/*
 * Runs the menu commands on a document at rest and checks what they change in the display, the
 * profile, the modified flag and the hints sent to views. Cycles come from GiveCycles and dialog
 * results from fields of the fake frame, both set before the command runs. In the tables of steps
 * and edits the order matters, because each entry works on the state that the one before has left.
 */
#include "document/DocumentFixture.h"

namespace mca {
namespace {

using Commands = CDocumentFixture;
using enum AcquisitionMode;

TEST_F(Commands, NavigationStepsThroughTheCyclesAndStopsAtTheEnds)
{
    GiveCycles({1, 2, 3});
    // GiveCycles leaves the last cycle on display, so the first step cannot run. The sum, 1 + 2 +
    // 3 = 6, is a toggle that goes back to the current cycle, and clearing the current cycle is
    // off while it shows. Next leaves the sum and moves on from cycle 1 to cycle 2.
    const std::tuple<int, bool, int> steps[] = {
        {ID_SPECTRUM_NEXT, false, 3},     {ID_SPECTRUM_PREVIOUS, true, 2}, {ID_SPECTRUM_FIRST, true, 1},
        {ID_SPECTRUM_PREVIOUS, false, 1}, {ID_DRAW_SUM, true, 6},          {ID_MEASUREMENT_CLEAR_CURRENT, false, 6},
        {ID_DRAW_SUM, true, 1},           {ID_DRAW_SUM, true, 6},          {ID_SPECTRUM_NEXT, true, 2},
        {ID_SPECTRUM_LAST, true, 3},
    };
    for (const auto& [command, runs, displayed] : steps) {
        EXPECT_EQ(Run(command), runs) << command;
        EXPECT_EQ(Displayed(), displayed) << command;
        EXPECT_EQ(IsChecked(ID_DRAW_SUM), displayed == 6) << command;
    }
}

TEST_F(Commands, SumStopsAtTheLargestCountAndGoesWithTheCycles)
{
    // The start comes last because it leaves a run going, during which the other two commands
    // would not work.
    for (const int command : {ID_MEASUREMENT_CLEAR, ID_HARDWARE_RESTORE_DEFAULT, ID_MEASUREMENT_START}) {
        GiveCycles({kMaxInt, 5});
        Run(ID_DRAW_SUM);
        EXPECT_EQ(Displayed(), kMaxInt);
        prompts.answers = {Answer::Yes};
        Run(command);
        EXPECT_EQ(std::tuple(doc.CountCycles(), doc.m_nCurrentItem, doc.m_bSumView, Displayed()),
                  std::tuple(0, 0, false, 0));
    }
}

TEST_F(Commands, DrawStyleFollowsTheModeAndComesBack)
{
    Run(ID_DRAW_DOTS);
    EXPECT_FALSE(Run(ID_DRAW_SCALER));
    Choose(Scaler);
    // Consume also takes the request away, so that the check further down can tell that no new one
    // is made once AutoVerZoom is 0.
    EXPECT_TRUE(IsChecked(ID_DRAW_SCALER) && doc.m_bAutoZoomRequest.Consume());
    Choose(Pha);
    EXPECT_TRUE(IsChecked(ID_DRAW_DOTS));

    profile.values["DrawParams/AutoVerZoom"] = "0";
    Choose(Scaler);
    Run(ID_DRAW_CORRECTED_SCALER);
    EXPECT_TRUE(IsChecked(ID_DRAW_CORRECTED_SCALER) && !IsChecked(ID_DRAW_SCALER) && !doc.m_bAutoZoomRequest.IsSet());
    Run(ID_VIEW_LIVE_SCALER);
    EXPECT_TRUE(IsChecked(ID_DRAW_SCALER));
    // Leaving scaler mode brought back the dots above, but after the live scaler command it gives
    // the line.
    Choose(Pha);
    EXPECT_TRUE(IsChecked(ID_DRAW_LINE));
}

TEST_F(Commands, DisplaySettingsReachTheNextStartAtOnce)
{
    Run(ID_SCALE_LOGARITHMIC);
    Run(ID_SCALE_LINEAR);
    Run(ID_SCALE_LINEAR);
    Run(ID_DRAW_LINE);
    // Four commands give two hints: choosing the scale already in force tells the views nothing.
    EXPECT_THAT(view.hints, ElementsAre(HINT_SCALE_LINEAR, HINT_DRAW_PARAMS));

    profile.values["HWControlParams/Channels"] = "0";
    profile.values["HWControlParams/MeasTime"] = "soon";
    // Built from the same services while doc still exists, so it sees the new settings only if
    // each command writes the profile at once. The values 0 and soon are unusable and give way to
    // the defaults.
    const CMCADoc next(services, {});
    EXPECT_FALSE(next.m_drawParams.m_bLogScale);
    EXPECT_EQ(next.m_drawParams.m_nDrawMode, DrawMode::Line);
    EXPECT_EQ(std::pair(next.m_params.m_nChannels, next.m_params.m_nMeasTime), std::pair(8192, 10)) << "the defaults";
}

TEST_F(Commands, OnlyAValidCalibrationIsTakenAndItIsShownAtOnce)
{
    frame.calibration = CCalibrationInfo{1, 2, "keV", false};
    Run(ID_CALIBRATION_CALIBRATE);
    EXPECT_FALSE(IsEnabled(ID_CALIBRATION_SHOW));
    EXPECT_THAT(view.hints, ElementsAre(HINT_ROI_VALUES)) << "the dialog may have edited ROIs";

    frame.calibration->m_bValid = true;
    Run(ID_CALIBRATION_CALIBRATE);
    // The energy is 1 + 2 * 3 = 7 for channel 3.
    EXPECT_EQ(doc.m_spectrum.FormatChannel(3, true), "7.00 keV");
    Run(ID_CALIBRATION_SHOW);
    EXPECT_TRUE(IsEnabled(ID_CALIBRATION_SHOW) && !IsChecked(ID_CALIBRATION_SHOW));
    Run(ID_CALIBRATION_DELETE);
    EXPECT_FALSE(IsEnabled(ID_CALIBRATION_SHOW));
}

TEST_F(Commands, WhatChangesTheStoredCyclesROIsOrCalibrationMarksTheDocumentModified)
{
    const CCalibrationInfo calibration{1, 2, "keV", true};
    // The flag tells whether the edit has to mark the document. Taking the same calibration again,
    // leaving the dialog without a result, and deleting what is already gone change nothing and so
    // do not count.
    const std::pair<std::function<void()>, bool> edits[] = {
        {[&] { Read(ID_ROI_LOAD, "a.roi", "<<ROI>>\n1 2"); }, true},
        {[&] { frame.calibration = calibration, Run(ID_CALIBRATION_CALIBRATE); }, true},
        {[&] { Run(ID_CALIBRATION_CALIBRATE); }, false},
        {[&] { frame.calibration = std::nullopt, Run(ID_CALIBRATION_CALIBRATE); }, false},
        {[&] { Run(ID_CALIBRATION_SHOW); }, false},
        {[&] { Run(ID_CALIBRATION_DELETE); }, true},
        {[&] { Run(ID_CALIBRATION_DELETE); }, false},
        {[&] { Read(ID_CALIBRATION_LOAD, "a.clb", "<<CALIBRATION>>\nkeV\n1 0.5"); }, true},
        {[&] { Run(ID_ROI_DELETE_ALL); }, true},
        {[&] { Run(ID_ROI_DELETE_ALL); }, false},
        {[&] {
             GiveCycles({1, 2}), prompts.answers = {Answer::No}, Run(ID_MEASUREMENT_CLEAR_CURRENT);
         },
         false},
        {[&] { prompts.answers = {Answer::Yes}, Run(ID_MEASUREMENT_CLEAR_CURRENT); }, true},
    };
    for (const auto& edit : edits) {
        doc.SetModifiedFlag(false);
        edit.first();
        EXPECT_EQ(doc.IsModified(), edit.second) << "edit " << &edit - edits;
    }
}

TEST_F(Commands, HardwareSetupClearsTheRunDataAndRescalesTheRest)
{
    GiveCycles({1});
    const CROI& roi = doc.m_spectrum.AddROI(7, 100);
    doc.m_spectrum.m_calibration.m_dB = 1;
    frame.cursor = 10;
    // The step from 256 to 2048 channels multiplies positions by 8: the ROI 7 to 100 becomes 56 to
    // 800 and the cursor 10 becomes 80, while the slope 1 becomes 0.125, which keeps the energies
    // in place. The 99 is stored but not in use, so the bar shows the default threshold, 2048 / 32
    // = 64.
    frame.hardwareSetup = CHardwareSetup{2048, false, 99, 12, false, true, true, true};
    Run(ID_HARDWARE_SETUP);

    EXPECT_EQ(frame.offeredSetup, (CHardwareSetup{.channels = 256, .customThreshold = 8}));
    EXPECT_EQ(ReadHardwareProfile(profile), frame.hardwareSetup);
    EXPECT_EQ(std::tuple(frame.bar.m_nChannels, frame.bar.m_nThreshold, frame.bar.m_nPeakingCode, frame.bar.m_bPTE),
              std::tuple(2048, 64, 12, true));
    EXPECT_EQ(std::tuple(roi.GetStart(), roi.GetEnd(), frame.cursor, doc.m_spectrum.m_calibration.m_dB),
              std::tuple(56, 800, 80, 0.125));
    EXPECT_EQ(doc.CountCycles() + Displayed(), 0);
    EXPECT_THAT(view.hints, ElementsAre(HINT_MEAS_INFO, HINT_FULL_ZOOM_RESET, HINT_ROI_VALUES));

    Run(ID_HARDWARE_RESTORE_DEFAULT);
    EXPECT_EQ(CHardwareSetup::Of(doc.m_params), CHardwareSetup());
}

TEST_F(Commands, ANewHardwareSetupKeepsWhatIsTypedIntoTheBar)
{
    frame.hardwareSetup = CHardwareSetup{.channels = 512};
    for (const int command : {ID_HARDWARE_SETUP, ID_HARDWARE_RESTORE_DEFAULT}) {
        // The command number serves as a time that differs in each round, so a value left from the
        // round before would be noticed.
        std::tie(frame.bar.m_nMeasTime, frame.bar.m_nMeasTimeUnit) = std::tuple(command, TimeUnit::Milliseconds);
        Run(command);
        EXPECT_EQ(std::tuple(frame.bar.m_nMeasTime, frame.bar.m_nMeasTimeUnit),
                  std::tuple(command, TimeUnit::Milliseconds));
        EXPECT_EQ(doc.m_params.m_nMeasTime, command);
    }
}

TEST_F(Commands, AnyNoLeavesTheMeasurementAsItWas)
{
    GiveCycles({1, 2});
    RunOn(ID_FILE_SAVE_AS, "a.mcd");
    doc.SetModifiedFlag();
    const auto state = [&] {
        return std::tuple(BytesOf(WriteDocumentArchive(doc)), doc.GetPathName(), doc.IsModified());
    };
    const auto before = state();
    driver.unplugged = true;
    frame.hardwareSetup = CHardwareSetup{.channels = 512};

    // One No each for the two clear commands, the off-line question of the setup and the first
    // restore. The second restore gets a Yes and then a No to the off-line question, so it too has
    // to clear nothing until both are answered.
    prompts.answers = {Answer::No, Answer::No, Answer::No, Answer::No, Answer::Yes, Answer::No};
    for (const int command : {ID_MEASUREMENT_CLEAR, ID_MEASUREMENT_CLEAR_CURRENT, ID_HARDWARE_SETUP,
                              ID_HARDWARE_RESTORE_DEFAULT, ID_HARDWARE_RESTORE_DEFAULT})
        Run(command);

    EXPECT_TRUE(state() == before);
    const char* const offLine = "MCA hardware is not found!\nDo you want to use the software in off-line mode?";
    const char* const restore =
        "Do you really want to clear the current spectrum and apply original hardware settings?";
    EXPECT_THAT(prompts.questions,
                ElementsAre("Do you really want to clear all spectra?",
                            "Do you really want to clear the current spectrum?", offLine, restore, restore, offLine));
}

} // namespace
} // namespace mca
