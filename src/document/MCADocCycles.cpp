#include "document/Hints.h"
#include "document/MCADoc.h"
#include "document/formats/CycleFile.h"
#include "document/formats/DocumentArchive.h"
#include "platform/Text.h"

#include <utility>

namespace mca {

void CMCADoc::ShowCurrentSpectrum()
{
    m_bSumView = false;
    m_spectrum.SetCounts(m_items.at(m_nCurrentItem).m_counts);
    SendHint(HINT_SPECTRUM_REPLACED);
}

void CMCADoc::GoToSpectrum(int index)
{
    m_nCurrentItem = index;
    ShowCurrentSpectrum();
    SendHint(HINT_ROI_VALUES);
}

void CMCADoc::OnDrawSum()
{
    if (m_bSumView) {
        ShowCurrentSpectrum();
    } else {
        m_bSumView = true;
        m_spectrum.SetCounts(SumOfCycles(m_items));
        SendHint(HINT_SPECTRUM_REPLACED);
    }
    m_bAutoZoomRequest.Set();
    SendHint(HINT_ROI_VALUES);
}

// Takes every cycle and dwell that has ended since the last update, however late this one is.
void CMCADoc::TakeFinishedCycles()
{
    const std::vector<CROI*> rois = m_spectrum.LiveROIs();
    while (const auto dwell = m_spectrum.FetchDwell())
        m_scaler.AddScalerBin(*dwell, rois);

    const int cyclesBefore = CountCycles();
    while (auto cycle = m_spectrum.FetchCycleData(m_measInfo)) {
        if (IsScalerMode())
            m_scaler.AddScalerBin(*cycle, rois);
        else if (IsMultiCycleMode())
            AppendCycle(std::move(*cycle));
    }
    for (CMultiSpectrumItem& item : std::span(m_items).subspan(cyclesBefore))
        SaveSpectrumItem(item);
    if (CountCycles() > cyclesBefore)
        UpdateRecoveryArchive(false);
}

void CMCADoc::SaveSpectrumItem(CMultiSpectrumItem& item)
{
    const Path path = CycleFilePath(m_strTempDir, m_strMeasName, item.m_nIndex);
    item.m_strFileName = path.string();
    WriteTemporaryFile(path, WriteCycleFile(item, m_spectrum.GetChannels()));
}

// Each archive of a series holds at least twice the cycles of the one before, so that those written as it grows come
// to no more than twice the series; between two, the newer cycles wait in their cycle files. `whole` asks for one of
// every cycle so far, after the one under way.
void CMCADoc::UpdateRecoveryArchive(bool whole)
{
    if (const auto failure = m_recoveryWriter.TakeFailure())
        ReportTemporaryFileFailure(*failure);
    const int cycles = CountCycles();
    if (m_recoveryFile.empty() || (!whole && (cycles < 2 * m_nArchivedCycles || !m_recoveryWriter.IsIdle())))
        return;
    m_nArchivedCycles = cycles;
    std::vector<int> indices;
    indices.reserve(m_items.size());
    for (const CMultiSpectrumItem& item : m_items)
        indices.push_back(item.m_nIndex);
    m_recoveryWriter.Submit({WriteArchiveFrame(*this), m_strTempDir, m_strMeasName, std::move(indices)});
}

// The run goes on without its recovery files; the user is told once.
void CMCADoc::WriteTemporaryFile(const Path& path, const ByteSource& contents)
{
    try {
        m_temporaryFiles.Write(path, contents);
    } catch (const CFileError& error) {
        ReportTemporaryFileFailure(error.what());
    }
}

void CMCADoc::ReportTemporaryFileFailure(const std::string& text)
{
    if (!std::exchange(m_bTemporaryFileFailed, true))
        m_services.prompts.ShowMessageLater(text);
}

} // namespace mca
