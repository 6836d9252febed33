#pragma once

#include "platform/Archive.h"
#include "spectrum/AllowedColors.h"
#include "spectrum/PeakStatistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mca {

class CSpectrum;

// A region of interest: a named, coloured range of a spectrum's channels with its peak statistics. It belongs to the
// user-interface thread. The decoding reads the range and the two flags, so their setters take the spectrum's lock.
class CROI
{
public:
    // A record of the first version with an empty name.
    static constexpr std::size_t kSmallestRecordSize = 37;
    // The text of a value that does not exist.
    static constexpr const char* kNotAvailable = "N.a.";

    CROI(CSpectrum& spectrum, int number, int a, int b);
    CROI(const CROI&) = delete;
    CROI& operator=(const CROI&) = delete;

    CSpectrum& GetSpectrum() const { return *m_pSpectrum; }

    const std::string& GetName() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }

    int GetColorIndex() const { return m_nColorIndex; }
    ColorRef GetColor() const { return m_colorItem.m_color; }
    void SetColorIndex(int index);

    int GetStart() const { return m_nStart; }
    int GetEnd() const { return m_nEnd; }
    bool Contains(int channel) const { return channel >= m_nStart && channel <= m_nEnd; }
    // Orders the two and keeps them within the largest channel count.
    void SetRange(int a, int b);

    // Selected ROIs drive the count preset.
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected);
    // A deleted ROI stays in its spectrum, so that numbers and pointers stay good, and is no longer selected.
    bool IsDeleted() const { return m_bDeleted; }
    void Delete();

    // The value, when the ROI is a point of the calibration.
    std::optional<double> GetCalibrationPoint() const;
    void SetCalibrationPoint(double value, std::string unit);
    void ClearCalibrationPoint() { m_bInCalibration = false; }

    // The ROI's counts in each bin of a scaler run; 0 for a bin that it has no count of.
    int GetBinIntegral(int bin) const { return bin < std::ssize(m_binIntegrals) ? m_binIntegrals[bin] : 0; }
    const std::vector<int>& GetBinIntegrals() const { return m_binIntegrals; }
    // The bin becomes the last one.
    void SetBinIntegral(int bin, int counts);
    void ClearBinIntegrals() { m_binIntegrals.clear(); }

    // While counts merely grow, the statistics are computed at most every 100 ms.
    const CPeakStatistics& UpdateStatistics() const;

    // Positions and widths follow the spectrum's calibration; errors are in percent.
    std::string GetStartText() const;
    std::string GetEndText() const;
    std::string GetIntegralText() const;
    std::string GetNetAreaText() const;
    std::string GetCentroidText() const;
    std::string GetFWHMText() const;
    std::string GetIntegralErrorText() const;
    std::string GetNetAreaErrorText() const;

    void Serialize(CArchive& ar);

private:
    friend class CSpectrum; // moves its ROIs to another spectrum

    struct CComputed
    {
        CPeakStatistics statistics;
        std::int64_t ticks;
        std::uint64_t countsEdition;
    };

    CSpectrum* m_pSpectrum;
    int m_nNumber;
    std::string m_strName;
    int m_nColorIndex = 0;
    CColoredIconItem m_colorItem;
    int m_nStart = 0;
    int m_nEnd = 0;
    bool m_bDeleted = false;
    bool m_bSelected = false;
    bool m_bInCalibration = false;
    double m_dCalibrationValue = 0.0;
    std::string m_strUnit;
    int m_nUnitIndex = 0; // the unit in the oldest files
    std::vector<int> m_binIntegrals;
    mutable std::optional<CComputed> m_computed;
};

} // namespace mca
