/*
 * Puts either the scaler curves or the spectrum on a device context, as the draw mode in the
 * drawing parameters says; in print the scaler curves are black and come without the separate
 * frame.
 */
#include "document/MCADoc.h"

namespace mca {

void CMCADoc::DrawSpectrumOrScaler(const CSpectrumDrawParams& params, CDC& dc) const
{
    if (params.m_nDrawMode != DrawMode::Scaler) {
        params.DrawSpectrum(m_spectrum, dc);
        return;
    }
    params.DrawFrame(dc);
    params.DrawScalerCurves(m_spectrum, m_scaler, m_bShowLiveScaler, params.m_crSelectedROI, dc);
}

void CMCADoc::PrintSpectrumOrScaler(CSpectrumDrawParams& params, CDC& dc) const
{
    if (params.m_nDrawMode == DrawMode::Scaler)
        params.DrawScalerCurves(m_spectrum, m_scaler, m_bShowLiveScaler, kBlack, dc);
    else
        params.DrawSpectrumForPrint(m_spectrum, dc);
}

} // namespace mca
