#include "ui/BottomView.h"
#include "document/CommandIds.h"
#include "print/PrintParams.h"
#include "ui/UiFixture.h"

#include <QHeaderView>
#include <QToolButton>

namespace mca {
namespace {

constexpr int kIntegralColumn = 3;

struct BottomPanel : CUiTest
{
    BottomPanel()
    {
        panel.resize(1366, CBottomView::kHeight);
        for (CROI* roi : rois)
            doc.UpdateAllViews(nullptr, HINT_ROI_ADDED, roi);
    }

    Texts Status(const CMeasInfo& info)
    {
        panel.ShowMeasInfo(info);
        Texts texts;
        for (const QLineEdit* field : user.Find(IDC_STATUS_GROUP).findChildren<QLineEdit*>())
            texts.push_back(field->text().toStdString());
        return texts;
    }

    Texts Names() const { return user.Column(IDC_ROI_LIST, 0); }

    Texts SelectedROIs() const
    {
        Texts names;
        for (const CROI* roi : doc.m_spectrum.LiveROIs()) {
            if (roi->IsSelected())
                names.push_back(roi->GetName());
        }
        return names;
    }

    CBottomView panel{doc};
    CUser user{panel};
    QTreeWidget& list = user.Find<QTreeWidget>(IDC_ROI_LIST);
    const std::vector<CROI*> rois = {&AddPeak(100), &AddPeak(200, 400), &AddPeak(300)};
};

TEST_F(BottomPanel, TheStatusRowFollowsThePresetAndTheTimeMode)
{
    CMeasInfo info;
    info.m_nRealMsTotal = 61999;
    info.m_nLiveMsTotal = 55000;
    info.m_nTotalPresetMs = 10000;
    info.m_nRealTicks = 9150;
    info.m_nLiveTicks = 9950;
    info.m_dDeadTimeRatio = 0.0512;
    info.m_nAcquisitions = 5000000000;
    info.m_nInputRate = 1234;
    info.m_nOutOfRange = 7;
    EXPECT_THAT(Status(info), ElementsAre("61", "1", "-", "-", "5.12 %", "5000000000", "1234", "7"));

    info.m_nTimeMode = TimeMode::Live;
    info.m_dDeadTimeRatio = 1.0;
    EXPECT_THAT(Status(info), ElementsAre("55", "0", "-", "-", "100.00 %", "5000000000", "1234", "7"));

    info.m_nLiveTicks = 15000;
    info.m_dDeadTimeRatio = 1.2;
    EXPECT_THAT(Status(info), ElementsAre("55", "0", "-", "-", "100 %", "5000000000", "1234", "7"));

    info.m_bCountPreset = true;
    info.m_nCountPreset = 1000;
    for (const auto& [progress, remaining] : {std::pair(400, "600"), std::pair(1200, "0")}) {
        info.m_nPresetProgress = progress;
        EXPECT_THAT(Status(info),
                    ElementsAre("55", "-", std::to_string(progress), remaining, "100 %", "5000000000", "1234", "7"));
    }
}

TEST_F(BottomPanel, ReadoutListAndPrintedPageFollowTheCalibration)
{
    doc.m_spectrum.m_calibration = {0.0, 0.5, "<b>k", true, false};
    doc.Commands().Execute(ID_CALIBRATION_SHOW);
    CBottomValues values{.m_nChannel = 101, .m_nCounts = 42, .m_nSpectrum = 2, .m_nSpectra = 5};
    doc.UpdateAllViews(nullptr, HINT_CURSOR_VALUES, &values);
    EXPECT_EQ(user.Text(IDC_CURSOR_SPECTRUM), "3 of 5");
    EXPECT_EQ(user.Find<QLabel>(IDC_CURSOR_LABEL).textFormat(), Qt::PlainText);

    panel.hide();
    CPrintParams page;
    doc.UpdateAllViews(nullptr, HINT_PRINT_PARAMS, &page);
    EXPECT_THAT((Texts{page.m_strCursorLabel, page.m_strCursorPos, page.m_strCursorCounts}),
                ElementsAre("<b>k:", "50.50", "42"));
    ASSERT_EQ(page.m_roiTable.value().rows.size(), 3u);
    EXPECT_EQ(page.m_roiTable->columns[5].title, "Centroid [<b>k]");
    EXPECT_EQ(page.m_roiTable->rows[1].color, rois[1]->GetColor());
    EXPECT_THAT(page.m_roiTable->rows[1].cells,
                ElementsAre("ROI2", "95.00", "105.00", "400", "400", "100.00", rois[1]->GetFWHMText(), "5.00",
                            rois[1]->GetNetAreaErrorText()));

    values.m_nSpectra = 0;
    doc.Commands().Execute(ID_CALIBRATION_SHOW);
    doc.UpdateAllViews(nullptr, HINT_CURSOR_VALUES, &values);
    EXPECT_EQ(list.headerItem()->text(1), "Start [ch]");
    EXPECT_EQ(user.Text(IDC_CURSOR_POSITION), "101");
    EXPECT_EQ(user.Text(IDC_CURSOR_SPECTRUM), "1 of 1");
}

// The panel's width in a window that fills a screen of 1366 pixels, and in the narrowest window.
TEST_F(BottomPanel, TheROIListShowsEveryTitleAndFigureWholeAndScrollsOnlyWhenItMust)
{
    std::vector<int> counts(kMaxChannels, 0);
    for (const int channel : {2650, 7000})
        counts[channel] = 150547277;
    doc.m_spectrum.SetCounts(counts);
    doc.m_spectrum.AddROI(2560, 2740);
    doc.m_spectrum.AddROI(100, 8000);
    doc.UpdateAllViews(nullptr, HINT_ROIS_REPLACED);
    doc.m_spectrum.m_calibration = {-13.5, 0.2547, "keV", true, false};
    doc.Commands().Execute(ID_CALIBRATION_SHOW);
    ASSERT_EQ(list.headerItem()->text(5), "Centroid [keV]");

    for (const auto& [width, scrolls] : {std::pair(1330, false), std::pair(700, true), std::pair(1330, false)}) {
        SCOPED_TRACE(width);
        panel.resize(width, CBottomView::kHeight);
        QApplication::processEvents();
        const QAbstractItemView& view = list;
        for (int column = 0; column < list.columnCount(); ++column) {
            EXPECT_GE(list.columnWidth(column), list.header()->sectionSizeHint(column)) << column;
            EXPECT_GE(list.columnWidth(column), view.sizeHintForColumn(column)) << column;
        }
        EXPECT_EQ(list.header()->length() > list.viewport()->width(), scrolls);
    }

    // As the user drags it in a wide window, and then the figures of a run come in.
    panel.resize(1900, CBottomView::kHeight);
    QApplication::processEvents();
    list.header()->resizeSection(0, 250);
    doc.UpdateAllViews(nullptr, HINT_ROI_VALUES);
    EXPECT_EQ(list.columnWidth(0), 250);
}

TEST_F(BottomPanel, TheArrowsAndAddROIAskTheSpectrumView)
{
    CHintRecorder view(doc.Views());
    for (QToolButton* arrow : user.Find(IDC_CURSOR_STEP).findChildren<QToolButton*>())
        arrow->click();
    user.Click(IDC_ADD_ROI);
    EXPECT_THAT(view.hints, ElementsAre(HINT_CURSOR_LEFT, HINT_CURSOR_RIGHT, HINT_ADD_ROI));
}

TEST_F(BottomPanel, TheHighlightedRowSelectsItsROIExceptDuringARun)
{
    user.ClickRow(IDC_ROI_LIST, 0);
    EXPECT_THAT(SelectedROIs(), ElementsAre("ROI1"));

    panel.LockROISelection(true);
    user.ClickRow(IDC_ROI_LIST, 1);
    doc.UpdateAllViews(nullptr, HINT_ROI_VALUES);
    EXPECT_THAT(SelectedROIs(), ElementsAre("ROI1"));

    panel.LockROISelection(false);
    user.ClickRow(IDC_ROI_LIST, 1);
    EXPECT_THAT(SelectedROIs(), ElementsAre("ROI2"));
    user.ClickRow(IDC_ROI_LIST, 3);
    EXPECT_THAT(SelectedROIs(), IsEmpty());
}

TEST_F(BottomPanel, ARebuiltListHighlightsTheSelectedROI)
{
    for (const bool locked : {false, true}) {
        panel.LockROISelection(false);
        user.ClickRow(IDC_ROI_LIST, 1);
        panel.LockROISelection(locked);
        doc.UpdateAllViews(nullptr, HINT_ROIS_REPLACED);
        EXPECT_THAT(SelectedROIs(), ElementsAre("ROI2"));
        EXPECT_THAT(list.selectedItems(), ElementsAre(list.topLevelItem(1)));
    }

    doc.Commands().Execute(ID_ROI_DELETE_ALL);
    doc.UpdateAllViews(nullptr, HINT_ROI_VALUES);
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(BottomPanel, DeletingTakesOneROIAndSelectsNoOther)
{
    user.ClickRow(IDC_ROI_LIST, 1);
    QTest::simulateEvent(&list, true, Qt::Key_Delete, {}, {}, /*repeat=*/true);
    EXPECT_FALSE(rois[1]->IsDeleted() || doc.IsModified());
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_TRUE(rois[1]->IsDeleted() && doc.IsModified());

    user.Click(IDC_DELETE_ROI);
    user.Click(IDC_ROI_PROPERTIES);
    EXPECT_EQ(prompts.messages, Texts(2, "Please select one ROI."));
    EXPECT_THAT(SelectedROIs(), IsEmpty());

    user.ClickRow(IDC_ROI_LIST, 1);
    user.Click(IDC_DELETE_ROI);
    EXPECT_TRUE(rois[2]->IsDeleted());
    EXPECT_THAT(Names(), ElementsAre("ROI1"));
}

TEST_F(BottomPanel, TheSheetOpensByButtonAndDoubleClickAndItsChangesAreListed)
{
    InDialog([&] { user.DoubleClickRow(IDC_ROI_LIST, 0); },
             [](const CUser& sheet) {
                 sheet.Type(IDC_PAGE_END, "250");
                 sheet.Click(IDOK);
             });
    EXPECT_THAT(user.Column(IDC_ROI_LIST, kIntegralColumn), ElementsAre("500", "400", "100"));
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    InDialog([&] { user.Click(IDC_ROI_PROPERTIES); },
             [](const CUser& sheet) {
                 EXPECT_EQ(sheet.Text(IDC_PAGE_END), "250");
                 sheet.Click(IDOK);
             });
    EXPECT_FALSE(doc.IsModified()) << "nothing was changed";
}

TEST_F(BottomPanel, ROIEditsAreListedThoughCalibrateIsCancelled)
{
    struct CEditingFrame : CFakeFrame
    {
        std::optional<CCalibrationInfo> RunCalibrateDialog(CSpectrum& spectrum) override
        {
            spectrum.LiveROIs().front()->SetName("Cs-137");
            return std::nullopt;
        }
    } editingFrame;
    doc.SetFrame(editingFrame);
    user.Click(IDC_CALIBRATE);
    doc.SetFrame(frame);
    EXPECT_EQ(Names().front(), "Cs-137");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(BottomPanel, ValuesFollowARunByThePanelsTimer)
{
    doc.Commands().Execute(ID_MEASUREMENT_START);
    ASSERT_TRUE(doc.IsAcquiring());
    doc.m_spectrum.AddSimulatedEvent(100);
    clock.Advance(1000);
    QMetaObject::invokeMethod(panel.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly), "timeout");
    EXPECT_EQ(user.Column(IDC_ROI_LIST, kIntegralColumn).front(), "101");
}

} // namespace
} // namespace mca
