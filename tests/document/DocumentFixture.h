/*
 * Gives each test a document wired to a fake frame, a recording view and scripted services, and
 * the helpers to drive it. Commands go through Run, with answers and files queued in prompts
 * beforehand. For a run, Start comes first, Send passes words to the reader, and only a tick or a
 * stop makes the document take them. Results are read through Displayed, CycleCounts,
 * TemporaryFiles and Snapshot.
 */
#pragma once

#include "document/CommandIds.h"
#include "document/Hints.h"
#include "document/MCADoc.h"
#include "document/formats/DocumentArchive.h"
#include "support/Bytes.h"
#include "support/FakeFrame.h"
#include "support/TestServices.h"
#include "support/WaitUntil.h"
#include "support/WordStream.h"

#include <gmock/gmock.h>

namespace mca {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct CHintRecorder final : CView
{
    using CView::CView;
    void OnUpdate(CView*, int hint, const CHintObject&) override { hints.push_back(hint); }

    std::vector<int> hints;
};

// A new document of 256 channels with one scripted analyser. A message that the test does not take fails it.
class CDocumentFixture : public testing::Test, protected CTestServices
{
protected:
    CDocumentFixture()
    {
        // The document is already constructed here, so it is OnNewDocument that brings in the 256
        // channels. Hints from this setup are cleared to leave a test only its own.
        profile.values["HWControlParams/Channels"] = "256";
        doc.SetFrame(frame);
        doc.OnNewDocument();
        view.hints.clear();
    }

    ~CDocumentFixture() override { EXPECT_THAT(prompts.messages, IsEmpty()); }

    bool Run(int command) { return doc.Commands().Execute(command); }
    bool IsEnabled(int command) { return doc.Commands().State(command).enabled; }
    bool IsChecked(int command) { return doc.Commands().State(command).checked; }

    void RunOn(int command, const Path& file)
    {
        prompts.files = {folder / file};
        Run(command);
    }

    void Read(int command, const Path& file, std::string_view bytes)
    {
        WriteFileAtomically(folder / file, bytes);
        RunOn(command, file);
    }

    std::string Written(int command)
    {
        RunOn(command, "written");
        return ReadWholeFile(folder / "written");
    }

    // All that a refused file must leave alone.
    auto Snapshot()
    {
        // The archive goes in as a hash, which shows that something changed but not what; it also
        // keeps the failure text short.
        return std::tuple(std::hash<std::string>()(BytesOf(WriteDocumentArchive(doc))), doc.GetPathName(),
                          doc.GetTitle(), doc.IsModified(), profile.values, doc.m_spectrum.LiveROIs());
    }

    // As the user does on the control bar.
    void Choose(AcquisitionMode mode, int cycles = 1, int time = 1, TimeUnit unit = TimeUnit::Seconds)
    {
        frame.bar.CopyAcquisitionFields({.m_nMultiMode = mode != AcquisitionMode::Pha,
                                         .m_nScalerMode = mode == AcquisitionMode::Scaler,
                                         .m_nCycles = cycles,
                                         .m_nMeasTime = time,
                                         .m_nMeasTimeUnit = unit});
        frame.barModified = true;
        doc.SyncDrawModeWithMode();
    }

    // Stored cycles with these counts in channel 0, the last one on display.
    void GiveCycles(const std::vector<int>& counts)
    {
        Choose(AcquisitionMode::MultiCyclePha, static_cast<int>(counts.size()));
        // Works below the commands, so it adds to cycles already there and does not mark the
        // document modified.
        for (const int count : counts)
            doc.m_spectrum.SetCounts(doc.AppendCycle({{count}, 1000, 100}).m_counts);
    }

    void Start()
    {
        // Words left from an earlier run would otherwise go out with the next Send. A failed
        // assertion below leaves only this helper, not the test.
        stream = {};
        Run(ID_MEASUREMENT_START);
        ASSERT_TRUE(doc.IsAcquiring());
    }

    // Returns when the reader has the words.
    void Send(CWordStream& words)
    {
        driver.Send(words.Take());
        ASSERT_TRUE(WaitUntil([&] { return driver.IsDrained(); }));
    }

    template <typename Condition>
    void TickUntil(Condition condition)
    {
        // Each try moves the clock by 200 ms before the update, so the condition is first checked
        // after one tick.
        ASSERT_TRUE(WaitUntil([&] {
            clock.Advance(200);
            doc.UpdateAcquisition();
            return condition();
        }));
    }

    void TickUntilTheRunEnds()
    {
        TickUntil([&] { return !doc.IsAcquiring(); });
    }

    std::vector<std::string> TemporaryFiles()
    {
        // The files are written in the background, so the folder is read only when that is done.
        // The set returns the names sorted.
        EXPECT_TRUE(WaitUntil([&] { return !doc.IsWritingRecovery(); }));
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "tempspe"))
            names.insert(entry.path().filename());
        return {names.begin(), names.end()};
    }

    std::vector<int> CycleCounts()
    {
        std::vector<int> counts;
        for (const CMultiSpectrumItem& item : doc.m_items)
            counts.push_back(item.GetCount(0));
        return counts;
    }

    int Displayed() { return doc.m_spectrum.GetCount(0); }

    CFakeFrame frame;
    // The order of members matters: doc is built after frame, and view, which registers with doc,
    // is destroyed before it.
    CMCADoc doc{services, [](CPortSelection&) {}};
    CHintRecorder view{doc.Views()};
    CWordStream stream;
};

} // namespace mca
