#pragma once

#include "acquisition/MCAReadBuffer.h"
#include "platform/Clock.h"
#include "spectrum/Spectrum.h"

#include <functional>

namespace mca {

// The loop of the processing thread: feeds the buffer's words to the spectrum, and calls `onPresetReached` after
// each batch from the one that reaches a preset. Asked to stop, it first empties the buffer.
void DecodeUntilStopped(CMCAReadBuffer& buffer, CSpectrum& spectrum, CClock& clock, const std::stop_token& stop,
                        const std::function<void()>& onPresetReached);

} // namespace mca
