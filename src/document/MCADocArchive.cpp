#include "document/Hints.h"
#include "document/MCADoc.h"
#include "document/RecoveryWriter.h"
#include "document/formats/CycleFile.h"
#include "document/formats/DocumentArchive.h"
#include "platform/Text.h"
#include "spectrum/FormatVersion.h"

#include <map>
#include <numeric>

namespace mca {

bool CMCADoc::OpenDocumentFile(const Path& path)
{
    if (m_bAcquiring)
        return false;
    // Saving and opening both remove the temporary files, and this may be one of them.
    m_temporaryFiles.Release(path);
    return OfferToSave() && Load(path);
}

bool CMCADoc::SaveModified()
{
    if (!OfferToSave())
        return false;
    DeleteTemporaryFiles();
    return true;
}

// After No the temporary files are still there, so that a file that is then refused has changed nothing.
bool CMCADoc::OfferToSave()
{
    if (!IsModified())
        return true;
    const Answer answer = AskToSave();
    if (answer == Answer::Cancel)
        return false;
    if (m_bAcquiring)
        StopAcquisition();
    return answer == Answer::No || OnFileSave();
}

void CMCADoc::OnSaveDocument(const Path& path)
{
    // The user may save over the archive of the series, which must not then be written again.
    m_recoveryWriter.Cancel();
    WriteFileAtomically(path, WriteDocumentArchive(*this));
    AttachTo(path);
    m_temporaryFiles.Release(path);
    DeleteTemporaryFiles();
}

void CMCADoc::DeleteTemporaryFiles()
{
    m_recoveryWriter.Cancel();
    m_temporaryFiles.RemoveAll();
}

void CMCADoc::OnOpenDocument(const Path& path)
{
    const std::string bytes = ReadWholeFile(path);
    const bool isCycleFile = Contains(path.filename().string(), ".SPE") && !IsDocumentArchive(bytes);
    const bool joinsCycles = isCycleFile && !m_items.empty();
    const bool keepsUnsavedCycles = joinsCycles && IsModified();
    if (isCycleFile)
        LoadCycleFile(bytes);
    else
        LoadDocumentArchive(bytes, path);

    if (!keepsUnsavedCycles)
        DeleteTemporaryFiles();
    // Neither a cycle file nor a recovery archive is a place to save a measurement in. Cycles put together are a series
    // that no file holds yet, and a recovery is the program's, not the user's: so what came from there is still to be
    // saved.
    const bool isRecovery = SeriesOfRecoveryArchive(path).has_value();
    if (isCycleFile || isRecovery) {
        Detach(path.filename().string());
        SetModifiedFlag(joinsCycles || isRecovery);
    } else {
        AttachTo(path);
    }
    ShowLoadedMeasurement();
    SendHint(HINT_FULL_ZOOM_RESET);
}

namespace {

// The status record goes on from where the archive left it, as it went on in the run: times and cycles exactly, and
// the acquisitions by the events counted in channels, since a cycle file holds no events out of range.
void CountInStatus(const CMultiSpectrumItem& item, CMeasInfo& status)
{
    status.m_nRealTicks += item.m_nRealTime;
    status.m_nLiveTicks += item.m_nLiveTime;
    status.m_nDeadTicks += item.m_nRealTime - item.m_nLiveTime;
    status.m_nRealMsTotal += item.m_nRealTime;
    status.m_nLiveMsTotal += item.m_nLiveTime;
    status.m_nPrevRealTicks = status.m_nRealTicks;
    status.m_nPrevLiveTicks = status.m_nLiveTicks;
    status.m_nLastCycleRealTicks = item.m_nRealTime;
    ++status.m_nCyclesDone;
    status.m_nAcquisitions += std::reduce(item.m_counts.begin(), item.m_counts.end(), std::int64_t{0});
}

// The archive of a series is written now and then, and the cycles that it lacks wait in their own files, in the
// order of their indices. A cycle cleared from the series leaves a gap, and a file that cannot be read is passed by,
// so that neither costs the cycles after it.
void TakeUpNewerCycleFiles(const Path& archive, CMeasurement& loaded)
{
    const std::optional<std::string> series = SeriesOfRecoveryArchive(archive);
    if (!series || series->empty() || !loaded.IsMultiCycleMode())
        return;
    const int archived = loaded.CountCycles();
    const int after = archived == 0 ? -1 : loaded.m_items.back().m_nIndex;
    std::map<int, Path> newer;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(archive.parent_path(), unreadable)) {
        const std::optional<int> index = CycleIndexOfFile(entry.path(), *series);
        if (index && *index > after)
            newer.emplace(*index, entry.path());
    }
    for (const auto& [index, path] : newer) {
        try {
            CCycleFile file = ReadCycleFile(ReadWholeFile(path));
            if (file.channels != loaded.m_spectrum.GetChannels() || file.item.m_nIndex != index)
                continue;
            file.item.m_strFileName = path.string();
            CountInStatus(file.item, loaded.m_measInfo);
            loaded.m_items.push_back(std::move(file.item));
        } catch (const std::runtime_error&) {
        }
    }
    if (loaded.CountCycles() > archived) {
        loaded.m_nCurrentItem = loaded.CountCycles() - 1;
        loaded.m_bSumView = false;
    }
}

} // namespace

void CMCADoc::LoadDocumentArchive(std::string_view bytes, const Path& path)
{
    // The file is read aside, over the present values of all that an older version lacks.
    CMeasurement loaded;
    loaded.m_params = m_params;
    loaded.m_measInfo = m_measInfo;
    loaded.m_scaler = m_scaler;
    loaded.m_spectrum.m_calibration = m_spectrum.m_calibration;
    const std::uint32_t paramsVersion = ReadDocumentArchive(bytes, loaded);
    TakeUpNewerCycleFiles(path, loaded);
    loaded.SettleDisplayedCycle();

    const CHardwareSetup setup =
        paramsVersion >= kVersionHardwareSetup ? CHardwareSetup::Of(loaded.m_params) : ReadHardwareSetup();
    if (paramsVersion >= kVersionTimeUnit)
        WriteTimeUnitProfile(m_services.profile, loaded.m_params.m_nMeasTimeUnit);
    SendHint(HINT_ROIS_DELETED);
    Adopt(loaded);
    AdoptChannelCount(setup);
    ChooseDrawModeForLoaded(true);
}

// The cycle joins those that are there, which is how a series is put together again after a crash.
void CMCADoc::LoadCycleFile(std::string_view bytes)
{
    CCycleFile file = ReadCycleFile(bytes);
    if (!m_items.empty() && file.channels != m_spectrum.GetChannels())
        throw CFormatError(Format("The cycle has %d channels, and cannot join cycles of %d channels!", file.channels,
                                  m_spectrum.GetChannels()));

    // A cycle that begins a series brings no status of a run, only its own times; the status of the run before
    // belongs to another measurement.
    if (m_items.empty()) {
        m_measInfo.Reset();
        m_measInfo.m_nRealMsTotal = m_measInfo.m_nLiveMsTotal = 0;
        m_spectrum.ClearOutOfRange();
    }
    m_measInfo.m_nRealMsTotal += file.item.m_nRealTime;
    m_measInfo.m_nLiveMsTotal += file.item.m_nLiveTime;
    RescaleToChannels(file.channels);
    m_spectrum.SetCounts(file.item.m_counts);
    m_nCurrentItem = CountCycles();
    m_items.push_back(std::move(file.item));
    OnCyclesChanged();
    AdoptChannelCount(ReadHardwareSetup());
}

// A custom threshold that the profile lacks is the one in force.
CHardwareSetup CMCADoc::ReadHardwareSetup() const
{
    return ReadHardwareProfile(m_services.profile, m_params.m_nThreshold);
}

// Puts the setup in force, with the channel count of the spectrum that has been loaded.
void CMCADoc::AdoptChannelCount(CHardwareSetup setup)
{
    setup.ChangeChannels(m_spectrum.GetChannels());
    WriteHardwareProfile(m_services.profile, setup);
    LoadHardwareSettings();
}

// A scaler run without bins is shown by its spectrum, if it has brought one; a text file brings none.
void CMCADoc::ChooseDrawModeForLoaded(bool withItsSpectrum)
{
    const bool scalerStyle = IsScalerMode() && (m_scaler.m_nScalerBins > 0 || !withItsSpectrum);
    m_drawParams.m_nDrawMode = scalerStyle ? DrawMode::Scaler : ReadDrawMode();
    LeaveScalerStyleOutsideScalerMode();
}

void CMCADoc::ShowLoadedMeasurement()
{
    Frame().SetBarParams(m_params);
    Frame().ShowMeasInfo(m_measInfo);
    Frame().ResetCursor();
    SendHint(HINT_SPECTRUM_REPLACED);
    SendHint(HINT_ROIS_REPLACED);
    SendHint(HINT_CALIBRATION);
    if (!m_drawParams.m_bLogScale)
        Frame().RestartAutoZoom();
}

void CMCADoc::OnOpenAndManipulation()
{
    const auto manipulation = Frame().RunAddSpectrumDialog();
    if (manipulation && !manipulation->file.empty())
        LoadManipulationSpectrum(*manipulation);
}

void CMCADoc::LoadManipulationSpectrum(const CManipulation& manipulation)
{
    CMeasurement stored;
    ReadDocumentArchive(ReadWholeFile(m_services.workingFolder / manipulation.file), stored);
    EditSpectrum([&] {
        m_spectrum.OverwriteCounts(manipulation.Combine(m_spectrum.GetCounts(), stored.m_spectrum.GetCounts()));
    });
    SendHint(HINT_VERTICAL_ZOOM_RESET);
    SendHint(HINT_ROI_VALUES);
}

} // namespace mca
