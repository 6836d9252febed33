/*
 * Runs the export, import, copy, calibration and ROI commands on real files and compares the text
 * exactly, then checks what comes back from it. The fixture fills a spectrum or a scaler run,
 * `Written` returns what a save command wrote, and `Read` puts text in a file and opens it with a
 * command. Several tests first leave values of an earlier measurement in the document, to show
 * that an import replaces them. Refused input is checked against a snapshot of the document, which
 * must not change.
 */
#include "document/DocumentFixture.h"
#include "document/formats/Tables.h"
#include "platform/Text.h"

namespace mca {
namespace {

using enum AcquisitionMode;
using testing::StartsWith;

std::string Repeat(std::string_view line, int times)
{
    std::string text;
    while (times-- > 0)
        text += line;
    return text;
}

// Eleven lines, as in an export, with blanks where the tag, description, gain, threshold, start
// time and serial number would stand. The lower-case tag must be accepted, and the real time of
// 4000000 s is 4000000000 ms, more than a signed 32-bit integer holds.
const std::string kHeader =
    "<<pmca spectrum>>\n\n\n\n\nLIVE_MODE - 1\nPRESET_TIME - 60\nLIVE_TIME - 1.5\nREAL_TIME - 4000000\n\n\n";

class TextFormats : public CDocumentFixture
{
protected:
    void Import(const std::string& text) { Read(ID_FILE_IMPORT_TEXT, "a.mca", text); }

    // Puts a peak of 10, 20, 10 in channels 1 to 3. The first ROI is deleted at once, so it must
    // appear in no output, yet the third one is still called ROI3.
    void GivePeak()
    {
        doc.m_spectrum.SetCounts(std::array{0, 10, 20, 10});
        doc.m_spectrum.AddROI(7, 8).Delete();
        doc.m_spectrum.AddROI(100, 120).SetName("a.b");
        doc.m_spectrum.AddROI(0, 4).SetCalibrationPoint(661.657, "µ");
        doc.m_spectrum.m_calibration = {1.5, 0.5, "µ", true, true};
    }

    // Adds two bins, the first with 3 counts in channel 0 and 4 in channel 5. Beside the ROIs of
    // GivePeak that gives 0 and 3 in the ROIs and 7 in total, with Q factors of 30 / (30 - 10) =
    // 1.5 and 1.
    void GiveScalerRun()
    {
        Choose(Scaler);
        doc.m_scaler = {};
        doc.m_scaler.AddScalerBin({{3, 0, 0, 0, 0, 4}, 30, 10}, doc.m_spectrum.LiveROIs());
        doc.m_scaler.AddScalerBin({{1}, 30, 0}, doc.m_spectrum.LiveROIs());
    }

    std::vector<std::pair<int, int>> Ranges()
    {
        std::vector<std::pair<int, int>> ranges;
        for (const CROI* roi : doc.m_spectrum.LiveROIs())
            ranges.emplace_back(roi->GetStart(), roi->GetEnd());
        return ranges;
    }

    // The new document takes its channel count from the profile. It also starts afresh, so
    // anything the test needs in the spectrum must be set after this call.
    void SetChannels(int channels)
    {
        profile.values["HWControlParams/Channels"] = std::to_string(channels);
        doc.OnNewDocument();
    }
};

TEST_F(TextFormats, ExportIsExactAndComesBackOnImport)
{
    GivePeak();
    // Live time is written in whole seconds and cut off, not rounded: 9999 ms gives 9 and comes
    // back as 9000. The real time below needs more than 32 bits.
    doc.m_measInfo.m_nLiveMsTotal = 9999;
    doc.m_measInfo.m_nRealMsTotal = 3000000000;
    const std::string text = Written(ID_FILE_EXPORT_TEXT);
    EXPECT_EQ(text,
              ReplaceAll("<<PMCA SPECTRUM>>\nTAG - Test\nDESCRIPTION - KORVEL MCA Record\nGAIN - 0\nTHRESHOLD - 8\n"
                         "LIVE_MODE - 0\nPRESET_TIME - 10\nLIVE_TIME - 9\nREAL_TIME - 3000000\n"
                         "START_TIME - 03/03/2010 14:05:09\nSERIAL_NUMBER - 0\n"
                         "<<CALIBRATION>>\nLABEL - \xB5\n1 0.0f\n2.00 661.66\n<<ROI>>\n100 120\n0 4\n"
                         "<<DATA>>\n0\n10\n20\n10\n" +
                             Repeat("0\n", 252) +
                             "<<END>>\n"
                             "<<HARDWARE SETUP>>\nFIRSTPEAK - 1\nPROTECTTIMEENABLE - 0\nPILEUPLOSSCORRECTION - 0\n"
                             "PILEUPREJECTION - 0\nPEAKINGTIME - 42.333333\n<<END>>",
                         '\n', "\r\n"));

    // Leaves 256 channels behind, so that the import has to bring them back. GAIN rises from 0 to
    // 2 for the two doublings up to 1024.
    SetChannels(1024);
    EXPECT_THAT(Written(ID_FILE_EXPORT_TEXT), HasSubstr("GAIN - 2\r\n"));
    Import(text);

    EXPECT_THAT(doc.m_spectrum.GetCounts(0, 4), ElementsAre(0, 10, 20, 10, 0));
    EXPECT_EQ(std::tuple(doc.m_spectrum.GetChannels(), frame.bar.m_nChannels, frame.bar.m_nThreshold),
              std::tuple(256, 256, 8));
    EXPECT_THAT(Ranges(), ElementsAre(std::pair(100, 120), std::pair(0, 4)));
    // The entry "0.0f" stands for an ROI without a calibration point, so it must not come back as
    // a point at zero.
    EXPECT_EQ(doc.m_spectrum.LiveROIs()[0]->GetCalibrationPoint(), std::nullopt);
    EXPECT_EQ(doc.m_spectrum.LiveROIs()[1]->GetCalibrationPoint(), 661.66);
    EXPECT_EQ(doc.m_spectrum.m_calibration.m_strUnit, "µ");
    // The text carries the unit and the points but no coefficients, so the imported calibration is
    // not yet a valid one.
    EXPECT_FALSE(doc.m_spectrum.m_calibration.m_bValid);
    EXPECT_EQ(std::pair(frame.status.m_nLiveMsTotal, frame.status.m_nRealMsTotal), std::pair(9000L, 3000000000L));
}

TEST_F(TextFormats, ImportedSpectrumIsShownWithoutTheStatusOfTheRunBefore)
{
    CMeasInfo& run = doc.m_measInfo;
    // Counters, rates and presets that the text does not hold, given values here so that any left
    // over would show.
    std::tie(run.m_nAcquisitions, run.m_nInputRate, run.m_nOutOfRange, run.m_dDeadTimeRatio) =
        std::tuple(500, 40, 7, 0.995);
    std::tie(run.m_nRealTicks, run.m_nTotalPresetMs, run.m_bCountPreset) = std::tuple(3000, 10000, true);
    Import(kHeader + "<<DATA>>\n7\n8\n<<END>>");

    for (const CMeasInfo* shown : {&doc.m_measInfo, &frame.status}) {
        EXPECT_EQ(
            std::tuple(shown->m_nAcquisitions, shown->m_nInputRate, shown->m_nOutOfRange, shown->m_dDeadTimeRatio),
            std::tuple(0, 0, 0, 0.0));
        EXPECT_EQ(std::tuple(shown->m_nRealTicks, shown->m_nTotalPresetMs, shown->m_bCountPreset),
                  std::tuple(0, 0, false));
        EXPECT_EQ(std::tuple(shown->m_nTimeMode, shown->m_nLiveMsTotal, shown->m_nRealMsTotal),
                  std::tuple(TimeMode::Live, 1500, 4000000000));
    }
}

TEST_F(TextFormats, RunAfterAnImportCountsNoEventsOfTheRunBefore)
{
    Start();
    // Five ordinary events and one out of range. The next run must report its own single event and
    // no out-of-range one, although it follows an import and not a new document.
    Send(stream.Events(0, 5).Events(kOutOfRangeBit).Pass(100));
    Run(ID_MEASUREMENT_STOP);
    ASSERT_EQ(frame.status.m_nOutOfRange, 1);

    prompts.answers = {Answer::No};
    Import(kHeader + "<<DATA>>\n7\n8\n<<END>>");
    Start();
    Send(stream.Events(0, 1).Pass(100));
    Run(ID_MEASUREMENT_STOP);
    EXPECT_EQ(std::pair(frame.status.m_nAcquisitions, frame.status.m_nOutOfRange), std::pair(1L, 0L));
}

TEST_F(TextFormats, CycleTableHasAColumnForEachCycleUnlessTheSumIsShown)
{
    GiveCycles({1, 2, 3});
    Run(ID_EDIT_COPY);
    // Each stored cycle has a column of its own, and the export holds the same table between the
    // DATA and END lines.
    EXPECT_THAT(clipboard.text, StartsWith("Channel\tCount\tCount\tCount\r\n0\t1\t2\t3\r\n1\t0\t0\t0\r\n"));
    EXPECT_THAT(clipboard.text, testing::EndsWith("\n255\t0\t0\t0\r\n"));
    const std::string series = Written(ID_FILE_EXPORT_TEXT);
    EXPECT_THAT(series, HasSubstr("SERIAL_NUMBER - 0\r\n<<DATA>>\r\n" + clipboard.text + "<<END>>"));

    Run(ID_DRAW_SUM);
    Run(ID_EDIT_COPY);
    EXPECT_THAT(clipboard.text, StartsWith("Channel\tCount\r\n0\t6\r\n"));

    // Made in the sum view, this export has one column, so it comes back as a single cycle of 1 +
    // 2 + 3 = 6 and the sum view is left. The series exported before still holds all three cycles
    // and opens at the first.
    Import(Written(ID_FILE_EXPORT_TEXT));
    EXPECT_THAT(CycleCounts(), ElementsAre(6));
    EXPECT_EQ(std::tuple(Displayed(), doc.m_nCurrentItem, doc.m_bSumView), std::tuple(6, 0, false));
    Import(series);
    EXPECT_THAT(CycleCounts(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Displayed(), 1);
}

TEST_F(TextFormats, ScalerAndROITablesTakeTheUsersDecimalSeparator)
{
    GivePeak();
    GiveScalerRun();
    EXPECT_EQ(FormatScalerText(doc, ","), "a.b\tROI3\tTotal\tQ factor\r\n0\t3\t7\t1,500000\r\n0\t1\t1\t1,000000\r\n");
    // Positions are calibrated: channel 4 is 1.5 + 4 x 0.5 = 3.50. The error is in percent, 100 /
    // sqrt(40) = 15.81 for the integral of 40, and an ROI without counts shows N.a. instead.
    EXPECT_EQ(FormatROIText(doc.m_spectrum, ","),
              "ROI\tStart\tEnd\tIntegral\tNet Area\tCentroid\tFWHM\tError(int)\tError(netarea)\r\n"
              "a.b\t51,50\t61,50\t0\t0\tN.a.\tN.a.\tN.a.\tN.a.\r\n"
              "ROI3\t1,50\t3,50\t40\t40\t2,50\t0,94\t15,81\t15,81\r\n");

    Run(ID_EDIT_COPY);
    EXPECT_EQ(clipboard.text, FormatScalerText(doc, "."));
    Run(ID_EDIT_COPY_ROI);
    EXPECT_EQ(clipboard.text, FormatROIText(doc.m_spectrum, "."));
}

TEST_F(TextFormats, ScalerTableSetsModeStyleAndChannelCount)
{
    doc.m_spectrum.SetCounts(std::array{5, 6});
    // The channel count becomes the largest power of two that does not exceed the number of bins,
    // but at least 256: 300 bins give 256 and 5000 give 4096.
    for (const auto& [bins, channels] : {std::pair(100, 256), {300, 256}, {5000, 4096}, {8192, 8192}}) {
        // Only the first row is complete; the others hold just the ROI count. The Q factor is read
        // with a decimal comma, which makes the corrected maximum 8 x 1.5 = 12.
        Import(kHeader + "<<ROI>>\n1 2\n<<DATA>>\nR\tTotal\tQ factor\n3\t8\t1,5\n" + Repeat("4\n", bins - 1) +
               "<<END>>");
        EXPECT_EQ(std::pair(doc.m_scaler.m_nScalerBins, frame.bar.m_nChannels), std::pair(bins, channels));
    }
    EXPECT_TRUE(doc.IsScalerMode() && IsChecked(ID_DRAW_SCALER));
    EXPECT_EQ(std::pair(doc.m_scaler.Maximum(false), doc.m_scaler.Maximum(true)), std::pair(8, 12));
    EXPECT_EQ(doc.m_spectrum.LiveROIs()[0]->GetBinIntegral(1), 4);
    EXPECT_EQ(doc.m_scaler.m_scalerCounts[1], 0) << "a missing field";
    EXPECT_EQ(std::pair(doc.m_spectrum.GetCount(1), doc.m_spectrum.GetMaxCount()), std::pair(0, 0))
        << "the table brings no spectrum, and none of another measurement stays";
}

TEST_F(TextFormats, ScalerRunStoppedWithinItsFirstDwellComesBack)
{
    Choose(Scaler);
    doc.m_scaler = {};
    // A scaler table may consist of its heading alone, unlike a channel table, which is refused
    // when it has no rows.
    const std::string text = Written(ID_FILE_EXPORT_TEXT);
    EXPECT_THAT(text, HasSubstr("<<DATA>>\r\nTotal\tQ factor\r\n<<END>>"));

    Choose(Pha);
    // Leaves a bin and another mode behind, so the empty table must both clear the bins and bring
    // back scaler mode.
    doc.m_scaler.AppendBin(5, 1.0);
    Run(ID_DRAW_HISTOGRAM);
    Import(text);
    EXPECT_TRUE(doc.IsScalerMode() && IsChecked(ID_DRAW_SCALER)) << "not the spectrum of another measurement";
    EXPECT_EQ(std::pair(doc.m_scaler.m_nScalerBins, frame.bar.m_nChannels), std::pair(0, 256));
}

TEST_F(TextFormats, ImportPassesOverLinesThatNameNoROI)
{
    doc.m_spectrum.SetCounts(std::array{5});
    // Calibration lines belong to ROI lines by position, not by the channel they give: the third,
    // "9.5 122", goes to the third ROI, 30 20, which is turned round to 20-30. The first ROI is
    // out of range and is dropped without shifting the others.
    Import(kHeader + "<<CALIBRATION>>\nLABEL - keV\n4000 661.7\n1 0.0f\n9.5 122\n5000 0.0f\n1 1\n<<ROI>>\n9000 20\n1 "
                     "2\n30 20\n<<END>>");

    EXPECT_THAT(Ranges(), ElementsAre(std::pair(1, 2), std::pair(20, 30)));
    EXPECT_EQ(doc.m_spectrum.LiveROIs()[1]->GetCalibrationPoint(), 122);
    EXPECT_EQ(std::tuple(frame.bar.m_nTimeMode, frame.bar.m_nMeasTime, frame.status.m_nLiveMsTotal),
              std::tuple(TimeMode::Live, 60, 1500));
    EXPECT_EQ(Displayed(), 5) << "without a data section the counts stay";
}

TEST_F(TextFormats, ImportOffersToSaveAndLeavesNoPathToOverwrite)
{
    RunOn(ID_FILE_SAVE_AS, "mine.mcd");
    doc.SetModifiedFlag();
    // The first answer cancels the import and leaves the counts at 0. The second lets it go on
    // without saving, after which the document has no path, so Save cannot write over mine.mcd.
    prompts.answers = {Answer::Cancel, Answer::No};
    const std::string text = kHeader + "<<DATA>>\n7\n8\n9\n<<END>>";

    Import(text);
    EXPECT_EQ(Displayed(), 0);
    Import(text);
    EXPECT_THAT(doc.m_spectrum.GetCounts(), ElementsAre(7, 8, 9));
    EXPECT_EQ(std::tuple(doc.GetPathName(), doc.GetTitle()), std::tuple(Path(), "a.mca"));
}

TEST_F(TextFormats, SpectrumImportedOverASeriesIsAddedToByTheNextRun)
{
    const std::function<void()> series[] = {[&] { GiveCycles({1, 2}); }, [&] { GiveScalerRun(); }};
    for (const auto& give : series) {
        give();
        doc.SetModifiedFlag();
        prompts.answers = {Answer::No};
        Import(kHeader + "<<DATA>>\n7\n8\n9\n<<END>>");
        EXPECT_EQ(std::pair(doc.CountCycles(), doc.m_scaler.Maximum(false)), std::pair(0, 0))
            << "the series is no part of the imported spectrum";

        Start();
        Send(stream.Events(0, 5).Pass(100));
        Run(ID_MEASUREMENT_STOP);
        // The next run adds to the imported counts, so channel 0 has 7 + 5 = 12. This holds
        // whether the import replaced cycles or a scaler run.
        EXPECT_THAT(doc.m_spectrum.GetCounts(0, 2), ElementsAre(12, 8, 9));
    }
}

TEST_F(TextFormats, RefusedImportChangesNothing)
{
    GivePeak();
    const auto before = Snapshot();
    // Covers a broken tag line, a header that ends early, sections without an end, and data
    // without rows. The limit is 8192 channels: 8193 values are one too many, and a channel number
    // must lie in 0 to 8191.
    const std::string cases[] = {
        "",
        "<<PMCA SPECTRUM>> \n" + kHeader,
        "<<PMCA SPECTRUM>>\nTAG - Test\n",
        kHeader + "<<CALIBRATION>>\nLABEL - keV\n0 0.0f\n",
        kHeader + "<<ROI>>\n1 2\n",
        kHeader + "<<DATA>>\n1\n2\n",
        kHeader + "<<DATA>>\n<<END>>",
        kHeader + "<<DATA>>\nChannel\tCount\n<<END>>",
        kHeader + "<<DATA>>\n" + Repeat("1\n", 8193) + "<<END>>",
        kHeader + "<<DATA>>\nChannel\tCount\n8192\t1\n<<END>>",
        kHeader + "<<DATA>>\nChannel\tCount\n-1\t1\n<<END>>",
        kHeader + "<<DATA>>\n" + Repeat("Count", 100000) + "\n8191\n<<END>>",
    };
    for (const std::string& text : cases) {
        Import(text);
        // The loop variable refers to the array element itself, so the difference of the pointers
        // is the index of the failing case.
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Not a valid text file!")) << "case " << &text - cases;
    }
    RunOn(ID_FILE_IMPORT_TEXT, "missing.mca");
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre(HasSubstr("missing.mca")));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TextFormats, CalibrationAndROIFilesSuitAnyChannelCount)
{
    // Without an ROI there is nothing to save, and no text is written.
    EXPECT_EQ(Written(ID_ROI_SAVE), "");
    Run(ID_CALIBRATION_SAVE);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("No available calibration found, calibrate first!"));

    SetChannels(1024);
    GivePeak();
    const std::string calibration = Written(ID_CALIBRATION_SAVE);
    // Files use a scale of 8192 channels whatever the document has. At 1024 channels the slope is
    // divided by 8, 0.5 to 0.0625, and ROI limits are multiplied by 8, so 100-120 becomes 800-960.
    EXPECT_EQ(calibration, "<<CALIBRATION>>\r\n\xB5\r\n1.500000 0.062500");
    EXPECT_EQ(prompts.lastFileRequest.defaultExtension, ".clb");
    EXPECT_EQ(Written(ID_ROI_SAVE), "<<ROI>>\r\n800 960\r\n0 32");

    Run(ID_ROI_DELETE_ALL);
    Run(ID_CALIBRATION_DELETE);
    SetChannels(2048);
    Read(ID_CALIBRATION_LOAD, "a.clb", calibration);
    // At 2048 channels the limits are divided by 4. A pair may come backwards or be split over two
    // lines, as 0 and 32 are, while -1 5 and 0 8192 reach outside 0 to 8191 and give no ROI.
    Read(ID_ROI_LOAD, "a.roi", "<<roi>>\n960 800\n-1 5\n0 8192\n0\n32\n7 x\n1 2");
    // The slope is 0.0625 x 4 = 0.25 here, so channel 200 lies at 1.5 + 200 x 0.25 = 51.50.
    EXPECT_EQ(doc.m_spectrum.FormatChannel(200, true), "51.50 µ");
    EXPECT_THAT(Ranges(), ElementsAre(std::pair(200, 240), std::pair(0, 8)));
}

TEST_F(TextFormats, BadCalibrationAndROIFilesAreNamedAndChangeNothing)
{
    GivePeak();
    const auto before = Snapshot();
    // A wrong tag, a missing number, a NaN and a decimal comma each make the file unsupported.
    for (const char* text : {"<<ROI>>\nkeV\n1 2", "<<CALIBRATION>>\nkeV\n1", "<<CALIBRATION>>\nkeV\nnan 2",
                             "<<CALIBRATION>>\nkeV\n1 0,5"}) {
        Read(ID_CALIBRATION_LOAD, "a.clb", text);
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Not supported file type:a.clb !")) << text;
    }
    // This file can be read, but its slope is zero, so it is turned down for its values and with
    // another message.
    Read(ID_CALIBRATION_LOAD, "a.clb", "<<CALIBRATION>>\nkeV\n661.66 0");
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Invalid calibration parameters!"));
    Read(ID_ROI_LOAD, "a.roi", "");
    RunOn(ID_ROI_LOAD, "b.roi");
    RunOn(ID_CALIBRATION_LOAD, "b.clb");
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Not supported ROI file:a.roi !", "Cannot open ROI file:b.roi !",
                                                    "Cannot open calibration file:b.clb !"));
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace mca
