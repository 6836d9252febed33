/*
 * Reads and writes a measurement as a versioned binary archive, with one Serialize function for
 * both directions so that the field order cannot drift apart. The version that SerializeVersion
 * returns decides which sections follow, and sections that an older file lacks are skipped. The
 * same pass also yields the archive in two pieces around its stored cycles, cut at the place that
 * the mark callback reports.
 */
#include "document/formats/DocumentArchive.h"

#include "spectrum/FormatVersion.h"

namespace mca {
namespace {

constexpr std::uint32_t kMagic = 0x38395053;
constexpr std::string_view kMagicText = "SP98";

// Called where the number of stored cycles begins.
using CyclesMark = std::function<void()>;

void SerializeCycles(CArchive& ar, CMeasurement& m, const CyclesMark& mark)
{
    ar.Int(m.m_nCurrentItem);
    if (mark)
        mark();
    m.m_items.resize(ar.EntryCount(m.m_items.size(), CMultiSpectrumItem::kSmallestRecordSize));
    for (CMultiSpectrumItem& item : m.m_items)
        item.Serialize(ar);
}

void SerializeScaler(CArchive& ar, CScalerSeries& scaler, std::uint32_t version)
{
    const std::size_t bins = ar.EntryCount(scaler.m_nScalerBins, sizeof(int));
    // Checked before the calls of first(bins) below, which must not reach past the scaler arrays.
    if (bins > CScalerSeries::kMaxBins)
        throw CFormatError();
    // The bin count is already in a local variable, so the reset cannot lose it; AppendBin then
    // goes through the loaded bins one by one. Factors missing from an older file keep their reset
    // values.
    if (ar.IsLoading())
        scaler = {};

    ar.Ints(std::span(scaler.m_scalerCounts).first(bins));
    if (version >= kVersionScalerFactors)
        ar.Doubles(std::span(scaler.m_scalerFactors).first(bins));
    for (std::size_t bin = 0; ar.IsLoading() && bin < bins; ++bin)
        scaler.AppendBin(scaler.m_scalerCounts[bin], scaler.m_scalerFactors[bin]);
}

// Older versions kept the running cycle of a stopped run in the spectrum alone, and counted the finished cycles in
// the number of scaler bins.
void RecoverUnfinishedCycle(CMeasurement& m)
{
    if (!m.IsMultiCycleMode() || m.m_scaler.m_nScalerBins == m.m_params.m_nCycles)
        return;
    // Worked out before AppendCycle, which sets the current index itself; saturation keeps the
    // largest loaded index from overflowing.
    const int next = SaturateToInt(std::int64_t{m.m_nCurrentItem} + 1);
    m.AppendCycle({m.m_spectrum.GetCounts(), m.m_measInfo.m_nLastCycleRealTicks, m.m_measInfo.m_nDeadTicks});
    m.m_nCurrentItem = next;
}

std::uint32_t Serialize(CArchive& ar, CMeasurement& m, const CyclesMark& mark = {})
{
    std::uint32_t magic = kMagic;
    ar.Unsigned(magic);
    if (magic != kMagic)
        throw CFormatError("Not a spectrum file!");
    const std::uint32_t version = SerializeVersion(ar);

    std::uint32_t paramsVersion = 0;
    if (version >= kVersionSettings) {
        paramsVersion = m.m_params.Serialize(ar);
        m.m_measInfo.Serialize(ar);
    }
    m.m_spectrum.Serialize(ar);
    if (version >= kVersionMultiModes) {
        SerializeCycles(ar, m, mark);
        SerializeScaler(ar, m.m_scaler, version);
        if (version < kVersionPartialCycle)
            RecoverUnfinishedCycle(m);
    }
    if (version >= kVersionSumView)
        ar.Flag(m.m_bSumView);
    return paramsVersion;
}

} // namespace

bool IsDocumentArchive(std::string_view bytes)
{
    return bytes.starts_with(kMagicText);
}

ByteSource WriteDocumentArchive(CMeasurement& measurement)
{
    return [&measurement](const ByteSink& sink) {
        CArchive ar = CArchive::ForStoring(sink);
        Serialize(ar, measurement);
    };
}

CArchiveFrame WriteArchiveFrame(CMeasurement& measurement)
{
    std::string bytes;
    std::size_t cyclesAt = 0;
    CMultiSpectrumArray items;
    // With the cycles swapped out, the archive is written with a count of zero and no records;
    // both exits swap them back.
    std::swap(items, measurement.m_items);
    try {
        CArchive ar = CArchive::ForStoring([&bytes](std::string_view piece) { bytes += piece; });
        Serialize(ar, measurement, [&] { cyclesAt = bytes.size(); });
    } catch (...) {
        std::swap(items, measurement.m_items);
        throw;
    }
    std::swap(items, measurement.m_items);
    constexpr std::size_t kCountSize = sizeof(std::int32_t);
    // The four bytes of the count are dropped, since whoever adds the records puts in their own
    // count. With cyclesAt at 100, the head is bytes 0 to 99 and the tail begins at byte 104.
    return {bytes.substr(0, cyclesAt), bytes.substr(cyclesAt + kCountSize)};
}

std::uint32_t ReadDocumentArchive(std::string_view bytes, CMeasurement& measurement)
{
    CArchive ar = CArchive::ForLoading(bytes);
    const std::uint32_t paramsVersion = Serialize(ar, measurement);
    if (!IsChannelCount(measurement.m_params.m_nChannels))
        throw CFormatError();
    return paramsVersion;
}

} // namespace mca
