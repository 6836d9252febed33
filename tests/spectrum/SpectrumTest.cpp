#include "spectrum/Spectrum.h"

#include "support/Bytes.h"

#include <gmock/gmock.h>

#include <thread>

namespace mca {
namespace {

using testing::ElementsAre;

TEST(Spectrum, OnlyChannelsInUseAreReportedButAllBinsAreKept)
{
    CSpectrum spectrum;
    ChannelCounts counts{};
    counts[1023] = 5;
    counts[8000] = 9;
    spectrum.SetChannels(1024);
    spectrum.SetCounts(counts);

    EXPECT_THAT((std::array{spectrum.GetCount(-1), spectrum.GetCount(1023), spectrum.GetCount(1024)}),
                ElementsAre(-1, 5, -1));
    EXPECT_THAT(spectrum.GetCounts(1022, 5000), ElementsAre(0, 5));
    EXPECT_THAT(spectrum.GetCounts(10, 9), ElementsAre());
    EXPECT_EQ(spectrum.GetMaxCount(), 9);

    spectrum.OverwriteCounts(std::array{2});
    spectrum.SetChannels(8192);
    EXPECT_EQ(spectrum.GetCount(8000), 9);
    spectrum.SetCounts(std::array{2});
    EXPECT_EQ(spectrum.GetCount(8000), 0);
    EXPECT_EQ(spectrum.GetMaxCount(), 2);
}

// ThreadSanitizer is the keener judge of this one.
TEST(Spectrum, ROIsCanBeChangedAndTheSpectrumSavedWhileAnotherThreadCounts)
{
    constexpr int kBatches = 300;
    CSpectrum spectrum;
    std::jthread decoder([&] {
        const std::vector<EventWord> batch{10, 20};
        for (int i = 0; i < kBatches; ++i)
            spectrum.ProcessEventWords(batch);
    });
    for (int i = 0; i < 30; ++i) {
        CROI& roi = spectrum.AddROI(0, 5);
        roi.SetSelected(true);
        roi.SetRange(5, 15);
        CSpectrum saved;
        Load(saved, {Store(spectrum)});
        EXPECT_EQ(saved.GetCount(10), saved.GetCount(20));
        roi.Delete();
        spectrum.DeleteAllROIs();
    }
    decoder.join();
    EXPECT_EQ(spectrum.GetCount(10), kBatches);
}

} // namespace
} // namespace mca
