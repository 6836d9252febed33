#pragma once

#include "platform/Profile.h"

// The profile section "DrawParams": how the measurement was last shown.

namespace mca {

inline constexpr CProfileKey kLogScaleKey{"DrawParams", "LogScale", 1};
inline constexpr CProfileKey kDrawModeKey{"DrawParams", "DrawMode", 0};
inline constexpr CProfileKey kShowLiveScalerKey{"DrawParams", "ShowLiveScaler", 0};
inline constexpr CProfileKey kAutoVerZoomKey{"DrawParams", "AutoVerZoom", 1};
inline constexpr CProfileKey kFullscreenKey{"DrawParams", "Fullscreen", 0};

} // namespace mca
