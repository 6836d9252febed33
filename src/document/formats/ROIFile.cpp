/*
 * Writes and reads ROI ranges as a marker line followed by pairs of channel numbers.
 */
#include "document/formats/ROIFile.h"

#include "document/formats/TextFiles.h"
#include "platform/Text.h"

namespace mca {

std::string WriteROIFile(const CSpectrum& spectrum)
{
    const int channels = spectrum.GetChannels();
    std::string lines;
    // With 1024 channels, channel 100 is stored as 100 * 8192 / 1024 = 800.
    for (const CROI* roi : spectrum.LiveROIs())
        lines += kLineEnd +
                 Format("%d %d", roi->GetStart() * kMaxChannels / channels, roi->GetEnd() * kMaxChannels / channels);
    return lines.empty() ? lines : kROIMarker + lines;
}

std::vector<std::pair<int, int>> ReadROIFile(std::string_view bytes, int channels)
{
    if (!EqualsIgnoringCase(TakeLine(bytes), kROIMarker))
        throw CFormatError();

    std::vector<std::pair<int, int>> ranges;
    for (;;) {
        const auto a = TakeInt(bytes);
        const auto b = TakeInt(bytes);
        // The first missing or unreadable number ends the list without an error, whereas a pair
        // outside the channel range is just skipped.
        if (!a || !b)
            return ranges;
        if (IsChannel(*a) && IsChannel(*b))
            ranges.emplace_back(*a * channels / kMaxChannels, *b * channels / kMaxChannels);
    }
}

} // namespace mca
