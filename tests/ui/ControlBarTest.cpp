/*
 * Exercises the acquisition control bar through its widgets: tests load a record with SetParams,
 * click and type as a user would, and read the result back with GetParams. A field is checked both
 * when the focus leaves it and when GetParams takes its value. Refusals are reported only once
 * events are processed, so messages are collected through TakeMessages. The last test covers what
 * the bar writes to the profile at its destruction.
 */
#include "ui/HWControlDialogBar.h"
#include "ui/UiFixture.h"

#include <QMenu>

namespace mca {
namespace {

constexpr const char* kBadTime = "Please enter a valid measurement time between 1 and 4294966!";
constexpr const char* kBadTotal =
    "Please enter a valid measurement time (time*number of cycles) between 1 and 4294966!";
constexpr const char* kBadDwell =
    "Measurement time should be divided by 20 msec! Please enter a valid measurement time!";
constexpr const char* kBadCount = "Please enter an integer between 1 and 100000000!";
constexpr const char* kBadCycles = "Please enter an integer between 1 and 100000!";

constexpr CHWControlParams kPha{.m_nChannels = 4096, .m_nMeasTime = 10};
constexpr CHWControlParams kOnCount{.m_nChannels = 4096, .m_nStopMode = StopMode::Count, .m_nMeasTime = 10};
constexpr CHWControlParams kMultiCycle{.m_nChannels = 4096, .m_nMultiMode = true, .m_nCycles = 1000, .m_nMeasTime = 10};
constexpr CHWControlParams kScaler{.m_nChannels = 4096,
                                   .m_nMultiMode = true,
                                   .m_nScalerMode = true,
                                   .m_nMeasTime = 20,
                                   .m_nMeasTimeUnit = TimeUnit::Milliseconds};

struct ControlBar : CUiTest
{
    ControlBar() { bar.SetParams(kPha); }

    Texts TakeMessages()
    {
        // The bar queues its messages instead of showing them at once; without this pass through
        // the event loop the list would still be empty.
        QApplication::processEvents();
        return prompts.TakeMessages();
    }

    std::set<int> Enabled() const
    {
        std::set<int> ids;
        // Controls carry their id as object name, so the all-digit pattern skips child widgets
        // that have no id.
        for (const QWidget* control : bar.findChildren<QWidget*>(QRegularExpression("^[0-9]+$"))) {
            if (control->isEnabled())
                ids.insert(control->objectName().toInt());
        }
        return ids;
    }

    CHWControlDialogBar bar{doc};
    CUser user{bar};
    CHWControlParams taken;
};

TEST_F(ControlBar, ClicksAndRecordsEnableTheSameControlsAndARunDisablesThem)
{
    const struct
    {
        int button;
        CHWControlParams record;
        std::set<int> enabled;
    } cases[] = {
        {IDC_BAR_TIME_PRESET, kPha, {IDC_BAR_TIME, IDC_BAR_UNIT, IDC_BAR_REAL, IDC_BAR_LIVE, IDC_BAR_COUNT_PRESET}},
        {IDC_BAR_COUNT_PRESET, kOnCount, {IDC_BAR_COUNT_PRESET, IDC_BAR_COUNT, IDC_BAR_MAXIMUM, IDC_BAR_INTEGRAL}},
        {IDC_BAR_MULTI_CYCLE, kMultiCycle, {IDC_BAR_TIME, IDC_BAR_CYCLES}},
        {IDC_BAR_SCALER, kScaler, {IDC_BAR_TIME, IDC_BAR_UNIT}},
    };
    for (auto [button, record, enabled] : cases) {
        SCOPED_TRACE(button);
        enabled.insert({IDC_BAR_PHA, IDC_BAR_MULTI_CYCLE, IDC_BAR_SCALER, IDC_BAR_TIME_PRESET});
        bar.SetParams(kPha);
        user.Click(button);
        EXPECT_EQ(Enabled(), enabled);

        // Going back to the plain record first makes the loaded record, not the earlier click,
        // responsible for what is enabled.
        bar.SetParams(kPha);
        bar.SetParams(record);
        EXPECT_EQ(Enabled(), enabled);
        EXPECT_TRUE(user.IsChecked(button));

        bar.EnableControls(false);
        // A run leaves only the unit button usable, and only where it was enabled before: for the
        // time preset and the scaler, but not for the count preset and multi cycle.
        EXPECT_EQ(Enabled(), enabled.contains(IDC_BAR_UNIT) ? std::set<int>{IDC_BAR_UNIT} : std::set<int>{});
        bar.EnableControls(true);
        EXPECT_EQ(Enabled(), enabled);
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(ControlBar, OnlyChoicesMarkItModifiedAndTypedValuesComeAlong)
{
    // The letter and the leading zeros are gone from the field once the unit has been clicked.
    // Neither typing nor a change of unit counts as a modification.
    user.Type(IDC_BAR_TIME, "00x42");
    user.Click(IDC_BAR_UNIT);
    EXPECT_EQ(user.Text(IDC_BAR_TIME), "42");
    EXPECT_EQ(user.Text(IDC_BAR_UNIT), "msec");
    EXPECT_FALSE(bar.IsModified());

    user.Click(IDC_BAR_LIVE);
    user.Click(IDC_BAR_COUNT_PRESET);
    user.Click(IDC_BAR_INTEGRAL);
    user.Type(IDC_BAR_COUNT, "77");
    EXPECT_TRUE(bar.IsModified());
    // A successful GetParams clears the modified flag and brings the typed 42 and 77 along with
    // the clicked choices.
    EXPECT_TRUE(bar.GetParams(taken));
    EXPECT_FALSE(bar.IsModified());
    EXPECT_EQ(taken, (CHWControlParams{.m_nStopMode = StopMode::Count,
                                       .m_nMeasTime = 42,
                                       .m_nMeasTimeUnit = TimeUnit::Milliseconds,
                                       .m_nTimeMode = TimeMode::Live,
                                       .m_nCountPreset = 77,
                                       .m_nIntegralMode = IntegralMode::Integral}));
}

TEST_F(ControlBar, APresetsFieldStaysReadyToBeTypedOverWhenTheTickTakesTheChoice)
{
    user.Click(IDC_BAR_COUNT_PRESET);
    bar.GetParams(taken);
    // Taking the values must not move the focus or drop the selection, or the next key would add
    // to 1000 instead of replacing it.
    EXPECT_TRUE(user.HasFocus(IDC_BAR_COUNT));
    EXPECT_EQ(user.Find<QLineEdit>(IDC_BAR_COUNT).selectedText(), "1000");
}

TEST_F(ControlBar, TheModesFixWhatTheyLeaveNoChoiceIn)
{
    CHintRecorder view(doc.Views());
    doc.m_spectrum.m_calibration.m_bShow = true;
    user.Click(IDC_BAR_LIVE);
    user.Click(IDC_BAR_UNIT);
    user.Click(IDC_BAR_COUNT_PRESET);

    user.Click(IDC_BAR_SCALER);
    EXPECT_EQ(user.Text(IDC_BAR_TIME_PRESET), "Dwell time");
    EXPECT_EQ(user.Text(IDC_BAR_CYCLES), "4096");
    EXPECT_FALSE(doc.m_spectrum.m_calibration.m_bShow);
    EXPECT_THAT(view.hints, ElementsAre(HINT_CALIBRATION));

    user.Click(IDC_BAR_MULTI_CYCLE);
    EXPECT_TRUE(user.HasFocus(IDC_BAR_CYCLES));
    EXPECT_EQ(user.Text(IDC_BAR_UNIT), "sec");
    EXPECT_TRUE(bar.GetParams(taken));
    // Live time, milliseconds and the count preset chosen above are back at their defaults, while
    // the 4096 cycles stay until PHA is chosen.
    EXPECT_EQ(taken, (CHWControlParams{.m_nMultiMode = true, .m_nCycles = 4096, .m_nMeasTime = 10}));

    user.Click(IDC_BAR_PHA);
    EXPECT_TRUE(bar.GetParams(taken));
    EXPECT_EQ(taken, (CHWControlParams{.m_nMeasTime = 10}));
}

TEST_F(ControlBar, AFieldIsCheckedWhenItIsLeftAndWhenItIsTaken)
{
    // The total is time times cycles in the unit of the field: 4294 * 1000 = 4294000 passes. In
    // the scaler the 4096 channels count as cycles, so 1060 * 4096 = 4341760 is too much, although
    // 1060 is a multiple of 20.
    const struct
    {
        CHWControlParams record;
        int field;
        const char* text;
        Texts messages;
    } cases[] = {
        {kPha, IDC_BAR_TIME, "", {kBadTime}},
        {kPha, IDC_BAR_TIME, "4294966", {}},
        {kPha, IDC_BAR_TIME, "4294967", {kBadTime}},
        {kPha, IDC_BAR_TIME, "4294967306", {kBadTime}}, // 10 in 32 bits
        {kMultiCycle, IDC_BAR_TIME, "4294", {}},
        {kMultiCycle, IDC_BAR_TIME, "4294968", {kBadTotal}}, // times 1000, 704 in 32 bits
        {kMultiCycle, IDC_BAR_CYCLES, "100001", {kBadCycles}},
        {kScaler, IDC_BAR_TIME, "30", {kBadDwell}},
        {kScaler, IDC_BAR_TIME, "40", {}},
        {kScaler, IDC_BAR_TIME, "1060", {kBadTotal}},
        {kOnCount, IDC_BAR_COUNT, "100000000", {}},
        {kOnCount, IDC_BAR_COUNT, "100000001", {kBadCount}},
    };
    for (const auto& [record, field, text, messages] : cases) {
        SCOPED_TRACE(text);
        bar.SetParams(record);
        user.Type(field, text);
        // Moving the focus away sets off the first check; a refusal brings the focus back to the
        // field.
        user.Find(IDC_BAR_PHA).setFocus();
        EXPECT_EQ(TakeMessages(), messages);
        EXPECT_EQ(user.HasFocus(field), !messages.empty());

        // Taking the values repeats the check, so the same message is expected a second time.
        EXPECT_EQ(bar.GetParams(taken), messages.empty());
        EXPECT_EQ(TakeMessages(), messages);
    }
}

TEST_F(ControlBar, SeveralRefusalsGiveOneMessageAndLeaveNothingForTheNextTick)
{
    user.Click(IDC_BAR_COUNT_PRESET);
    // Both the cycles and the count preset are out of range, and the values are taken twice, yet
    // only one message comes out.
    bar.SetParams({.m_nMultiMode = true, .m_nCycles = 100001, .m_nMeasTime = 1, .m_nCountPreset = 0});
    EXPECT_FALSE(bar.GetParams(taken));
    EXPECT_FALSE(bar.GetParams(taken));

    EXPECT_THAT(prompts.messages, IsEmpty()); // the caller was not held up
    EXPECT_THAT(TakeMessages(), ElementsAre(kBadCount));
    EXPECT_FALSE(bar.IsModified());
    // The record is filled even though GetParams returned false.
    EXPECT_EQ(taken.m_nCycles, 100001);
}

TEST_F(ControlBar, NoCyclesDoNotTrapTheUserInTheTimeField)
{
    bar.SetParams(kMultiCycle);
    user.Type(IDC_BAR_CYCLES, "0");
    EXPECT_FALSE(bar.GetParams(taken));
    // With 0 cycles no time could make the total valid, so the focus has to stay on the cycles.
    EXPECT_THAT(TakeMessages(), ElementsAre(kBadTotal));
    EXPECT_TRUE(user.HasFocus(IDC_BAR_CYCLES));
}

TEST_F(ControlBar, ARefusedFieldIsBroughtWithinReachThoughTheModeHasNoUseForIt)
{
    // Multi cycle mode keeps the count field disabled, so the refusal has to enable it before it
    // can take the focus.
    bar.SetParams({.m_nMultiMode = true, .m_nCountPreset = 0});
    EXPECT_FALSE(bar.GetParams(taken));
    EXPECT_THAT(TakeMessages(), ElementsAre(kBadCount));
    EXPECT_TRUE(user.HasFocus(IDC_BAR_COUNT));

    user.Type(IDC_BAR_COUNT, "5");
    EXPECT_TRUE(bar.GetParams(taken));
}

TEST_F(ControlBar, AMenuOrAnotherWindowDoesNotSetOffTheCheck)
{
    user.Type(IDC_BAR_TIME, "");
    QMenu menu;
    menu.addAction("Item");
    menu.popup({});
    menu.close();
    QDialog other;
    const CUser elsewhere(other);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(ControlBar, ItsFieldsGoToTheProfileAtItsEndUnlessItWasNeverFilled)
{
    {
        CHWControlDialogBar used(doc);
        used.SetParams(kMultiCycle);
        CUser(used).Type(IDC_BAR_TIME, "25");
    }
    {
        // This bar is destroyed after `used`, so if an unfilled bar wrote its fields, they would
        // replace the values checked below.
        const CHWControlDialogBar unused(doc);
    }
    ReadAcquisitionProfile(profile, taken);
    EXPECT_EQ(taken, (CHWControlParams{.m_nMultiMode = true, .m_nCycles = 1000, .m_nMeasTime = 25}));
}

} // namespace
} // namespace mca
