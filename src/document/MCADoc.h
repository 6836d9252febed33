#pragma once

#include "acquisition/AnalyserCommands.h"
#include "acquisition/MCAReader.h"
#include "acquisition/PortSelection.h"
#include "acquisition/SpectrumSimulator.h"
#include "document/FrameRoute.h"
#include "document/Measurement.h"
#include "document/RecoveryWriter.h"
#include "document/TemporaryFiles.h"
#include "platform/CommandMap.h"
#include "platform/DC.h"
#include "platform/Document.h"
#include "platform/Event.h"
#include "platform/Services.h"
#include "plot/SpectrumDrawParams.h"

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace mca {

// The one document of the program: the measurement, the means to acquire it, and the handlers of most commands.
// Each group below lies in a source file of its own. All of it runs on the user-interface thread, except
// ProcessEvents.
class CMCADoc final : public CDocument, public CMeasurement
{
public:
    // Lets the user choose among several analysers, and selects that port or none.
    using PortChooser = std::function<void(CPortSelection&)>;

    // Life: MCADoc.cpp

    // Reads the profile and claims a port. The services must outlive the document.
    CMCADoc(const CServices& services, const PortChooser& choosePort);
    ~CMCADoc() override;

    // The frame makes itself known as soon as its windows exist, before the document is first filled.
    void SetFrame(CFrameRoute& frame) { m_pFrame = &frame; }
    CFrameRoute& Frame() const { return *m_pFrame; }
    const CServices& Services() const { return m_services; }
    // The frame and the views bind their own commands here as well.
    CCommandMap& Commands() { return m_commands; }
    // Periodic hints name it as their sender, so that it is not repainted on every tick.
    CView* FindPreviewView();

    // Empties the measurement for the hardware setup in the profile; ROIs and calibration stay, rescaled. Changes
    // nothing, and gives false, when there is no analyser and the user will not work off line.
    bool OnNewDocument();

    // Document files: MCADocArchive.cpp

    bool OpenDocumentFile(const Path& path) override;
    // Offers to save before the measurement is given up; true lets the caller go on, and a run has then been stopped.
    bool SaveModified();

    // The run: MCADocAcquisition.cpp

    bool IsAcquiring() const { return m_bAcquiring; }
    // The archive of the series is being written, on a thread of its own.
    bool IsWritingRecovery() const { return !m_recoveryWriter.IsIdle(); }
    // Takes in what has been counted, and ends the run when it is over. The view calls it on every tick.
    void UpdateAcquisition();

    // The display: MCADocDisplay.cpp, MCADocDrawing.cpp

    // Takes the control bar's choices, if there are new ones, and matches the draw style to them.
    void SyncDrawModeWithMode();
    void DrawSpectrumOrScaler(const CSpectrumDrawParams& params, CDC& dc) const;
    void PrintSpectrumOrScaler(CSpectrumDrawParams& params, CDC& dc) const;
    // The largest value that the draw style shows.
    int GetDataMaximum() const;

    // Simulators: MCADocDevice.cpp

    void AddSimulator(int middle, int width, int speed, int duration);

    CSpectrumDrawParams m_drawParams; // the view keeps its geometry up to date
    bool m_bShowLiveScaler = false;   // scaler values are shown corrected for dead time
    CEvent m_bStopped;                // a run has ended; the view consumes this and the next
    CEvent m_bAutoZoomRequest;
    CPortSelection m_portDlg;
    std::vector<std::unique_ptr<CSpectrumSimulator>> m_simulators;

private:
    // MCADoc.cpp
    void OnTitleChanged() override;
    void OnFileUsed(const Path& path) override;
    void SendHint(int hint, const CHintObject& object = {}) { UpdateAllViews(nullptr, hint, object); }
    void LoadHardwareSettings();
    void RescaleToChannels(int channels);
    // Marks the document modified when the edit has changed what a file would hold of the spectrum: its counts, its
    // ROIs or its calibration.
    void EditSpectrum(const std::function<void()>& edit);

    // MCADocCommands.cpp
    void BindCommands();
    CCommandState OnUpdateNotAcquiring() const;
    CCommandState OnUpdateMeasurementStop() const;
    CCommandState OnUpdateClearCurrentSpectrum() const;
    CCommandState OnUpdateDrawHistogram() const;
    CCommandState OnUpdateDrawDots() const;
    CCommandState OnUpdateDrawLine() const;
    CCommandState OnUpdateDrawScaler() const;
    CCommandState OnUpdateViewCorrectedScaler() const;
    CCommandState OnUpdateViewLiveScaler() const;
    CCommandState OnUpdateDrawSum() const;
    CCommandState OnUpdateScaleLinear() const;
    CCommandState OnUpdateScaleLogarithmic() const;
    CCommandState OnUpdateShowCalibration() const;
    CCommandState OnUpdateFirstPrevSpectrum() const;
    CCommandState OnUpdateNextLastSpectrum() const;

    // MCADocArchive.cpp
    bool OfferToSave();
    void OnOpenDocument(const Path& path) override;
    void OnSaveDocument(const Path& path) override;
    void LoadDocumentArchive(std::string_view bytes, const Path& path);
    void LoadCycleFile(std::string_view bytes);
    void AdoptChannelCount(CHardwareSetup setup);
    CHardwareSetup ReadHardwareSetup() const;
    void ChooseDrawModeForLoaded(bool withItsSpectrum);
    void ShowLoadedMeasurement();
    void DeleteTemporaryFiles();
    void OnOpenAndManipulation();
    void LoadManipulationSpectrum(const CManipulation& manipulation);

    // MCADocExchange.cpp
    void OnEditCopy();
    void OnCopyROI();
    void OnExportTextFormat();
    void OnImportTextFormat();
    void OnSaveCalibration();
    void OnLoadCalibration();
    void OnSaveROIs();
    void OnLoadROIs();

    // MCADocDisplay.cpp
    bool IsScalerStyle() const { return m_drawParams.m_nDrawMode == DrawMode::Scaler; }
    bool TakeBarParams();
    DrawMode ReadDrawMode() const;
    void SetDrawMode(DrawMode mode);
    void EnterScalerStyle(bool corrected);
    void LeaveScalerStyleOutsideScalerMode();
    void OnDrawHistogram() { SetDrawMode(DrawMode::Histogram); }
    void OnDrawDots() { SetDrawMode(DrawMode::Dots); }
    void OnDrawLine() { SetDrawMode(DrawMode::Line); }
    void OnDrawScaler() { EnterScalerStyle(false); }
    void OnViewCorrectedScaler() { EnterScalerStyle(true); }
    void OnViewLiveScaler();
    void SetLogScale(bool on);
    void OnScaleLinear() { SetLogScale(false); }
    void OnScaleLogarithmic() { SetLogScale(true); }
    void OnCalibrate();
    void ApplyCalibration(const CCalibrationInfo& calibration);
    void OnShowCalibration();
    void OnDeleteCalibration();
    void OnDeleteAllROIs();

    // MCADocCycles.cpp
    void ShowCurrentSpectrum();
    void GoToSpectrum(int index);
    void OnFirstSpectrum() { GoToSpectrum(0); }
    void OnPreviousSpectrum() { GoToSpectrum(m_nCurrentItem - 1); }
    void OnNextSpectrum() { GoToSpectrum(m_nCurrentItem + 1); }
    void OnLastSpectrum() { GoToSpectrum(CountCycles() - 1); }
    void OnDrawSum();
    void TakeFinishedCycles();
    void SaveSpectrumItem(CMultiSpectrumItem& item);
    void UpdateRecoveryArchive(bool whole);
    void WriteTemporaryFile(const Path& path, const ByteSource& contents);
    void ReportTemporaryFileFailure(const std::string& text);

    // MCADocAcquisition.cpp
    void OnMeasurementStart();
    bool ConfirmCountPresetROI();
    bool StartClearsData() const;
    bool ConfirmClearingSeries();
    void NameNewMeasurement();
    void StartAcquisition();
    void ProcessEvents(const std::stop_token& stop);
    void StopAcquisition();
    void JoinThreads();

    // MCADocClear.cpp
    void ResetAcquisitionData();
    void ClearMeasurement();
    void RenewWithHardwareProfile();
    void OnClearSpectrum();
    void OnClearCurrentSpectrum();
    void OnHardwareSetup();
    void OnRestoreDefaultHardwareSetup();

    // MCADocDevice.cpp
    void LoadDevicePath(const PortChooser& choosePort);
    bool IsHardwarePresent() const;
    bool SendSetupCommand() const;
    bool SendPresetCommand() const;
    void SendStopCommand() const;
    DeviceError Send(const CommandBlock& block) const;

    const CServices m_services;
    CFrameRoute* m_pFrame = nullptr;
    CCommandMap m_commands;
    DrawMode m_nPrevDrawMode = DrawMode::Line; // the style before the scaler style

    std::string m_strMeasName;
    const Path m_strSaveDir;
    const Path m_strTempDir;
    Path m_recoveryFile; // the archive of the series
    CTemporaryFiles m_temporaryFiles;
    bool m_bTemporaryFileFailed = false; // in this run
    CRecoveryWriter m_recoveryWriter;
    int m_nArchivedCycles = 0; // in the last archive of the series

    bool m_bAcquiring = false;
    CEvent m_hStoppedEvent; // the processing thread has seen a preset
    CMCAReader m_reader;
    std::jthread m_hProcessThread;
};

} // namespace mca
