/*
 * Pins the bytes of the stored records, both as written now and as read from older versions.
 * Expected bytes are built by hand with CBytes and compared with what Store gives, or handed to
 * Load. Each record opens with its version, which decides the fields that follow. Store writes
 * kNow, so loading an old record and storing it again shows how missing fields were filled. A
 * spectrum record holds its bins, then its ROI records, then a calibration record.
 */
#include "spectrum/MultiSpectrumItem.h"
#include "spectrum/Spectrum.h"
#include "support/Bytes.h"

#include <gmock/gmock.h>

namespace mca {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr int kNow = 0x10012;

CBytes ROIHead(int version, int start, int end, int color)
{
    return CBytes().Words({version}).Text("Cs").Words({4, start, end, color, 1}).Double(661.7).Words({1});
}

// The bins start with 3 and 9, and their block keeps its length whatever the channel count.
CBytes SpectrumHead(int channels, int rois)
{
    return CBytes().Words({kNow, channels}).Padded(8191, {3, 9}).Words({4, 9, 17, rois});
}

const std::string kNoCalibration = CBytes().Words({kNow}).Double(0).Double(0).Words({0}).Text("").bytes;

TEST(RecordLayout, ParametersInEveryVersion)
{
    CHWControlParams params;
    EXPECT_EQ(Store(params), CBytes().Words({kNow, 1, 0, 0, 0, 1000, 0, 1, 0, 0, 1000, 0, 0, 1, 0, 8192, 1}).bytes);

    // The three older records below hold no time unit, so seconds must come back although the
    // target was set to milliseconds.
    params.m_nMeasTimeUnit = TimeUnit::Milliseconds;
    CHWControlParams expected{.m_nThreshold = 40,
                              .m_nPeakingCode = 12,
                              .m_bFirstPeak = false,
                              .m_bPTE = true,
                              .m_nMeasTime = 60,
                              .m_nTimeMode = TimeMode::Live};
    Load(params, CBytes().Words({0x10003, 0, 1, 0, 0, 60, 1, 12, 40}));
    EXPECT_EQ(params, expected);

    expected.m_bPUDEN = true;
    expected.m_nStopMode = StopMode::Count;
    expected.m_nCountPreset = 77;
    Load(params, CBytes().Words({0x10004, 0, 1, 1, 0, 60, 1, 12, 40, 1, 77}));
    EXPECT_EQ(params, expected);

    expected.m_nMultiMode = true;
    expected.m_nCycles = 5;
    expected.m_nChannels = 1024;
    Load(params, CBytes().Words({0x10009, 0, 1, 1, 0, 60, 1, 12, 40, 1, 77, 0, 1, 5, 0, 1024}));
    EXPECT_EQ(params, expected);

    expected.m_nIntegralMode = IntegralMode::Integral;
    expected.m_nMeasTimeUnit = TimeUnit::Milliseconds;
    // The last word is the unit, 0 for milliseconds; the default record above ends in 1 for
    // seconds.
    Load(params, CBytes().Words({0x10010, 0, 1, 1, 0, 60, 1, 12, 40, 1, 77, 1, 1, 5, 0, 1024, 0}));
    EXPECT_EQ(params, expected);
}

TEST(RecordLayout, StatusInEveryVersion)
{
    const auto head = [](int version) {
        // The values 1 to 9 stand here in another order than in m_nReserved, so a mixed-up field
        // shows.
        return CBytes().Words({version, 3, 4, 5, 1, 2, 7, 8, 50, 9, 6, 4000000000}).Text("note");
    };
    const std::initializer_list<std::int64_t> times = {11, 12, 13, 14, 15, 16};
    const std::initializer_list<std::int64_t> counters = {21, 22, 1, 0, 25, 26, 27, 28, 29, 30};
    const CBytes current = head(kNow).Words(times).Double(0.25).Words(counters).Words({31});

    CMeasInfo m;
    Load(m, current);
    EXPECT_THAT(m.m_nReserved, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(
        (std::vector<std::int64_t>{m.m_nOutOfRange, m.m_nRealMsTotal, m.m_nTotalPresetMs, m.m_nRealTicks,
                                   m.m_nLiveTicks, m.m_nDeadTicks, m.m_nPrevRealTicks, m.m_nPrevLiveTicks, m.m_nCycles,
                                   m.m_nCyclesDone, m.m_nAcquisitions, m.m_nInputRate, m.m_nPresetProgress,
                                   m.m_nCountPreset, m.m_nLastCycleRealTicks, m.m_nWindowDeadTicks, m.m_nLiveMsTotal}),
        ElementsAre(50, 4000000000, 11, 12, 13, 14, 15, 16, 21, 22, 25, 26, 27, 28, 29, 30, 31));
    EXPECT_EQ(m.m_nTimeMode, TimeMode::Live);

    // This record ends after the note. The other fields keep what the previous load left, so the
    // bytes match the current ones.
    Load(m, head(0x10005));
    EXPECT_EQ(Store(m), current.bytes);
    // One word, 99, stands here where the current record has an eight-byte number. It is dropped
    // and the number becomes 0, while 31 survives from the first load because this version ends
    // before it.
    Load(m, head(0x10007).Words(times).Words({99}).Words(counters));
    EXPECT_EQ(Store(m), head(kNow).Words(times).Double(0).Words(counters).Words({31}).bytes);
}

TEST(RecordLayout, ValuesTooLargeForFourBytesAreStoredAsTheLargest)
{
    CMeasInfo info;
    // The first counter is stored as signed and the second as unsigned, hence two different
    // limits. Storing leaves info itself as it was.
    info.m_nAcquisitions = info.m_nRealMsTotal = 5000000000;
    CMeasInfo loaded;
    Load(loaded, {Store(info)});
    EXPECT_EQ(info.m_nAcquisitions, 5000000000);
    EXPECT_EQ(loaded.m_nAcquisitions, 2147483647);
    EXPECT_EQ(loaded.m_nRealMsTotal, 4294967295);
}

TEST(RecordLayout, CycleHoldsItsCountsOrInOldVersionsAFileName)
{
    CMultiSpectrumItem item{3, "not stored", {7, 8}, 1000, 900};
    EXPECT_EQ(Store(item), CBytes().Words({kNow, 3}).Padded(8192, {7, 8}).Words({1000, 900}).bytes);

    item = {};
    // An old record brings a name but no counts, so storing it again gives 8192 empty bins and
    // loses the name.
    Load(item, CBytes().Words({0x10008, 2}).Text("a.SPE").Words({500, 400}));
    EXPECT_EQ(item.m_strFileName, "a.SPE");
    EXPECT_EQ(Store(item), CBytes().Words({kNow, 2}).Padded(8192).Words({500, 400}).bytes);
}

TEST(RecordLayout, CalibrationOfTheFirstVersionKeepsTheUnit)
{
    CCalibrationInfo calibration{.m_strUnit = "keV", .m_bShow = true};
    // The record stops before the unit, so the keV already in the target has to survive.
    Load(calibration, CBytes().Words({0x10001}).Double(1.5).Double(0.5).Words({1}));
    EXPECT_TRUE(calibration.IsApplied());
    EXPECT_EQ(Store(calibration), CBytes().Words({kNow}).Double(1.5).Double(0.5).Words({1}).Text("keV").bytes);
}

TEST(RecordLayout, ROIInEveryVersionWithItsRangePutRight)
{
    // The oldest record has no unit and gets keV. In the last one 9000 and -4 are limited to 8191
    // and 0 and put in order. The trailing list starts with its length, as in 2, 5, 6.
    const std::pair<CBytes, CBytes> cases[] = {
        {ROIHead(0x10001, 10, 20, 7), ROIHead(kNow, 10, 20, 7).Text("keV").Words({0})},
        {ROIHead(0x10004, 20, 10, 7).Text("u"), ROIHead(kNow, 10, 20, 7).Text("u").Words({0})},
        {ROIHead(0x10005, 9000, -4, 10).Text("u").Words({2, 5, 6}),
         ROIHead(kNow, 0, 8191, 10).Text("u").Words({2, 5, 6})},
    };
    for (const auto& [stored, expected] : cases) {
        CSpectrum spectrum;
        CROI& roi = spectrum.AddROI(0, 0);
        Load(roi, stored);
        EXPECT_EQ(roi.GetCalibrationPoint(), 661.7);
        EXPECT_EQ(Store(roi), expected.bytes);
    }
}

TEST(RecordLayout, SpectrumStoresAllBinsAndItsLiveROIs)
{
    // Neither the odd channel count nor the ROI beyond it is a fault.
    const std::string roi = ROIHead(kNow, 2000, 3000, 7).Text("u").Words({0}).bytes;
    const CBytes stored = SpectrumHead(1000, 1).Raw(roi).Raw(kNoCalibration);
    CSpectrum spectrum;
    // Load must replace this ROI, and the deleted one added later must not be written.
    spectrum.AddROI(1, 2);

    Load(spectrum, stored);
    spectrum.AddROI(5, 6).Delete();

    EXPECT_EQ(spectrum.GetChannels(), 1000);
    EXPECT_EQ(spectrum.GetCount(1), 9);
    EXPECT_EQ(Store(spectrum), stored.bytes);
}

TEST(RecordLayout, DamagedSpectrumIsRefused)
{
    const auto withROI = [](const CBytes& roi) { return SpectrumHead(256, 1).Raw(roi.bytes); };
    // Colour 10 is accepted in the test above, so 11 is the first one refused. The list of 8193
    // words is really there, so its length alone is the fault.
    CBytes cases[] = {
        SpectrumHead(0, 0),
        SpectrumHead(8193, 0),
        SpectrumHead(256, -1),
        SpectrumHead(256, 1000000),
        withROI(ROIHead(kNow, 1, 2, 11).Text("").Words({0})),
        withROI(ROIHead(kNow, 1, 2, -1).Text("").Words({0})),
        withROI(ROIHead(kNow, 1, 2, 3).Text("").Words({-1})),
        withROI(ROIHead(kNow, 1, 2, 3).Text("").Words({8193}).Padded(8193)),
    };
    for (CBytes& damaged : cases) {
        CSpectrum spectrum;
        // The calibration completes the record, so a bad ROI is refused for its own fault and not
        // for a missing end.
        EXPECT_THAT([&] { Load(spectrum, damaged.Raw(kNoCalibration)); },
                    ThrowsMessage<CFormatError>(StrEq("Unexpected file format.")))
            << "case " << &damaged - cases;
    }
}

TEST(RecordLayout, EveryRecordRefusesANewerVersion)
{
    const auto expectRefusal = [](auto&& record) {
        // 0x10013 is one above kNow. -1 is far above it when read as unsigned and below it when
        // signed, and must fail either way. The 9000 words keep the data from running out first.
        for (const int version : {0x10013, -1})
            EXPECT_THAT([&] { Load(record, CBytes().Padded(9000, {version})); },
                        ThrowsMessage<CFormatError>(StrEq("Invalid spectrum file version!")));
    };
    CSpectrum spectrum;
    expectRefusal(spectrum);
    expectRefusal(spectrum.AddROI(0, 0));
    expectRefusal(CCalibrationInfo());
    expectRefusal(CMeasInfo());
    expectRefusal(CMultiSpectrumItem());
    expectRefusal(CHWControlParams());
}

} // namespace
} // namespace mca
