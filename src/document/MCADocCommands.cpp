/*
 * Joins the command ids to the document's handlers and works out when a command is enabled or
 * checked. BindCommands fills m_commands with a handler and, where one is given, a rule; each rule
 * is a const method that reads the present state and keeps nothing, so a change of state needs no
 * call here. The state that most rules share is m_bAcquiring, which holds back what would replace,
 * save or clear the measurement during a run. Some commands do no work in the document and only
 * pass on a hint.
 */
#include "document/CommandIds.h"
#include "document/Hints.h"
#include "document/MCADoc.h"

namespace mca {

void CMCADoc::BindCommands()
{
    using Doc = CMCADoc;
    using Rule = CCommandState (Doc::*)() const;
    // A handler is either a method or a lambda that takes the document first, and std::bind_front
    // puts `this` in that place for both. The bound pointer is a plain one, so the document must
    // stay at its address as long as the map may call it. Without a rule an empty Rule is stored,
    // since a call through a null method pointer would be undefined.
    const auto bind = [this](int id, auto handler, Rule rule = nullptr) {
        m_commands.Bind(id, std::bind_front(handler, this), rule ? std::bind_front(rule, this) : CCommandMap::Rule());
    };
    // The hint is captured by value, because the handler is called long after this lambda's
    // argument has gone.
    const auto sendHint = [](int hint) { return [hint](Doc* doc) { doc->SendHint(hint); }; };
    // Cancel or a failed save makes SaveModified return false, and the present document then
    // stays.
    const auto onFileNew = [](Doc* doc) { return doc->SaveModified() && doc->OnNewDocument(); };
    const auto onCommandNone = [](Doc*) {};
    const Rule notAcquiring = &Doc::OnUpdateNotAcquiring;

    bind(ID_FILE_NEW, onFileNew, notAcquiring);
    bind(ID_FILE_OPEN, &Doc::OnFileOpen, notAcquiring);
    bind(ID_FILE_SAVE, &Doc::OnFileSave, notAcquiring);
    bind(ID_FILE_SAVE_AS, &Doc::OnFileSaveAs, notAcquiring);
    bind(ID_FILE_OPEN_AND_MANIPULATION, &Doc::OnOpenAndManipulation, notAcquiring);
    bind(ID_FILE_IMPORT_TEXT, &Doc::OnImportTextFormat, notAcquiring);
    bind(ID_FILE_EXPORT_TEXT, &Doc::OnExportTextFormat, notAcquiring);
    bind(ID_FILE_PRINT, sendHint(HINT_PRINT));
    bind(ID_FILE_PRINT_DIRECT, sendHint(HINT_PRINT));
    bind(ID_FILE_PRINT_PREVIEW, sendHint(HINT_PRINT_PREVIEW));

    bind(ID_EDIT_COPY, &Doc::OnEditCopy, notAcquiring);
    bind(ID_EDIT_COPY_ROI, &Doc::OnCopyROI);

    bind(ID_DRAW_HISTOGRAM, &Doc::OnDrawHistogram, &Doc::OnUpdateDrawHistogram);
    bind(ID_DRAW_DOTS, &Doc::OnDrawDots, &Doc::OnUpdateDrawDots);
    bind(ID_DRAW_LINE, &Doc::OnDrawLine, &Doc::OnUpdateDrawLine);
    bind(ID_DRAW_SCALER, &Doc::OnDrawScaler, &Doc::OnUpdateDrawScaler);
    bind(ID_DRAW_CORRECTED_SCALER, &Doc::OnViewCorrectedScaler, &Doc::OnUpdateViewCorrectedScaler);
    bind(ID_DRAW_SUM, &Doc::OnDrawSum, &Doc::OnUpdateDrawSum);
    bind(ID_SCALE_LINEAR, &Doc::OnScaleLinear, &Doc::OnUpdateScaleLinear);
    bind(ID_SCALE_LOGARITHMIC, &Doc::OnScaleLogarithmic, &Doc::OnUpdateScaleLogarithmic);

    bind(ID_MEASUREMENT_START, &Doc::OnMeasurementStart, notAcquiring);
    // StopAcquisition does not test m_bAcquiring itself; the rule is what ties the command to a
    // run.
    bind(ID_MEASUREMENT_STOP, &Doc::StopAcquisition, &Doc::OnUpdateMeasurementStop);
    bind(ID_MEASUREMENT_CLEAR, &Doc::OnClearSpectrum, notAcquiring);
    bind(ID_MEASUREMENT_CLEAR_CURRENT, &Doc::OnClearCurrentSpectrum, &Doc::OnUpdateClearCurrentSpectrum);

    bind(ID_ROI_ADD, sendHint(HINT_ADD_ROI));
    bind(ID_ROI_DELETE_ALL, &Doc::OnDeleteAllROIs);
    bind(ID_ROI_LOAD, &Doc::OnLoadROIs);
    bind(ID_ROI_SAVE, &Doc::OnSaveROIs);

    bind(ID_CALIBRATION_CALIBRATE, &Doc::OnCalibrate);
    bind(ID_CALIBRATION_DELETE, &Doc::OnDeleteCalibration);
    bind(ID_CALIBRATION_LOAD, &Doc::OnLoadCalibration);
    bind(ID_CALIBRATION_SAVE, &Doc::OnSaveCalibration);
    bind(ID_CALIBRATION_SHOW, &Doc::OnShowCalibration, &Doc::OnUpdateShowCalibration);

    // It has no rule, because the handler tells the dialog whether a run is going on. Restoring
    // the defaults makes no such distinction, and so is bound with one.
    bind(ID_HARDWARE_SETUP, &Doc::OnHardwareSetup);
    bind(ID_HARDWARE_RESTORE_DEFAULT, &Doc::OnRestoreDefaultHardwareSetup, notAcquiring);

    bind(ID_CURSOR_LEFT, sendHint(HINT_CURSOR_LEFT));
    bind(ID_CURSOR_RIGHT, sendHint(HINT_CURSOR_RIGHT));
    bind(ID_SPECTRUM_FIRST, &Doc::OnFirstSpectrum, &Doc::OnUpdateFirstPrevSpectrum);
    bind(ID_SPECTRUM_PREVIOUS, &Doc::OnPreviousSpectrum, &Doc::OnUpdateFirstPrevSpectrum);
    bind(ID_SPECTRUM_NEXT, &Doc::OnNextSpectrum, &Doc::OnUpdateNextLastSpectrum);
    bind(ID_SPECTRUM_LAST, &Doc::OnLastSpectrum, &Doc::OnUpdateNextLastSpectrum);

    bind(ID_VIEW_LIVE_SCALER, &Doc::OnViewLiveScaler, &Doc::OnUpdateViewLiveScaler);
    bind(ID_REFRESH_VIEWS, sendHint(HINT_ROI_VALUES));
    bind(ID_SIMULATION_THREADS, [](Doc* doc) { doc->Frame().RunSimulationDialog(); });
    bind(ID_POPUP_ADD_ROI, sendHint(HINT_ADD_ROI));
    bind(ID_POPUP_START, onCommandNone);
    bind(ID_POPUP_STOP, [](Doc* doc) { doc->m_services.prompts.ShowMessage("Stopped"); });
}

CCommandState CMCADoc::OnUpdateNotAcquiring() const
{
    // StopAcquisition clears the flag only after the threads have ended and the last cycles are
    // taken, so these commands stay off until then.
    return {.enabled = !m_bAcquiring};
}

CCommandState CMCADoc::OnUpdateMeasurementStop() const
{
    return {.enabled = m_bAcquiring};
}

CCommandState CMCADoc::OnUpdateClearCurrentSpectrum() const
{
    // The sum belongs to no single cycle, so there is none to clear in that view, and without
    // cycles the handler's m_items.at would throw.
    return {.enabled = !m_bAcquiring && IsMultiCycleMode() && !m_items.empty() && !m_bSumView};
}

CCommandState CMCADoc::OnUpdateDrawHistogram() const
{
    return {.checked = m_drawParams.m_nDrawMode == DrawMode::Histogram};
}

CCommandState CMCADoc::OnUpdateDrawDots() const
{
    return {.checked = m_drawParams.m_nDrawMode == DrawMode::Dots};
}

CCommandState CMCADoc::OnUpdateDrawLine() const
{
    return {.checked = m_drawParams.m_nDrawMode == DrawMode::Line};
}

CCommandState CMCADoc::OnUpdateDrawScaler() const
{
    // Both scaler commands ask for the scaler style, and m_bShowLiveScaler tells them apart, so at
    // most one of them is checked.
    return {.enabled = IsScalerMode(), .checked = IsScalerStyle() && !m_bShowLiveScaler};
}

CCommandState CMCADoc::OnUpdateViewCorrectedScaler() const
{
    return {.enabled = IsScalerMode(), .checked = IsScalerStyle() && m_bShowLiveScaler};
}

CCommandState CMCADoc::OnUpdateViewLiveScaler() const
{
    return {.enabled = IsScalerMode() && IsScalerStyle() && m_scaler.m_nScalerBins > 0, .checked = m_bShowLiveScaler};
}

CCommandState CMCADoc::OnUpdateDrawSum() const
{
    // Stored cycles are enough here; multi-cycle mode need not be on, since cycles may outlast it.
    return {.enabled = !m_bAcquiring && !m_items.empty() && !m_params.m_nScalerMode, .checked = m_bSumView};
}

CCommandState CMCADoc::OnUpdateScaleLinear() const
{
    return {.checked = !m_drawParams.m_bLogScale};
}

CCommandState CMCADoc::OnUpdateScaleLogarithmic() const
{
    return {.checked = m_drawParams.m_bLogScale};
}

CCommandState CMCADoc::OnUpdateShowCalibration() const
{
    return {.enabled = m_spectrum.m_calibration.m_bValid, .checked = m_spectrum.m_calibration.IsApplied()};
}

CCommandState CMCADoc::OnUpdateFirstPrevSpectrum() const
{
    // Going to a cycle overwrites the counts of m_spectrum, into which the processing thread
    // decodes during a run.
    return {.enabled = !m_bAcquiring && m_nCurrentItem > 0};
}

CCommandState CMCADoc::OnUpdateNextLastSpectrum() const
{
    // With three cycles the indices run from 0 to 2: at 1 the test is 1 < 2 and the command is on,
    // at 2 it is off.
    return {.enabled = !m_bAcquiring && m_nCurrentItem < CountCycles() - 1};
}

} // namespace mca
