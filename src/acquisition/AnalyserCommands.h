#pragma once

#include "platform/AnalyserProtocol.h"
#include "platform/DevicePort.h"
#include "spectrum/HWControlParams.h"

namespace mca {

enum class DeviceError { None = 0, CannotOpen = 1, RequestFailed = 4 };

CommandBlock SetupBlock(const CHWControlParams& params, int channels);
CommandBlock PresetBlock(std::int64_t totalPresetMs, TimeMode mode);
CommandBlock StopBlock();

// Opens the device for this one command, so any thread may send one at any time.
DeviceError SendCommand(CDeviceDriver& driver, const std::string& path, const CommandBlock& block);

} // namespace mca
