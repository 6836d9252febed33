/*
 * Builds the bytes of a stored measurement for a chosen format version, opens them through the
 * file commands and checks what the document, the bar and the profile take from them.
 * CStoredDocument holds the few values that the tests vary, and its Bytes method adds or leaves
 * out fields by version. The same bytes serve for the round trip, for damaged files, which have to
 * leave the Snapshot as it was, and for adding a stored spectrum to the current one.
 */
#include "document/DocumentFixture.h"
#include "support/Bytes.h"

namespace mca {
namespace {

using enum AcquisitionMode;

// A Multi-cycle PHA document of 1024 channels with two cycles and two scaler bins, as each version wrote it.
struct CStoredDocument
{
    int version = 0x10012;
    int multiMode = 1;
    int cyclesAsked = 2;
    int current = 0;
    int cycles = 2;
    int bins = 2;
    int sumView = 0;
    // Follows version unless it is set, which works because version is declared and so initialised
    // first. Set alone, it puts a newer calibration inside a readable document.
    int calibrationVersion = version;

    std::string Bytes() const
    {
        CBytes b;
        b.Raw("SP98").Words({version});
        if (version >= 0x10003) {
            // The last two words are the peaking code 12 and the threshold 40. They are written
            // from 0x10003 on, but the bar is expected to take them only from 0x10008 on.
            b.Words({version, 0, 1, 0, 1, 60, 0, 12, 40});
            if (version >= 0x10004)
                b.Words({0, 77});
            if (version >= 0x10005)
                b.Words({0, multiMode, cyclesAsked, 0, 1024});
            if (version >= 0x10010)
                b.Words({1});
            b.Words({version}).Padded(10).Words({5000}).Text("");
            if (version >= 0x10006)
                b.Padded(6, {0, 0, 0, 1500}).Padded(version >= 0x10008 ? 2 : 1).Padded(8).Words({1000, 0});
            if (version >= 0x10008)
                b.Words({4000});
        }
        b.Words({version, 1024}).Padded(8192, {99}).Words({99, 0, 0});
        b.Words({calibrationVersion}).Double(1).Double(2).Words({1});
        if (version >= 0x10002)
            b.Text("keV");
        if (version < 0x10005)
            return b.bytes;

        b.Words({current, cycles});
        // At most two cycles are written whatever the count says, so a count of kMaxInt promises
        // data that the file does not hold.
        for (int i = 0; i < std::min(cycles, 2); ++i) {
            // Before 0x10009 a cycle is stored as a file name instead of its counts. No test here
            // writes c.SPE, so the stored spectrum with its 99 stays on display for those
            // versions.
            b.Words({version, i});
            (version >= 0x10009 ? b.Padded(8192, {10 + i}) : b.Text("c.SPE")).Words({1000, 900});
        }
        b.Words({bins, 30, 20});
        if (version >= 0x10007)
            b.Double(1.0).Double(2.0);
        if (version >= 0x10009)
            b.Words({sumView});
        return b.bytes;
    }
};

class DocumentArchive : public CDocumentFixture
{
protected:
    void Open(const CStoredDocument& stored) { Read(ID_FILE_OPEN, "a.mcd", stored.Bytes()); }
};

TEST_F(DocumentArchive, CurrentVersionIsWrittenAsItWasRead)
{
    // The sum view keeps the stored 99 on display. Without it the current cycle would replace that
    // with its own 10, and the written bytes would differ from those read.
    const CStoredDocument stored{.sumView = 1};
    Open(stored);
    EXPECT_EQ(doc.GetTitle(), "a.mcd");
    EXPECT_THAT(frame.recentFiles, ElementsAre(folder / "a.mcd"));
    EXPECT_THAT(view.hints, testing::IsSupersetOf({HINT_ROIS_REPLACED, HINT_CALIBRATION, HINT_FULL_ZOOM_RESET}));
    EXPECT_EQ(frame.cursor, 0);
    EXPECT_EQ(frame.status.m_nLiveMsTotal, 4000);
    EXPECT_TRUE(Written(ID_FILE_SAVE_AS) == stored.Bytes());
}

TEST_F(DocumentArchive, EveryVersionBringsWhatItHolds)
{
    for (int version = 0x10001; version <= 0x10012; ++version) {
        SCOPED_TRACE(version - 0x10000);
        // Each version starts from the same profile, mode and empty document; otherwise values
        // left by the version before could pass for values read.
        profile.values = {{"HWControlParams/Channels", "256"}};
        Choose(Pha);
        doc.OnNewDocument();
        Open({.version = version});

        EXPECT_EQ(std::tuple(doc.m_spectrum.GetChannels(), doc.m_params.m_nChannels, frame.bar.m_nChannels),
                  std::tuple(1024, 1024, 1024));
        EXPECT_EQ(doc.m_spectrum.m_calibration.m_dB, 2);
        EXPECT_EQ(doc.m_measInfo.m_nRealMsTotal, version >= 0x10003 ? 5000 : 0);
        EXPECT_EQ(doc.CountCycles(), version >= 0x10005 ? 2 : 0);
        // From 0x10007 on the bins have factors, so the corrected maximum is the larger of 30 * 1
        // and 20 * 2 = 40. Older bins count with factor 1, which gives 30.
        EXPECT_EQ(doc.m_scaler.Maximum(true), version >= 0x10007 ? 40 : version >= 0x10005 ? 30 : 0);
        EXPECT_EQ(std::pair(frame.bar.m_nThreshold, frame.bar.m_nPeakingCode),
                  version >= 0x10008 ? std::pair(40, 12) : std::pair(32, 127));
        EXPECT_EQ(profile.values["HWControlParams/DefaultThreshold"], version >= 0x10008 ? "1" : "0");
        EXPECT_EQ(Displayed(), version >= 0x10009 ? 10 : 99);
        EXPECT_EQ(profile.values.contains("HWControlParams/MeasTimeUnit"), version >= 0x10010);
    }
}

TEST_F(DocumentArchive, CustomThresholdThatTheFileDoesNotReplaceKeepsItsFraction)
{
    profile.values["HWControlParams/DefaultThreshold"] = "1";
    profile.values["HWControlParams/SigRec"] = "25";
    // This version's threshold is not taken, so the user's 25 of 256 channels becomes 100 of 1024.
    Open({.version = 0x10007});
    EXPECT_EQ(doc.m_params.m_nThreshold, 100);

    // Going from 8192 to 256 channels divides by 32 and rounds: 50 gives 1.56 and so 2. A
    // threshold above zero does not drop below 1 (3 gives 1), 8191 stops at the last channel, 255,
    // and 0 stays 0.
    for (const auto& [before, after] : {std::pair(3, 1), {30, 1}, {50, 2}, {8191, 255}, {0, 0}}) {
        CHardwareSetup setup{.customThreshold = before};
        setup.ChangeChannels(256);
        EXPECT_EQ(setup.customThreshold, after);
    }
}

TEST_F(DocumentArchive, OldUnfinishedRunGainsItsRunningCycle)
{
    // Two of five cycles are stored, and in this version the running third exists only as the
    // displayed spectrum. Loading appends it with index 2; the same file in the current version
    // stays at two cycles.
    Open({.version = 0x10011, .cyclesAsked = 5, .current = 1});
    EXPECT_THAT(CycleCounts(), ElementsAre(10, 11, 99));
    const CMultiSpectrumItem& last = doc.m_items.back();
    EXPECT_EQ(std::tuple(doc.m_nCurrentItem, last.m_nIndex, last.m_nRealTime, last.m_nLiveTime),
              std::tuple(2, 2, 1000, 0));

    Open({.cyclesAsked = 5});
    EXPECT_EQ(doc.CountCycles(), 2);
}

TEST_F(DocumentArchive, StoredSpectrumStaysOnDisplayWhereNoCycleCanBeShown)
{
    // An index outside the list moves to the nearest cycle, 7 to 1 and -1 to 0, but that cycle is
    // not shown in place of the stored spectrum. The sum view is dropped if there are no cycles to
    // add up.
    const std::pair<CStoredDocument, int> cases[] = {
        {{.current = 7}, 1},
        {{.current = -1}, 0},
        {{.current = 3, .cycles = 0, .sumView = 1}, 0},
        {{.current = 1, .sumView = 1}, 1},
        {{.multiMode = 0}, 0},
    };
    for (const auto& [stored, index] : cases) {
        Open(stored);
        EXPECT_EQ(std::tuple(Displayed(), doc.m_nCurrentItem, doc.m_bSumView),
                  std::tuple(99, index, stored.sumView && stored.cycles));
    }
}

TEST_F(DocumentArchive, RefusedFileGetsOneMessageAndChangesNothing)
{
    GiveCycles({1, 2});
    doc.m_spectrum.AddROI(1, 5);
    RunOn(ID_FILE_SAVE_AS, "mine.mcd");
    doc.SetModifiedFlag();
    const auto before = Snapshot();

    const char* const damaged = "Unexpected file format.";
    const char* const tooNew = "Invalid spectrum file version!";
    const std::string good = CStoredDocument().Bytes();
    // The 8193 bins need 98316 bytes, which the added zeros supply, so that file is refused for
    // its count and not for its length. The last two names differ in case: .SPE is read as a
    // temporary spectrum, while .spe is read as a document even if it begins with MSPF.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"a.mcd", "", damaged},
        {"a.mcd", "Hello, world", "Not a spectrum file!"},
        {"a.mcd", good.substr(0, 200), damaged},
        {"a.mcd", good.substr(0, good.size() - 1), damaged},
        {"a.mcd", CStoredDocument{.version = 0x10013}.Bytes(), tooNew},
        {"a.mcd", CStoredDocument{.calibrationVersion = 0x10013}.Bytes(), tooNew},
        {"a.mcd", CStoredDocument{.cycles = -1}.Bytes(), damaged},
        {"a.mcd", CStoredDocument{.cycles = kMaxInt}.Bytes(), damaged},
        {"a.mcd", CStoredDocument{.bins = 8193}.Bytes() + std::string(100000, '\0'), damaged},
        {"a.SPE", "Hello, world", "Not a temporary spectrum file!"},
        {"a.SPE", CBytes().Raw("MSPF").Padded(8198, {0x10012, 0x10012}).bytes, damaged},
        {"a.spe", "MSPF....", "Not a spectrum file!"},
    };
    for (const auto& [name, bytes, message] : cases) {
        prompts.answers = {Answer::No};
        Read(ID_FILE_OPEN, name, bytes);
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre(message));
        EXPECT_EQ(Snapshot(), before) << message;
    }
    EXPECT_THAT(view.hints, IsEmpty());
}

TEST_F(DocumentArchive, MoreThan8192CyclesAreAllSaved)
{
    GiveCycles(std::vector<int>(8200, 3));
    CMeasurement loaded;
    ReadDocumentArchive(BytesOf(WriteDocumentArchive(doc)), loaded);
    EXPECT_EQ(std::pair(loaded.CountCycles(), loaded.m_nCurrentItem), std::pair(8200, 8199));
}

TEST_F(DocumentArchive, DrawStyleFollowsTheModeOfTheLoadedMeasurement)
{
    Run(ID_DRAW_DOTS);
    Run(ID_SCALE_LINEAR);
    Choose(Scaler);
    RunOn(ID_FILE_SAVE_AS, "scaler.mcd");

    Open({});
    EXPECT_TRUE(IsChecked(ID_DRAW_DOTS));
    RunOn(ID_FILE_OPEN, "scaler.mcd");
    EXPECT_TRUE(IsChecked(ID_DRAW_SCALER));
    EXPECT_EQ(frame.autoZooms, 2);
}

TEST_F(DocumentArchive, StoredSpectrumIsScaledAndAddedOrSubtracted)
{
    doc.m_spectrum.SetCounts(std::array{10, 21, 30, kMaxInt});
    RunOn(ID_FILE_SAVE_AS, "stored.mcd");
    // The fields are file, count factor, channel factor and subtract. Channel i takes stored
    // channel i divided by the channel factor, rounded down: with 2, channels 0 and 1 both take
    // 10; with 0.5, channel 1 takes channel 2. Scaled counts are rounded, 21 * 0.5 to 11, and
    // results stay between 0 and kMaxInt.
    const std::pair<CManipulation, std::vector<int>> cases[] = {
        {{"stored.mcd", 1, 1, false}, {110, 121, 130, kMaxInt}},
        {{"stored.mcd", 0.5, 1, true}, {95, 89, 85, 0}},
        {{"stored.mcd", 1, 2, false}, {110, 110, 121, 121}},
        {{"stored.mcd", 1, 0.5, false}, {110, 130, 100, 100}},
        {{"stored.mcd", 1, 1e-300, false}, {110, 100, 100, 100}},
        {{"stored.mcd", 1, 0, false}, {100, 100, 100, 100}},
        {{"", 1, 1, false}, {100, 100, 100, 100}},
    };
    for (const auto& [manipulation, expected] : cases) {
        doc.m_spectrum.SetCounts(std::vector<int>(4, 100));
        frame.manipulation = manipulation;
        Run(ID_FILE_OPEN_AND_MANIPULATION);
        EXPECT_EQ(doc.m_spectrum.GetCounts(0, 3), expected);
    }
}

TEST_F(DocumentArchive, AddingTakesOnlyTheCountsAndOnlyFromAWholeFile)
{
    const auto before = Snapshot();
    const std::string bytes = CStoredDocument().Bytes();
    frame.manipulation = {"a.mcd"};

    Read(ID_FILE_OPEN_AND_MANIPULATION, "a.mcd", bytes.substr(0, bytes.size() - 1));
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Unexpected file format."));
    EXPECT_EQ(Snapshot(), before);

    Read(ID_FILE_OPEN_AND_MANIPULATION, "a.mcd", bytes);
    EXPECT_EQ(Displayed(), 99);
    EXPECT_TRUE(doc.IsModified()) << "the sum is saved nowhere";
    // With the added counts and the modified flag taken back, an equal Snapshot shows that no
    // cycles, calibration, name or settings came from the file.
    doc.m_spectrum.Reset();
    doc.SetModifiedFlag(false);
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace mca
