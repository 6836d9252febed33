#pragma once

#include "spectrum/Spectrum.h"

#include <vector>

namespace mca {

// A copy of consecutive channels, so that drawing never holds the lock that counting needs.
class CSpectrumSnapshot
{
public:
    // Ends at the spectrum's last channel, if that comes first.
    CSpectrumSnapshot(const CSpectrum& spectrum, int first, int last)
        : m_counts(spectrum.GetCounts(first, last)), m_nFirst(first)
    {
    }

    int First() const { return m_nFirst; }
    int Last() const { return m_nFirst + static_cast<int>(m_counts.size()) - 1; }
    // -1 for a channel outside the copy.
    int operator[](int channel) const
    {
        return channel >= First() && channel <= Last() ? m_counts[channel - m_nFirst] : -1;
    }

private:
    std::vector<int> m_counts;
    int m_nFirst;
};

} // namespace mca
