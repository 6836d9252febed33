#pragma once

#include "spectrum/HWControlParams.h"
#include "spectrum/MeasInfo.h"
#include "spectrum/MultiSpectrumItem.h"
#include "spectrum/ScalerSeries.h"
#include "spectrum/Spectrum.h"

namespace mca {

// All that a document file holds. The file formats know this much of the document, and no more.
struct CMeasurement
{
    explicit CMeasurement(const CClock& clock = SystemClock()) : m_spectrum(clock) {}

    CHWControlParams m_params;
    CMeasInfo m_measInfo;
    CSpectrum m_spectrum; // the counts on display
    CMultiSpectrumArray m_items;
    int m_nCurrentItem = 0;  // names a stored cycle whenever there is one
    bool m_bSumView = false; // the sum of the stored cycles is on display
    CScalerSeries m_scaler;

    bool IsScalerMode() const { return m_params.Mode() == AcquisitionMode::Scaler; }
    bool IsMultiCycleMode() const { return m_params.Mode() == AcquisitionMode::MultiCyclePha; }

    int CountCycles() const { return static_cast<int>(m_items.size()); }
    // The cycle takes the next index and becomes the current one.
    CMultiSpectrumItem& AppendCycle(CCycleData cycle);
    // Call it when stored cycles have been removed or replaced.
    void OnCyclesChanged();
    void RemoveCycles();
    // After a load: brings the index into range and shows the cycle that it names. Where there is no such cycle to
    // show, the loaded counts stay on display.
    void SettleDisplayedCycle();
    // Takes over a measurement that was loaded aside.
    void Adopt(CMeasurement& loaded);
};

} // namespace mca
