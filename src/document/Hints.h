#pragma once

namespace mca {

// What CDocument::UpdateAllViews tells the views. A hint object, where there is one, is named after the colon.
enum Hint : int {
    HINT_CURSOR_VALUES = 100,       // the tick's cursor readout: CBottomValues
    HINT_ROI_ADDED = 101,           // : CROI
    HINT_ROI_VALUES = 102,          // the displayed counts have changed
    HINT_ADD_ROI = 103,             // add one between the cursor and the second mark
    HINT_MEAS_INFO = 104,           // the status has changed: CMeasInfo
    HINT_ACQUISITION_ENDED = 105,   // the run has reached its end and is about to be stopped
    HINT_DRAW_PARAMS = 106,         // the draw style has changed: CSpectrumDrawParams
    HINT_CURSOR_LEFT = 107,         // move it by one channel
    HINT_CURSOR_RIGHT = 108,        // likewise
    HINT_SECOND_MARK = 109,         // put it on the cursor
    HINT_SCALE_LINEAR = 110,        // the scale has become linear
    HINT_SCALE_LOG = 111,           // the scale has become logarithmic
    HINT_CALIBRATION = 112,         // it has changed, or is shown or hidden
    HINT_ROIS_REPLACED = 113,       // list them anew
    HINT_ROIS_DELETED = 114,        // all are about to be freed: forget every pointer to them
    HINT_OVERVIEW_STATE = 115,      // the view's scroll state: CSmallSpectrumDrawParams
    HINT_OVERVIEW_SCROLL = 116,     // the thumbnail was dragged: CSmallSpectrumDrawParams
    HINT_FULL_ZOOM_RESET = 117,     // in both directions
    HINT_PRINT_PREVIEW = 118,       // open it
    HINT_PRINT = 119,               // start a job
    HINT_PRINT_PARAMS = 120,        // add your part of the page: CPrintParams
    HINT_SPECTRUM_REPLACED = 121,   // other counts are on display
    HINT_VERTICAL_ZOOM_RESET = 122, // the horizontal zoom stays
};

// The cursor readout.
struct CBottomValues
{
    int m_nChannel = 0;
    int m_nCounts = 0;
    int m_nSpectrum = 0; // the displayed one of a series, from 0
    int m_nSpectra = 1;  // 0 without a series
};

} // namespace mca
