/*
 * Runs the hardware setup dialog on a given CHardwareSetup: each test builds the dialog, operates
 * its controls and reads the outcome from its result, its widgets or GetSetup(). The first flag
 * passed to the dialog permits editing, the second makes it ask before the spectrum is cleared.
 * Questions and messages go to `prompts`, which replays scripted answers and records what was
 * said.
 */
#include "ui/HWSetupDlg.h"
#include "ui/UiFixture.h"

namespace mca {
namespace {

constexpr int k256 = IDC_SETUP_FIRST_CHANNELS;
// The channel counts double from one radio button to the next, so offset 5 is 256 * 2^5 = 8192.
constexpr int k8192 = IDC_SETUP_FIRST_CHANNELS + 5;
constexpr CHardwareSetup kCustom{.useCustomThreshold = true, .customThreshold = 128, .protectTime = true};

using HardwareSetup = CUiTest;

TEST_F(HardwareSetup, EveryPeakingCodeComesBackUnchangedWithoutAQuestion)
{
    // A code counts thirds of a microsecond: 1 stands for about 0.33 and 255 for 85. The decimal
    // text has to lead back to the same code, or the dialog would ask about an adjustment.
    for (int code = 1; code <= 255; ++code) {
        const CHardwareSetup setup{.peakingCode = code, .firstPeak = code % 2 == 0, .pileUpRejection = code % 3 == 0};
        CHWSetupDlg dialog(prompts, setup, true, false);
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << code;
        ASSERT_EQ(dialog.GetSetup(), setup) << code;
    }
}

TEST_F(HardwareSetup, ARefusedFieldIsBroughtWithinReachAndTheDialogStaysOpen)
{
    // 4294967300 is 2^32 + 4 and would pass as 4 if it were cut to 32 bits; the longest entry does
    // not fit 64 bits either.
    const std::tuple<int, const char*, const char*> cases[] = {
        {IDC_SETUP_THRESHOLD, "", "Please enter an integer."},
        {IDC_SETUP_THRESHOLD, "8192", "Please enter an integer between 0 and 8191!"},
        {IDC_SETUP_THRESHOLD, "12x", "Please enter an integer."},
        {IDC_SETUP_THRESHOLD, "4294967300", "Please enter an integer between 0 and 8191!"},
        {IDC_SETUP_THRESHOLD, "12345678901", "Please enter an integer between 0 and 8191!"},
        {IDC_SETUP_THRESHOLD, "123456789012345678901234567890", "Please enter an integer between 0 and 8191!"},
        {IDC_SETUP_PEAKING_TIME, "nan", "Please enter a number."},
        {IDC_SETUP_PEAKING_TIME, "1,5", "Please enter a number."},
        {IDC_SETUP_PEAKING_TIME, "0.3", "Please enter a valid peaking time between 0.33 and 85!"},
        {IDC_SETUP_PEAKING_TIME, "85.1", "Please enter a valid peaking time between 0.33 and 85!"},
    };
    for (const auto& [field, text, message] : cases) {
        SCOPED_TRACE(text);
        CHWSetupDlg dialog(prompts, {}, true, false);
        const CUser user(dialog);
        // Setting the text directly gets around any filtering of keystrokes, so entries such as
        // 12x reach the check behind OK.
        user.Find<QLineEdit>(field).setText(text);
        user.Click(IDOK);
        EXPECT_THAT(prompts.TakeMessages(), ElementsAre(message));
        // With a default setup the peaking time is hidden and disabled, so a refusal has to unfold
        // and enable it first.
        EXPECT_TRUE(user.Find(field).isVisible() && user.IsEnabled(field) && user.HasFocus(field));
    }
}

TEST_F(HardwareSetup, AdjustmentsAndClearingNeedConsentInTurn)
{
    CHWSetupDlg dialog(prompts, kCustom, true, true);
    const CUser user(dialog);
    user.Click(IDC_SETUP_ADVANCED);
    user.Type(IDC_SETUP_THRESHOLD, "130");
    user.Type(IDC_SETUP_PEAKING_TIME, "1.33");

    const std::pair<const char*, const char*> questions[] = {
        {"Threshold error",
         "The resolution of the threshold is 11 bits. Do you accept new custom threshold value 128?"},
        {"Peaking time error",
         "The steps of peaking time is 1/3 microsecond. Do you accept the new peaking time 1.333333?"},
        {"Clear", "Do you really want to clear the current spectrum and apply new settings?"},
    };
    for (const auto& [caption, question] : questions) {
        // Answers are used up in order. Round two gives Yes to the threshold and No to the peaking
        // time; in round three the accepted threshold is not asked about again, so Yes goes to the
        // peaking time and No to the clearing.
        prompts.answers.push_back(Answer::No);
        user.Click(IDOK);
        EXPECT_EQ(prompts.questions.back(), question);
        EXPECT_EQ(prompts.lastCaption, caption);
        ASSERT_TRUE(user.IsOpen());
        prompts.answers = {Answer::Yes};
    }
    user.Click(IDOK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 8192 channels on 11 bits make steps of 4, so 130 becomes 128; 1.33 * 3 = 3.99 becomes code
    // 4.
    EXPECT_EQ(dialog.GetSetup().customThreshold, 128);
    EXPECT_EQ(dialog.GetSetup().peakingCode, 4);
}

TEST_F(HardwareSetup, TheThresholdKeepsItsFractionOfTheRange)
{
    CHWSetupDlg dialog(prompts, {.customThreshold = 2047}, true, false);
    const CUser user(dialog);
    user.Click(k256);
    EXPECT_EQ(user.Text(IDC_SETUP_THRESHOLD), "63");
    user.Click(k8192);
    // Scaling starts from the current text and rounds down: 2047 / 32 gives 63, then 63 * 32 =
    // 2016, so the lost fraction does not return.
    EXPECT_EQ(user.Text(IDC_SETUP_THRESHOLD), "2016");
}

TEST_F(HardwareSetup, AChannelCountWithoutARadioCountsUntilAnotherIsChosen)
{
    const CHardwareSetup imported{.channels = 1000, .customThreshold = 101};
    CHWSetupDlg dialog(prompts, imported, true, false);
    CUser(dialog).Click(IDOK);
    EXPECT_EQ(dialog.GetSetup(), imported);

    CUser(dialog).Click(k8192);
    // 101 * 8192 / 1000 = 827.4, brought down to a multiple of 4, is 824. The click shows in
    // GetSetup() without another OK.
    EXPECT_EQ(dialog.GetSetup(), (CHardwareSetup{.channels = 8192, .customThreshold = 824}));
}

TEST_F(HardwareSetup, ThePeakingTimeIsEnabledOnlyWhileAnOptionUsesIt)
{
    CHWSetupDlg dialog(prompts, {}, true, false);
    const CUser user(dialog);
    EXPECT_FALSE(user.Find(IDC_SETUP_PEAKING_TIME).isVisible());
    user.Click(IDC_SETUP_ADVANCED);
    EXPECT_EQ(user.Text(IDC_SETUP_ADVANCED), "Hide advanced settings");
    EXPECT_FALSE(user.IsEnabled(IDC_SETUP_PEAKING_TIME));

    user.Click(IDC_SETUP_PILE_UP_CORRECTION);
    EXPECT_TRUE(user.IsEnabled(IDC_SETUP_PEAKING_TIME));
    user.Click(IDC_SETUP_ABSOLUTE_PEAK);
    EXPECT_FALSE(user.IsEnabled(IDC_SETUP_PEAKING_TIME) || user.IsEnabled(IDC_SETUP_PILE_UP_REJECTION));
    user.Click(IDC_SETUP_PROTECT_TIME);
    EXPECT_TRUE(user.IsEnabled(IDC_SETUP_PEAKING_TIME));
}

TEST_F(HardwareSetup, DuringARunItCanOnlyBeLookedAt)
{
    // Protect time is on in this setup, which outside a run would enable the peaking time.
    CHWSetupDlg dialog(prompts, kCustom, false, true);
    const CUser user(dialog);
    for (const int id : std::initializer_list<int>{k256, IDC_SETUP_DEFAULT_THRESHOLD, IDC_SETUP_THRESHOLD,
                                                   IDC_SETUP_PILE_UP_REJECTION, IDC_SETUP_PEAKING_TIME, IDOK})
        EXPECT_FALSE(user.IsEnabled(id)) << id;

    user.Click(IDC_SETUP_ADVANCED);
    EXPECT_TRUE(user.Find(IDC_SETUP_PEAKING_TIME).isVisible());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace mca
