#pragma once

#include "platform/Prompts.h"
#include "spectrum/ROI.h"

class QWidget;

namespace mca {

// Runs the "ROI properties" sheet. After OK the ROI has the new values, and the result is true.
bool EditROIProperties(CROI& roi, const std::string& unit, CPrompts& prompts, QWidget* parent);

} // namespace mca
