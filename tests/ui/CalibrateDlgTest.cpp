#include "ui/CalibrateDlg.h"
#include "ui/UiFixture.h"

namespace mca {
namespace {

constexpr int kValueColumn = 2;
const Texts kInvalid = {"Invalid calibration parameters!"};
const CCalibrationInfo kEarlier{0.0, 2.0, "keV", true, true};

struct Calibrate : CUiTest
{
    // What the user is told when OK finds no calibration.
    Texts FailToFit()
    {
        CCalibrateDlg dialog(prompts, doc.m_spectrum);
        CUser(dialog).Click(IDOK);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.GetCalibration().m_bValid);
        return prompts.TakeMessages();
    }
};

TEST_F(Calibrate, FitsTheROIsThatTheUserInvolves)
{
    AddPeak(100).SetCalibrationPoint(50, "eV");
    AddPeak(150).Delete();
    AddPeak(200);
    CCalibrateDlg dialog(prompts, doc.m_spectrum);
    const CUser user(dialog);
    EXPECT_THAT(user.Column(IDC_CALIBRATE_LIST, 1), ElementsAre("100.00", "200.00"));

    user.Type(IDC_CALIBRATE_UNIT, "keV");
    user.Click(IDC_CALIBRATE_SHOW);
    EXPECT_EQ(user.Text(IDC_CALIBRATE_CONSTANTS), "A = 0.000000, B = 0.500000");
    EXPECT_THAT(user.Column(IDC_CALIBRATE_LIST, kValueColumn), ElementsAre("50.00 keV", ""));

    InDialog([&] { user.DoubleClickRow(IDC_CALIBRATE_LIST, 1); },
             [](const CUser& sheet) {
                 sheet.Click(IDC_PAGE_INVOLVED);
                 sheet.Type(IDC_PAGE_VALUE, "150");
                 sheet.Click(IDOK);
             });
    user.Click(IDOK);
    const CCalibrationInfo& fitted = dialog.GetCalibration();
    EXPECT_EQ(std::tie(fitted.m_bValid, fitted.m_dA, fitted.m_dB, fitted.m_strUnit),
              std::tuple(true, -50.0, 1.0, "keV"));
    EXPECT_FALSE(doc.m_spectrum.m_calibration.m_bValid);
}

TEST_F(Calibrate, TakingOutTheLastPointDisablesTheConstantsAndOutlastsCancel)
{
    CROI& roi = AddPeak(100);
    roi.SetCalibrationPoint(50, "keV");
    CCalibrateDlg dialog(prompts, doc.m_spectrum);
    const CUser user(dialog);
    InDialog([&] { user.DoubleClickRow(IDC_CALIBRATE_LIST, 0); },
             [](const CUser& sheet) {
                 sheet.Click(IDC_PAGE_INVOLVED);
                 sheet.Click(IDOK);
             });
    EXPECT_FALSE(user.IsEnabled(IDC_CALIBRATE_SHOW));
    EXPECT_THAT(user.Column(IDC_CALIBRATE_LIST, kValueColumn), ElementsAre(""));
    user.Click(IDCANCEL);
    EXPECT_FALSE(roi.GetCalibrationPoint());
}

TEST_F(Calibrate, WithoutPointsItComplainsOnlyWhenThereIsNoEarlierSlope)
{
    EXPECT_EQ(FailToFit(), kInvalid);
    doc.m_spectrum.m_calibration = kEarlier;
    EXPECT_THAT(FailToFit(), IsEmpty());
}

TEST_F(Calibrate, APointWithoutAPeakOrWithoutSpreadFailsAloud)
{
    doc.m_spectrum.m_calibration = kEarlier;
    AddPeak(100).SetCalibrationPoint(50, "keV");
    CROI& second = doc.m_spectrum.AddROI(300, 400);
    second.SetCalibrationPoint(150, "keV");
    EXPECT_EQ(FailToFit(), kInvalid);

    second.SetRange(90, 110);
    EXPECT_EQ(FailToFit(), kInvalid);

    AddPeak(200).SetCalibrationPoint(50, "keV");
    second.Delete();
    EXPECT_EQ(FailToFit(), kInvalid) << "two points of one energy";
}

TEST_F(Calibrate, ALongUnitFromAFileIsRefusedUntilItIsShortened)
{
    doc.m_spectrum.m_calibration = {0.0, 2.0, "electron volts", true, true};
    CCalibrateDlg dialog(prompts, doc.m_spectrum);
    const CUser user(dialog);
    user.Click(IDOK);
    EXPECT_THAT(prompts.TakeMessages(), ElementsAre("Please enter no more than 5 characters."));
    ASSERT_TRUE(user.IsOpen());

    user.Type(IDC_CALIBRATE_UNIT, "eVolts");
    EXPECT_EQ(user.Text(IDC_CALIBRATE_UNIT), "eVolt");
    user.Click(IDOK);
    EXPECT_FALSE(user.IsOpen());
}

} // namespace
} // namespace mca
