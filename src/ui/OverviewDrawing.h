#pragma once

#include "platform/Geometry.h"
#include "plot/SmallSpectrumDrawParams.h"
#include "plot/SpectrumDrawParams.h"

namespace mca {

class CMCADoc;

// The part of the area that stands for what the spectrum view shows. It is kept large enough to be grabbed.
CRect GetVisibleWindowRect(const CSmallSpectrumDrawParams& overview, const CRect& area);

// What fits the whole of the document's spectrum, or its scaler curve, into the area.
CSpectrumDrawParams GetOverviewDrawParams(const CMCADoc& doc, bool logScale, const CRect& area);

} // namespace mca
