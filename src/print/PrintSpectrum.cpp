/*
 * Draws the plot into its part of the page: the outline, then the axes with their labels, then the
 * data, read from the document at each drawing.
 */
#include "print/PrintSpectrum.h"

#include "document/MCADoc.h"
#include "plot/SpectrumFrame.h"

namespace mca {

void CPrintSpectrum::DrawSelf(CDC& dc) const
{
    CDrawObject::DrawSelf(dc);

    const CMCADoc& doc = *m_params.m_pDoc;
    // A copy, so that fitting the plot to the paper leaves the screen's parameters alone.
    CSpectrumDrawParams plot = doc.m_drawParams;
    plot.FitTo(PlotRect());

    CSpectrumFrame(&doc.m_spectrum, m_rect, plot).DrawForPrint(dc, m_params.m_nFontHeight);
    doc.PrintSpectrumOrScaler(plot, dc);
}

// Leaves room for the labels on the left and below.
CRect CPrintSpectrum::PlotRect() const
{
    const int width = m_rect.Width();
    const int height = m_rect.Height();
    return {m_rect.left + width / 20 + m_params.m_nPlotLeftInset, m_rect.top + height / 100, m_rect.right - width / 100,
            m_rect.bottom - height / 20};
}

} // namespace mca
