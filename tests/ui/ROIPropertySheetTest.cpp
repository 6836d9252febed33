/*
 * Drives the ROI property sheet as a modal dialog. Edit opens it on a ROI from 100 to 200 in a
 * spectrum of 1024 channels, runs the given steps inside it and returns whether it was accepted.
 * Steps that do not get past OK end in a cancel, since InDialog rejects a dialog left open.
 */
#include "ui/ROIPropertySheet.h"
#include "ui/UiFixture.h"

#include <QListWidget>

namespace mca {
namespace {

struct ROISheet : CUiTest
{
    ROISheet() { doc.m_spectrum.SetChannels(1024); }

    bool Edit(const std::function<void(const CUser&)>& operate, const std::string& unit = "keV")
    {
        bool accepted = false;
        InDialog([&] { accepted = EditROIProperties(roi, unit, prompts, nullptr); }, operate);
        return accepted;
    }

    CROI& roi = doc.m_spectrum.AddROI(100, 200);
};

TEST_F(ROISheet, OkGivesTheROIAllThatWasSetAndCancelNothing)
{
    const auto change = [](const CUser& user) {
        // Typing stops at 40 of these 45 characters, as the name checked at the end shows.
        user.Type(IDC_PAGE_NAME, QString(45, 'n'));
        user.Type(IDC_PAGE_START, "300");
        user.Find<QListWidget>(IDC_PAGE_COLORS).setCurrentRow(7);
        // This leaves the current row at 7, so the colour has to come from the current row and not
        // from the selection.
        user.Find<QListWidget>(IDC_PAGE_COLORS).clearSelection();
        EXPECT_FALSE(user.IsEnabled(IDC_PAGE_VALUE));
        user.Click(IDC_PAGE_INVOLVED);
        EXPECT_TRUE(user.HasFocus(IDC_PAGE_VALUE));
        user.Type(IDC_PAGE_VALUE, "661.657");
    };
    EXPECT_FALSE(Edit(change));
    EXPECT_EQ(roi.GetName(), "ROI1");

    EXPECT_TRUE(Edit([&](const CUser& user) {
        change(user);
        QTest::keyClick(&user.Find(IDC_PAGE_START_SPIN), Qt::Key_Return);
    }));
    EXPECT_EQ(roi.GetName(), std::string(40, 'n'));
    // The new start of 300 lies beyond the end of 200, so the two change places.
    EXPECT_EQ(std::pair(roi.GetStart(), roi.GetEnd()), std::pair(200, 300));
    EXPECT_EQ(roi.GetColorIndex(), 7);
    EXPECT_EQ(roi.GetCalibrationPoint(), 661.657);
}

TEST_F(ROISheet, ARefusedEntryKeepsItOpenWithTheFocusOnTheField)
{
    // With a calibration point the value field is enabled from the start, which the last case
    // needs to type into it.
    roi.SetCalibrationPoint(1, "keV");
    // 4294967301 is 2^32 + 5 and would pass as 5 if it were cut to 32 bits. The name of 41
    // characters gets in only because the text is set directly.
    const std::tuple<int, QString, const char*> cases[] = {
        {IDC_PAGE_START, "", "Please enter an integer."},
        {IDC_PAGE_END, "1024", "Please enter an integer between 0 and 1023."},
        {IDC_PAGE_END, "4294967301", "Please enter an integer between 0 and 1023."},
        {IDC_PAGE_NAME, QString(41, 'n'), "Please enter no more than 40 characters."},
        {IDC_PAGE_VALUE, "inf", "Please enter a number."},
    };
    for (const auto& [field, text, message] : cases) {
        EXPECT_FALSE(Edit([&](const CUser& user) {
            user.Find<QLineEdit>(field).setText(text);
            user.Click(IDOK);
            EXPECT_TRUE(user.HasFocus(field)) << message;
        }));
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre(message));
    }
}

TEST_F(ROISheet, ALongUnitFromAFileDoesNotStandInTheWayOfOk)
{
    EXPECT_TRUE(Edit([](const CUser& user) { user.Click(IDOK); }, "electron volts"));
}

TEST_F(ROISheet, CalibratedPositionsFollowTheFieldsWhileTheyParse)
{
    Edit([](const CUser& user) { EXPECT_FALSE(user.Find(IDC_PAGE_CALIBRATED_START).isVisible()); });

    doc.m_spectrum.m_calibration = {1.0, 0.5, "keV", true, true};
    Edit([](const CUser& user) {
        // 1.0 + 0.5 * 100 = 51.
        EXPECT_EQ(user.Text(IDC_PAGE_CALIBRATED_START), "51.00 keV");
        user.Type(IDC_PAGE_END, "1022");
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&user.Find(IDC_PAGE_END_SPIN), Qt::Key_Up);
        EXPECT_EQ(user.Text(IDC_PAGE_END), "1023");
        user.Type(IDC_PAGE_END, "");
        // An empty field leaves the last position that could be read, 1.0 + 0.5 * 1023 = 512.5,
        // and gives no message.
        EXPECT_EQ(user.Text(IDC_PAGE_CALIBRATED_END), "512.50 keV");
    });
    EXPECT_THAT(prompts.messages, IsEmpty());
}

} // namespace
} // namespace mca
