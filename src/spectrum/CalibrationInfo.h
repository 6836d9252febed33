#pragma once

#include "platform/Archive.h"

#include <string>

namespace mca {

// The linear energy calibration, value = A + B * channel. Every text that shows a position or a width comes from
// here, so that showing or hiding the calibration changes them all.
struct CCalibrationInfo
{
    double m_dA = 0.0;
    double m_dB = 0.0; // per channel of the channel count in use
    std::string m_strUnit{};
    bool m_bValid = false;
    bool m_bShow = false; // not stored

    bool IsApplied() const { return m_bValid && m_bShow; }

    std::string FormatPosition(double channel) const;
    std::string FormatChannel(int channel, bool withUnit) const;
    std::string FormatWidth(double channels) const;
    std::string GetUnit(bool channelWhenRaw) const;
    std::string GetAxisLabel() const;

    void Serialize(CArchive& ar);
};

} // namespace mca
