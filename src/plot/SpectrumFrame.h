#pragma once

#include "platform/DC.h"
#include "plot/SpectrumDrawParams.h"

#include <cstdint>
#include <string>

namespace mca {

// What surrounds a plot: the two axes, and a tick and a label at both ends of each.
class CSpectrumFrame
{
public:
    // The axes span what the parameters show, and the labels may use the box. Without a spectrum, whose calibration
    // labels the channels, there are neither ticks nor labels.
    CSpectrumFrame(const CSpectrum* spectrum, const CRect& box, const CSpectrumDrawParams& params)
        : m_pSpectrum(spectrum), m_rcBox(box), m_params(params)
    {
    }

    void Draw(CDC& dc) const;
    void DrawForPrint(CDC& dc, int fontHeight) const;

    // In logarithmic scale the value counts decades.
    std::string FormatCountLabel(std::int64_t value) const;

private:
    struct CLayout
    {
        CFont font;
        int tickLength;
        int labelWidth;  // of the channel labels
        int labelHeight; // of the count labels
        int lowLabelGap; // between the lowest count and its tick
    };

    void DrawAxes(CDC& dc, const CLayout& layout) const;
    void DrawChannelLabels(CDC& dc, const CLayout& layout) const;
    void DrawCountLabels(CDC& dc, const CLayout& layout) const;

    const CSpectrum* m_pSpectrum;
    CRect m_rcBox;
    CSpectrumDrawParams m_params;
};

} // namespace mca
