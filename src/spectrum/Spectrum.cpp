/*
 * Holds the bins of a spectrum and reads, replaces, saves and loads their counts. The public
 * methods take m_mutex, while WriteCounts, CountsOf and ClearRun rely on their caller to hold it.
 * Replacing counts raises m_nCountsEdition, by which the ROIs notice that their cached statistics
 * are stale. A file can be loaded into a separate spectrum with Serialize and then taken over with
 * Adopt.
 */
#include "spectrum/Spectrum.h"

#include "spectrum/FormatVersion.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace mca {

void CSpectrum::SetChannels(int channels)
{
    if (!IsChannelCount(channels))
        throw std::invalid_argument("The number of channels must lie between 1 and 8192.");
    const std::scoped_lock lock(m_mutex);
    m_nChannels = channels;
    m_routes.clear();
    ++m_nCountsEdition;
}

int CSpectrum::GetCount(int channel) const
{
    const std::scoped_lock lock(m_mutex);
    return channel >= 0 && channel < m_nChannels ? m_channels[channel].m_nCount : -1;
}

std::vector<int> CSpectrum::GetCounts(int first, int last) const
{
    const std::scoped_lock lock(m_mutex);
    first = std::max(first, 0);
    last = std::min(last, m_nChannels - 1);
    return first <= last ? CountsOf(std::span(m_channels).subspan(first, last - first + 1)) : std::vector<int>();
}

// As many of the bins as there are channels in use.
std::vector<int> CSpectrum::CountsOf(std::span<const CChannel> bins) const
{
    std::vector<int> counts(std::min<std::size_t>(bins.size(), m_nChannels));
    std::ranges::transform(bins.first(counts.size()), counts.begin(), &CChannel::m_nCount);
    return counts;
}

int CSpectrum::GetMaxCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_nMaxCount;
}

void CSpectrum::SetCounts(std::span<const int> counts)
{
    const std::scoped_lock lock(m_mutex);
    std::ranges::fill(m_channels, CChannel{});
    // WriteCounts only ever raises the maximum, so it has to start from 0 here.
    m_nMaxCount = 0;
    WriteCounts(counts);
}

void CSpectrum::OverwriteCounts(std::span<const int> counts)
{
    const std::scoped_lock lock(m_mutex);
    WriteCounts(counts);
}

void CSpectrum::WriteCounts(std::span<const int> counts)
{
    for (std::size_t bin = 0; bin < counts.size(); ++bin) {
        m_channels.at(bin).m_nCount = counts[bin];
        m_nMaxCount = std::max(m_nMaxCount, counts[bin]);
    }
    ++m_nCountsEdition;
}

void CSpectrum::Reset()
{
    const std::scoped_lock lock(m_mutex);
    std::ranges::fill(m_channels, CChannel{});
    ++m_nCountsEdition;
    m_nMaxCount = 0;
    m_nOutOfRange = 0;
    m_nROIIntegral = 0;
    m_nROIMax = 0;
    m_presets = {};
    ClearRun();
}

void CSpectrum::ClearOutOfRange()
{
    const std::scoped_lock lock(m_mutex);
    m_nOutOfRange = 0;
}

void CSpectrum::ClearRun()
{
    m_run = {};
    // The events are not part of m_run. Left set, they would make the next fetch report a run that
    // is gone.
    m_hStatusEvent.Reset();
    m_hCycleEvent.Reset();
}

void CSpectrum::Serialize(CArchive& ar)
{
    // A run may be counting while the measurement is saved, and must not wait for the disk: the archive gets a copy.
    std::unique_lock lock(m_mutex);
    int channels = m_nChannels;
    std::vector<CChannel> bins = m_channels;
    int maxCount = m_nMaxCount;
    std::int64_t outOfRange = m_nOutOfRange;
    lock.unlock();

    SerializeVersion(ar);
    ar.Int(channels);
    if (!IsChannelCount(channels))
        throw CFormatError();
    for (CChannel& bin : bins)
        ar.Int(bin.m_nCount);
    ar.Int(maxCount);
    ar.Count(outOfRange);
    const std::size_t roiCount = ar.EntryCount(CountLiveROIs(), CROI::kSmallestRecordSize);
    if (ar.IsLoading()) {
        lock.lock();
        // Up to here only locals have been filled, so an archive that fails earlier leaves the
        // spectrum as it was.
        std::tie(m_channels, m_nMaxCount, m_nOutOfRange) = std::tie(bins, maxCount, outOfRange);
        // SetChannels locks m_mutex itself, and one thread must not lock a std::mutex twice. It
        // also raises the edition for the bins just assigned.
        lock.unlock();
        SetChannels(channels);
        DeleteAllROIs();
        // Placeholders on channel 0, which the loop below fills from their records; saving uses
        // the same loop.
        for (std::size_t i = 0; i < roiCount; ++i)
            AddROI(0, 0);
    }
    for (CROI* roi : LiveROIs())
        roi->Serialize(ar);
    m_calibration.Serialize(ar);
}

void CSpectrum::Adopt(CSpectrum& loaded)
{
    // Locks this spectrum only, so no other thread may be using `loaded`.
    const auto lock = LockForROIChange();
    m_nChannels = loaded.m_nChannels;
    m_channels = loaded.m_channels;
    m_nMaxCount = loaded.m_nMaxCount;
    m_nOutOfRange = loaded.m_nOutOfRange;
    ++m_nCountsEdition;
    m_calibration = loaded.m_calibration;

    // Frees the ROIs held so far, so pointers to them end here.
    m_ROIs = std::exchange(loaded.m_ROIs, {});
    for (const auto& roi : m_ROIs) {
        roi->m_pSpectrum = this;
        // The cache carries an edition number of `loaded`, which could happen to equal this
        // spectrum's and pass for current.
        roi->m_computed.reset();
    }
}

} // namespace mca
