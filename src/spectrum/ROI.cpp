/*
 * Keeps a range of a spectrum's channels and turns its peak statistics into display text. The
 * getters for integral, area, centroid, width and errors go through UpdateStatistics, which takes
 * a locked copy of the counts and caches the result. Setting the range drops that cache. Loading
 * sends range and colour through the same setters that serve other callers.
 */
#include "spectrum/ROI.h"

#include "platform/Text.h"
#include "spectrum/FormatVersion.h"
#include "spectrum/Spectrum.h"

#include <cmath>

namespace mca {
namespace {

constexpr std::int64_t kStatisticsIntervalMs = 100;

const char* UnitOfIndex(int index)
{
    return index == 0 ? "eV" : index == 1 ? "keV" : "MeV";
}

} // namespace

CROI::CROI(CSpectrum& spectrum, int number, int a, int b)
    : m_pSpectrum(&spectrum), m_nNumber(number), m_strName(Format("ROI%d", number))
{
    SetColorIndex(number % CAllowedColors::kCount);
    SetRange(a, b);
}

void CROI::SetColorIndex(int index)
{
    m_colorItem = CAllowedColors::At(index);
    m_nColorIndex = index;
}

void CROI::SetRange(int a, int b)
{
    const auto lock = m_pSpectrum->LockForROIChange();
    // SetRange(9000, -5) gives 0 to 8191. The limit is kMaxChannels, not the channels in use, so a
    // ROI can lie beyond those and then has no counts.
    m_nStart = std::clamp(std::min(a, b), 0, kMaxChannels - 1);
    m_nEnd = std::clamp(std::max(a, b), 0, kMaxChannels - 1);
    m_computed.reset();
}

void CROI::SetSelected(bool selected)
{
    const auto lock = m_pSpectrum->LockForROIChange();
    m_bSelected = selected;
}

void CROI::Delete()
{
    const auto lock = m_pSpectrum->LockForROIChange();
    m_bDeleted = true;
    m_bSelected = false;
}

std::optional<double> CROI::GetCalibrationPoint() const
{
    return m_bInCalibration ? std::optional(m_dCalibrationValue) : std::nullopt;
}

void CROI::SetCalibrationPoint(double value, std::string unit)
{
    m_dCalibrationValue = value;
    m_strUnit = std::move(unit);
    m_bInCalibration = true;
}

void CROI::SetBinIntegral(int bin, int counts)
{
    // Sets the length to exactly bin + 1: setting bin 4 after bin 1 leaves 0 in bins 2 and 3, and
    // later bins of an earlier run are dropped.
    m_binIntegrals.resize(bin + 1);
    m_binIntegrals.back() = counts;
}

const CPeakStatistics& CROI::UpdateStatistics() const
{
    const std::int64_t now = m_pSpectrum->m_clock.Ticks();
    // Read before the counts. If a cycle end clears the bins in between, the stored edition is
    // already out of date and the next call computes again; read afterwards, it could pass old
    // counts off as current.
    const std::uint64_t edition = m_pSpectrum->m_nCountsEdition;
    if (!m_computed || m_computed->countsEdition != edition || now >= m_computed->ticks + kStatisticsIntervalMs)
        m_computed = {ComputePeakStatistics(m_pSpectrum->GetCounts(m_nStart, m_nEnd), m_nStart), now, edition};
    return m_computed->statistics;
}

std::string CROI::GetStartText() const
{
    return m_pSpectrum->FormatChannel(m_nStart, false);
}

std::string CROI::GetEndText() const
{
    return m_pSpectrum->FormatChannel(m_nEnd, false);
}

std::string CROI::GetIntegralText() const
{
    return std::to_string(UpdateStatistics().m_nIntegral);
}

std::string CROI::GetNetAreaText() const
{
    return std::to_string(static_cast<std::int64_t>(UpdateStatistics().m_dNetArea + 0.5));
}

std::string CROI::GetCentroidText() const
{
    const double centroid = UpdateStatistics().m_dCentroid;
    // Only a missing net area gives 0: the end channels lie on the background line, so a peak
    // needs an inner channel, which is at least channel 1.
    return centroid != 0.0 ? m_pSpectrum->FormatPosition(centroid) : kNotAvailable;
}

std::string CROI::GetFWHMText() const
{
    const double width = UpdateStatistics().m_dFWHM;
    return width > 0.0 ? m_pSpectrum->FormatWidth(width) : kNotAvailable;
}

std::string CROI::GetIntegralErrorText() const
{
    const auto integral = static_cast<double>(UpdateStatistics().m_nIntegral);
    return integral > 0.0 ? Format("%4.2f", 100.0 / std::sqrt(integral)) : kNotAvailable;
}

std::string CROI::GetNetAreaErrorText() const
{
    const double error = UpdateStatistics().m_dNetAreaError;
    // Also turns away kNoError, which is 101.
    return error > 0.0 && error <= 100.0 ? Format("%4.2f", error) : kNotAvailable;
}

void CROI::Serialize(CArchive& ar)
{
    // The archive works on locals, so a loaded range reaches the members only through SetRange,
    // which orders and clamps it.
    int start = m_nStart;
    int end = m_nEnd;
    int colorIndex = m_nColorIndex;

    const std::uint32_t version = SerializeVersion(ar);
    ar.String(m_strName);
    ar.Int(m_nNumber);
    ar.Int(start);
    ar.Int(end);
    ar.Int(colorIndex);
    ar.Flag(m_bInCalibration);
    ar.Double(m_dCalibrationValue);
    ar.Int(m_nUnitIndex);
    if (version >= kVersionUnitText)
        ar.String(m_strUnit);
    else
        m_strUnit = UnitOfIndex(m_nUnitIndex);
    if (version >= kVersionMultiModes) {
        const std::size_t bins = ar.EntryCount(m_binIntegrals.size(), sizeof(int));
        if (bins > kMaxChannels)
            throw CFormatError();
        m_binIntegrals.resize(bins);
        ar.Ints(m_binIntegrals);
    }

    if (ar.IsLoading()) {
        if (!CAllowedColors::IsIndex(colorIndex))
            throw CFormatError();
        SetColorIndex(colorIndex);
        SetRange(start, end);
    }
}

} // namespace mca
