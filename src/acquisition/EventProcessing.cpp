#include "acquisition/EventProcessing.h"

namespace mca {
namespace {

// The spectrum is locked for one batch, which is how long the display may have to wait.
constexpr std::size_t kBatchWords = 4096;
constexpr std::int64_t kIdleMs = 10;

} // namespace

void DecodeUntilStopped(CMCAReadBuffer& buffer, CSpectrum& spectrum, CClock& clock, const std::stop_token& stop,
                        const std::function<void()>& onPresetReached)
{
    std::array<EventWord, kBatchWords> words;
    for (bool lastPass = false; !lastPass; clock.Sleep(kIdleMs, stop)) {
        // Read before the buffer is emptied: whatever was appended before the request is then sure to be taken.
        lastPass = stop.stop_requested();
        std::size_t count = 0;
        do {
            count = buffer.ReadWords(words);
            if (count > 0 && spectrum.ProcessEventWords(std::span(words).first(count)))
                onPresetReached();
        } while (count == words.size());
    }
}

} // namespace mca
