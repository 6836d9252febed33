/*
 * Merges a stored spectrum into a live one, channel by channel, with scaling of both axes.
 */
#include "document/Manipulation.h"

#include "platform/Saturate.h"

namespace mca {

std::vector<int> CManipulation::Combine(std::vector<int> live, std::span<const int> stored) const
{
    if (m_dChannelRatio == 0.0)
        return live;

    const double factor = m_bMinus ? -m_dValueRatio : m_dValueRatio;
    for (int channel = 0; channel < std::ssize(live); ++channel) {
        // With a ratio of 2, live channels 10 and 11 both take stored channel 5; live channels
        // without a source keep their counts.
        const int source = TruncateToInt(channel / m_dChannelRatio);
        if (source >= 0 && source < std::ssize(stored))
            live[channel] = std::max(TruncateToInt(live[channel] + stored[source] * factor), 0);
    }
    return live;
}

} // namespace mca
