/*
 * Covers three small dialogs: adding or subtracting a spectrum file, choosing a device port, and
 * managing simulation threads. The port tests run several CPortSelection objects on one profile
 * and one driver, so a port claimed by one is missing from the list built for another. The
 * simulation tests move the test clock by hand, which lets them compare the remaining times
 * exactly.
 */
#include "ui/AddPhaSpectrumDlg.h"
#include "ui/PortSelectionDlg.h"
#include "ui/SimulationThreadDlg.h"
#include "ui/UiFixture.h"

#include <QListWidget>

namespace mca {
namespace {

using AddSpectrum = CUiTest;

TEST_F(AddSpectrum, GivesWhatWasEnteredOnceTheRatiosAreNumbers)
{
    AddPhaSpectrumDlg dialog(services);
    const CUser user(dialog);
    EXPECT_EQ(user.Text(IDC_ADD_VALUE_RATIO), "1");
    user.Type(IDC_ADD_FILE, "background.mcd");
    user.Click(IDC_ADD_MINUS);
    user.Type(IDC_ADD_CHANNEL_RATIO, "2x");
    user.Click(IDOK);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Please enter a number."));
    EXPECT_TRUE(user.HasFocus(IDC_ADD_CHANNEL_RATIO));

    // Blanks around the number and an exponent are accepted: this reads as -0.25.
    user.Type(IDC_ADD_CHANNEL_RATIO, " -2.5e-1 ");
    QTest::keyClick(&user.Find(IDC_ADD_CHANNEL_RATIO), Qt::Key_Return);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const auto& [file, valueRatio, channelRatio, minus] = dialog.GetManipulation();
    EXPECT_EQ(std::tie(file, valueRatio, channelRatio, minus), std::tuple("background.mcd", 1.0, -0.25, true));
}

TEST_F(AddSpectrum, BrowseStartsInTheFolderOfTheLastChoice)
{
    // The folder's name contains the file's name, so cutting the path at the first "run.mcd" would
    // give /data/ instead of the folder.
    const std::string chosen = "/data/run.mcd.d/run.mcd";
    prompts.files = {chosen};
    AddPhaSpectrumDlg first(services);
    const CUser user(first);
    user.Click(IDC_ADD_BROWSE);
    EXPECT_EQ(user.Text(IDC_ADD_FILE), chosen);

    AddPhaSpectrumDlg second(services);
    CUser(second).Click(IDC_ADD_BROWSE);
    EXPECT_EQ(prompts.lastFileRequest.suggestion, "/data/run.mcd.d/");
}

struct SelectDevice : testing::Test, CTestServices
{
    SelectDevice()
    {
        // The ports are set after the dialog has been built, so the list has to be filled below.
        // With port 1 claimed, its rows are ports 0 and 2.
        driver.ports = {0, 1, 2};
        otherInstance.Select(1);
        dialog.FillPortList();
    }

    CPortSelection otherInstance{profile, clock, driver};
    CPortSelection ports{profile, clock, driver};
    CPortSelectionDlg dialog{ports};
    CUser user{dialog};
    QListWidget& list = user.Find<QListWidget>(IDC_PORT_LIST);
};

TEST_F(SelectDevice, ClaimsThePortOfTheSelectedRow)
{
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), "Port2");
    // Without a selected row, OK keeps the dialog open.
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());

    list.setCurrentRow(1);
    // Refilling has to keep the selection. Row 1 is port 2, so taking the row for the port number
    // would claim the wrong one.
    dialog.FillPortList();
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ports.GetDevicePath(), driver.pathOf(2));
}

TEST_F(SelectDevice, APortThatHasGoneIsNotReplacedByItsNeighbour)
{
    list.setCurrentRow(1);
    // Port 2 goes and port 1 is still claimed, which leaves port 0 alone in the list; the
    // selection must not slide onto it.
    driver.ports = {0, 1};
    dialog.FillPortList();
    user.Click(IDOK);
    EXPECT_FALSE(ports.HasPort());
}

TEST_F(SelectDevice, SelectionFollowsItsPortAndGoesWithIt)
{
    list.setCurrentRow(1);
    // Resetting this entry frees port 1, which moves port 2 from row 1 to row 2.
    profile.values["ConnectedMCAs/PortID1"] = "0";
    dialog.FillPortList();
    ASSERT_EQ(list.count(), 3);
    ASSERT_THAT(list.selectedItems(), ElementsAre(list.item(2)));
    EXPECT_EQ(list.currentRow(), 2);

    list.setCurrentRow(0);
    CPortSelection third(profile, clock, driver);
    third.Select(0);
    dialog.FillPortList();
    EXPECT_EQ(list.item(0)->text(), "Port1");
    EXPECT_THAT(list.selectedItems(), IsEmpty());
    user.Click(IDOK);
    EXPECT_FALSE(ports.HasPort());
}

TEST_F(SelectDevice, StaysOpenWhenAnotherInstanceWasFaster)
{
    list.setCurrentRow(0);
    CPortSelection faster(profile, clock, driver);
    // The port is claimed after the list was filled, so row 0 is out of date when OK is clicked.
    // The refused claim also refreshes the list, leaving port 2.
    faster.Select(0);
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_FALSE(ports.HasPort());
    EXPECT_EQ(list.count(), 1);
    EXPECT_THAT(list.selectedItems(), IsEmpty());
}

using SimulationThreads = CUiTest;

TEST_F(SimulationThreads, AddRefusesNoSpeedAndTooMuchWidth)
{
    CSimulationThreadDlg dialog(doc);
    const CUser user(dialog);
    InDialog([&] { user.Click(IDC_SIM_ADD); },
             [](const CUser& add) {
                 // A refusal leaves the add dialog open for the next pair. The third pair is taken
                 // without a message and gives the row checked below.
                 for (const auto& [speed, width] : {std::pair("0", "10"), {"60", "8193"}, {"60", "-3"}}) {
                     add.Type(IDC_SIM_SPEED, speed);
                     add.Type(IDC_SIM_WIDTH, width);
                     add.Click(IDOK);
                 }
             });
    EXPECT_THAT(prompts.messages, ElementsAre("Please enter an integer between 1 and 2147483647.",
                                              "Please enter an integer between 1 and 8192."));
    Texts row;
    for (int column = 1; column < 6; ++column)
        row.push_back(user.Column(IDC_SIM_LIST, column).at(0));
    EXPECT_THAT(row, ElementsAre("20", "1", "60", "10", "10"));
}

TEST_F(SimulationThreads, StopAndRestartActOnTheSelectedOneAndPurgeOnThoseThatHaveEnded)
{
    doc.AddSimulator(100, 10, 60, 10);
    doc.AddSimulator(200, 10, 60, 10);
    CSimulationThreadDlg dialog(doc);
    const CUser user(dialog);
    EXPECT_FALSE(user.IsEnabled(IDC_SIM_STOP) || user.IsEnabled(IDC_SIM_RESTART));

    user.ClickRow(IDC_SIM_LIST, 0);
    user.Click(IDC_SIM_STOP);
    EXPECT_THAT(user.Column(IDC_SIM_LIST, 0), ElementsAre("00000000", testing::Ne("00000000")));
    clock.Advance(4000);
    user.Click(IDC_SIM_RESTART);
    // The restarted simulator has its full 10 seconds again, while the other has used up 4 of its
    // 10.
    EXPECT_THAT(user.Column(IDC_SIM_LIST, 5), ElementsAre("10", "6"));

    user.Click(IDC_SIM_STOP);
    user.Click(IDC_SIM_PURGE);
    EXPECT_THAT(user.Column(IDC_SIM_LIST, 1), ElementsAre("200"));
    EXPECT_FALSE(user.IsEnabled(IDC_SIM_STOP));
}

} // namespace
} // namespace mca
