#include "document/formats/TextImport.h"

#include "document/formats/TextFiles.h"
#include "platform/Text.h"
#include "platform/Windows1252.h"

#include <map>

namespace mca {
namespace {

[[noreturn]] void Refuse()
{
    throw CFormatError("Not a valid text file!");
}

std::string_view Drop(std::string_view text, std::size_t characters)
{
    return text.substr(std::min(characters, text.size()));
}

// The number behind a keyword, of which only the length is looked at. It has single precision.
double ParseKeywordValue(std::string_view line, std::string_view keyword)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(LeadingDouble(Drop(line, keyword.size())), -kLargest, kLargest));
}

std::int64_t MillisecondsOf(double seconds)
{
    return static_cast<std::int64_t>(std::clamp<double>(seconds * 1000.0, 0, UINT32_MAX));
}

// Takes the next field off a table line; beyond the last one they are empty.
std::string_view ExtractToken(std::string_view& line)
{
    const std::string_view field = line.substr(0, line.find('\t'));
    line = Drop(line, field.size() + 1);
    return field;
}

std::size_t CountOccurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The largest standard channel count that so many scaler bins fill, or else the smallest.
int RoundChannelCount(int bins)
{
    return *(std::upper_bound(kChannelCounts.begin() + 1, kChannelCounts.end(), bins) - 1);
}

class CReader
{
public:
    explicit CReader(std::string_view bytes) : m_rest(bytes), m_nFileSize(bytes.size()) {}

    CTextSpectrum Read() &&
    {
        ReadHeader();
        m_line = TakeLine(m_rest);
        if (Contains(m_line, kCalibrationMarker))
            ReadCalibration();
        if (Contains(m_line, kROIMarker))
            ReadROIs();
        if (Contains(m_line, kDataMarker))
            ReadData();
        return std::move(m_result);
    }

private:
    using DataLines = std::vector<std::string_view>;

    // For where the file must not end.
    std::string_view NextLine()
    {
        if (m_rest.empty())
            Refuse();
        return m_line = TakeLine(m_rest);
    }

    void SkipLines(int count)
    {
        while (count-- > 0)
            NextLine();
    }

    bool AtMarker() const { return Contains(m_line, "<<"); }

    void ReadHeader()
    {
        if (!EqualsIgnoringCase(NextLine(), kSpectrumMarker))
            Refuse();
        SkipLines(4);
        m_result.timeMode = TimeMode{TruncateToInt(ParseKeywordValue(NextLine(), "LIVE_MODE - ")) != 0};
        m_result.presetTime = TruncateToInt(ParseKeywordValue(NextLine(), "PRESET_TIME - "));
        m_result.liveMs = MillisecondsOf(ParseKeywordValue(NextLine(), "LIVE_TIME - "));
        m_result.realMs = MillisecondsOf(ParseKeywordValue(NextLine(), "REAL_TIME - "));
        SkipLines(2);
    }

    void ReadCalibration()
    {
        m_result.unit = FromWindows1252(Drop(NextLine(), std::string_view("LABEL - ").size()));
        for (NextLine(); !AtMarker(); NextLine()) {
            // Other programs write "channel energy" here, which names no ROI.
            if (!m_line.ends_with(kPointLineEnd))
                continue;
            const int position = LeadingInt(m_line.substr(0, m_line.rfind(kPointLineEnd)));
            NextLine();
            m_calibrationValues[std::max(position, 0)] = LeadingDouble(Drop(m_line, m_line.find(' ') + 1));
            if (AtMarker())
                break;
        }
    }

    void ReadROIs()
    {
        for (NextLine(); !AtMarker(); NextLine()) {
            const std::size_t blank = m_line.find(' ');
            const bool twoNumbers = blank != m_line.npos;
            CTextSpectrum::CRegion region{
                .first = twoNumbers ? LeadingInt(m_line.substr(0, blank)) : 0,
                .last = LeadingInt(twoNumbers ? m_line.substr(blank) : m_line.substr(0, m_line.size() - 1))};
            if (!IsChannel(region.first) || !IsChannel(region.last))
                continue;
            if (const auto point = m_calibrationValues.find(m_result.regions.size());
                point != m_calibrationValues.end())
                region.calibrationValue = point->second;
            m_result.regions.push_back(region);
        }
    }

    void ReadData()
    {
        const std::string_view first = NextLine();
        const bool isTable = Contains(first, kTotalTitle) || Contains(first, kCountTitle);
        if (isTable)
            NextLine();

        DataLines lines;
        for (; !Contains(m_line, kEndMarker) && lines.size() <= kMaxChannels; NextLine())
            lines.push_back(m_line);
        m_result.channels = static_cast<int>(lines.size());
        // A scaler run stopped within its first dwell has no bins, and its table no rows.
        const bool emptyScalerTable = lines.empty() && Contains(first, kTotalTitle);
        if (!IsChannelCount(m_result.channels) && !emptyScalerTable)
            Refuse();

        if (!isTable)
            ReadCounts(lines);
        else if (Contains(first, kTotalTitle))
            ReadScalerTable(lines);
        else
            ReadCycleTable(lines, CountOccurrences(first, kCountTitle));
    }

    void ReadCounts(const DataLines& lines)
    {
        m_result.mode = AcquisitionMode::Pha;
        for (const std::string_view line : lines)
            m_result.counts.push_back(LeadingInt(line));
    }

    void ReadScalerTable(const DataLines& lines)
    {
        m_result.mode = AcquisitionMode::Scaler;
        m_result.channels = RoundChannelCount(m_result.channels);
        RefuseUnlessFileExplains(m_result.regions.size() * lines.size());
        for (std::string_view line : lines) {
            for (CTextSpectrum::CRegion& region : m_result.regions)
                region.binIntegrals.push_back(LeadingInt(ExtractToken(line)));
            const int total = LeadingInt(ExtractToken(line));
            m_result.scaler.AppendBin(total, LeadingDouble(ReplaceAll(ExtractToken(line), ',', ".")));
        }
    }

    void ReadCycleTable(const DataLines& lines, std::size_t cycles)
    {
        m_result.mode = AcquisitionMode::MultiCyclePha;
        RefuseUnlessFileExplains(cycles * kMaxChannels);
        for (std::size_t i = 0; i < cycles; ++i)
            m_result.cycles.push_back({.m_nIndex = static_cast<int>(i), .m_counts = std::vector<int>(lines.size())});

        for (std::string_view line : lines) {
            std::string_view channelField = ExtractToken(line);
            const auto channel = TakeInt(channelField);
            if (!channel)
                continue;
            if (!IsChannel(*channel))
                Refuse();
            for (CMultiSpectrumItem& cycle : m_result.cycles) {
                cycle.m_counts.resize(std::max<std::size_t>(cycle.m_counts.size(), *channel + 1));
                cycle.m_counts[*channel] = LeadingInt(ExtractToken(line));
            }
        }
    }

    // Missing fields read as 0, so a few bytes can announce a table that would fill the memory.
    void RefuseUnlessFileExplains(std::size_t cells) const
    {
        constexpr std::size_t kAlwaysAllowed = 256 * kMaxChannels;
        constexpr std::size_t kFurtherCellsPerByte = 32;
        if (cells > kAlwaysAllowed + m_nFileSize * kFurtherCellsPerByte)
            Refuse();
    }

    std::string_view m_rest;
    std::string_view m_line;
    std::size_t m_nFileSize;
    std::map<std::size_t, double> m_calibrationValues; // by the position of their ROI
    CTextSpectrum m_result;
};

} // namespace

CTextSpectrum ReadTextSpectrum(std::string_view bytes)
{
    return CReader(bytes).Read();
}

void CTextSpectrum::ApplyTo(CMeasurement& m) &&
{
    m.m_params.m_nTimeMode = timeMode;
    m.m_params.m_nMeasTime = presetTime;
    // The file holds the two totals of its measurement; the status of the last run here belongs to another.
    m.m_measInfo.Reset();
    m.m_measInfo.m_nTimeMode = timeMode;
    m.m_measInfo.m_nLiveMsTotal = liveMs;
    m.m_measInfo.m_nRealMsTotal = realMs;

    m.m_spectrum.m_calibration = {.m_strUnit = unit};
    m.m_spectrum.DeleteAllROIs();
    for (const CRegion& region : regions) {
        CROI& roi = m.m_spectrum.AddROI(region.first, region.last);
        if (region.calibrationValue)
            roi.SetCalibrationPoint(*region.calibrationValue, unit);
        for (int bin = 0; bin < std::ssize(region.binIntegrals); ++bin)
            roi.SetBinIntegral(bin, region.binIntegrals[bin]);
    }

    if (!mode)
        return;
    // The events that the counts here had out of range belong to the run that made them, and a PHA run adds to them.
    m.m_spectrum.ClearOutOfRange();
    m.m_params.m_nMultiMode = mode != AcquisitionMode::Pha;
    m.m_params.m_nScalerMode = mode == AcquisitionMode::Scaler;
    m.m_spectrum.SetChannels(channels);
    // The data replace those of the measurement that was there, which would otherwise be saved with them, and which
    // would make the next PHA run clear the imported spectrum.
    switch (*mode) {
    case AcquisitionMode::Pha:
        m.m_spectrum.SetCounts(counts);
        m.RemoveCycles();
        m.m_scaler.ClearValues();
        break;
    case AcquisitionMode::MultiCyclePha:
        m.m_items = std::move(cycles);
        m.OnCyclesChanged();
        m.SettleDisplayedCycle();
        m.m_scaler.ClearValues();
        break;
    case AcquisitionMode::Scaler:
        // The table holds no spectrum of the run.
        m.m_spectrum.SetCounts({});
        m.RemoveCycles();
        m.m_scaler = std::move(scaler);
        break;
    }
}

} // namespace mca
