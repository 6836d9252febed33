/*
 * Holds the menus, the commands and the toolbar as three constant tables, and hands them out as
 * spans. The tables are tied together by value: a command row names the menu it belongs to, a menu
 * row names its parent, and the toolbar lists command ids whose icon and prompt stand in the
 * command rows. The order of the rows is the order on screen, so moving a row moves its entry.
 * What a command does, and whether it is enabled or checked, is not decided here.
 */
#include "document/CommandTable.h"

#include "document/CommandIds.h"

namespace mca {
namespace {

using enum Menu;
// The using declaration above gives the bare name None to Menu, so the marks need names of their
// own: in a row, None means no menu and kPlain means no mark. A using declaration for Mark as well
// would not compile, as both enumerations have a None.
constexpr Mark kPlain = Mark::None;
// For a switch that goes on and off by itself, such as the toolbar or the vertical autozoom.
constexpr Mark kCheck = Mark::Check;
// For a choice among neighbouring rows, such as the linear and the logarithmic scale.
constexpr Mark kRadio = Mark::Radio;

// clang-format off

// The control bar has the access keys C, I, L, M, P, R, S, T and X.
constexpr CMenuInfo kMenus[] = {
    {File,          None, "&File"},
    {Edit,          None, "&Edit"},
    {View,          None, "&View"},
    {Zoom,          View, "&Zoom"},
    {DrawStyle,     View, "&Draw style"},
    {Scale,         View, "&Scale"},
    {Measurement,   None, "Meas&urement"},
    {ROI,           None, "R&OI"},
    {Calibration,   None, "Cali&bration"},
    {HardwareSetup, None, "Hard&ware Setup"},
    {Navigate,      None, "&Navigate"},
    {Help,          None, "&Help"},
};

// Fields are filled by position, so a row without keys, mark or icon still gives {}, kPlain or
// nullptr when a later field follows. A shortcut shown in the menu stands twice, as text after the
// caption's tab and in the keys, of which there is room for two. A row under None is in no menu:
// saving has a toolbar button, and ID_HELP has F1. Separators belong to a menu as commands do; the
// one that ends View sets Toolbar apart from the submenus, which gives Toolbar, separator, Zoom,
// Draw style, Scale.
constexpr CCommandInfo kCommands[] = {
    {ID_FILE_OPEN,                  File, "&Open...\tCtrl+O", {"Ctrl+O"}, kPlain, "open",
                                          "Open an existing document\nOpen"},
    {ID_FILE_SAVE,                  None, "Save", {}, kPlain, "save", "Save the active document\nSave"},
    {ID_FILE_SAVE_AS,               File, "Save &As...\tCtrl+S", {"Ctrl+S"}},
    {ID_FILE_OPEN_AND_MANIPULATION, File, "Ope&n && Manipulation ..."},
    {kSeparator,                    File},
    {ID_FILE_IMPORT_TEXT,           File, "&Import from text format"},
    {ID_FILE_EXPORT_TEXT,           File, "&Export in text format"},
    {kSeparator,                    File},
    {ID_FILE_PRINT,                 File, "&Print...\tCtrl+P", {"Ctrl+P"}, kPlain, "print",
                                          "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW,         File, "Print Pre&view"},
    {ID_FILE_PRINT_SETUP,           File, "P&rint Setup..."},
    {kSeparator,                    File},
    {ID_FILE_MRU_FIRST,             File, "Recent File"}, // gives way to the recent files, when there are any
    {kSeparator,                    File},
    {ID_APP_EXIT,                   File, "E&xit"},

    {ID_EDIT_COPY,     Edit, "&Copy spectrum values\tCtrl+C", {"Ctrl+C", "Ctrl+Ins"}},
    {ID_EDIT_COPY_ROI, Edit, "Copy &ROI information\tCtrl+R", {"Ctrl+R"}, kPlain, nullptr,
                             "Copy ROI into clipboard\nCopy ROI into clipboard"},

    {ID_VIEW_TOOLBAR, View, "&Toolbar", {}, kCheck},
    {kSeparator,      View},

    // The spectrum view reads these keys itself.
    {ID_ZOOM_HORIZONTAL_MINUS, Zoom, "Horizontal minus"},
    {ID_ZOOM_HORIZONTAL_PLUS,  Zoom, "Horizontal plus"},
    {ID_ZOOM_VERTICAL_MINUS,   Zoom, "Vertical minus\tKey Down"},
    {ID_ZOOM_VERTICAL_PLUS,    Zoom, "Vertical plus\tKey Up"},
    {kSeparator,               Zoom},
    {ID_ZOOM_FULLSCREEN,       Zoom, "Fullscreen", {}, kCheck},
    {ID_ZOOM_AUTOZOOM,         Zoom, "Autozoom vertically\tA", {}, kCheck},

    {ID_DRAW_HISTOGRAM,        DrawStyle, "&Histogram", {}, kRadio, "histogram",
                                          "Display spectrum as histogram\nHistogram"},
    {ID_DRAW_DOTS,             DrawStyle, "&Dots", {}, kRadio, "dots", "Display spectrum with dots\nDots"},
    {ID_DRAW_LINE,             DrawStyle, "&Line", {}, kRadio, "line", "Display spectrum with lines\nLines"},
    {ID_DRAW_SCALER,           DrawStyle, "&Scaler", {}, kRadio, "scaler", "Display multiscaler values\nScaler"},
    {ID_DRAW_CORRECTED_SCALER, DrawStyle, "&Corrected Scaler", {}, kRadio, "corrected-scaler",
                                          "Show corrected scaler values\nCorrected Scaler"},
    {ID_DRAW_SUM,              DrawStyle, "S&um", {}, kRadio, "sum"},

    {ID_SCALE_LINEAR,      Scale, "&Linear", {}, kRadio, "linear", "Linear display\nLinear"},
    {ID_SCALE_LOGARITHMIC, Scale, "Lo&garithmic", {}, kRadio, "logarithmic", "Logaritmic display\nLogaritmic"},

    {ID_MEASUREMENT_START,         Measurement, "Start\tF3", {"F3"}, kPlain, "start",
                                                "Start Acquisition\nStart Acquisition"},
    {ID_MEASUREMENT_STOP,          Measurement, "Stop\tF4", {"F4"}, kPlain, "stop",
                                                "Stop Acquisition\nStop Acquisition"},
    {kSeparator,                   Measurement},
    {ID_MEASUREMENT_CLEAR,         Measurement, "&Clear Spectrum\tF5", {"F5"}, kPlain, "clear",
                                                "Clear Spectrum\nClear Spectrum"},
    {ID_MEASUREMENT_CLEAR_CURRENT, Measurement, "Cl&ear Current Spectrum"},

    {ID_ROI_ADD,        ROI, "&Add ROI\tF10", {"F10"}, kPlain, nullptr, "Add ROI to the cursor"},
    {ID_ROI_DELETE_ALL, ROI, "Delete all ROI(s)"},
    {kSeparator,        ROI},
    {ID_ROI_LOAD,       ROI, "Load ROI(s)...", {}, kPlain, nullptr, "Load ROI(s) from file"},
    {ID_ROI_SAVE,       ROI, "Save ROI(s)...", {}, kPlain, nullptr, "Save current ROI(s) to file"},

    {ID_CALIBRATION_CALIBRATE, Calibration, "Calibrate..."},
    {ID_CALIBRATION_DELETE,    Calibration, "Delete calibration"},
    {kSeparator,               Calibration},
    {ID_CALIBRATION_LOAD,      Calibration, "Load calibration...", {}, kPlain, nullptr,
                                            "Load calibration informations from file."},
    {ID_CALIBRATION_SAVE,      Calibration, "Save calibration...", {}, kPlain, nullptr,
                                            "Save calibration informations to file."},
    {kSeparator,               Calibration},
    {ID_CALIBRATION_SHOW,      Calibration, "Show &Calibration", {}, kCheck, nullptr, "Show calibrated values."},

    {ID_HARDWARE_SETUP,           HardwareSetup, "&Hardware Setup...\tCtrl+H", {"Ctrl+H"}, kPlain, nullptr,
                                                 "Hardware setup\nHardware setup"},
    {ID_HARDWARE_RESTORE_DEFAULT, HardwareSetup, "&Restore default hardware setup"},

    {ID_CURSOR_LEFT,       Navigate, "Cursor &left\tLeft", {"Left"}},
    {ID_CURSOR_RIGHT,      Navigate, "Cursor &right\tRight", {"Right"}},
    {kSeparator,           Navigate},
    {ID_SPECTRUM_FIRST,    Navigate, "First Spectrum\tCtr+Home", {"Ctrl+Home"}, kPlain, "first",
                                     "Go to the first spectrum\nFirst spectrum"},
    {ID_SPECTRUM_LAST,     Navigate, "Last Spectrum\tCtrl+End", {"Ctrl+End"}, kPlain, "last",
                                     "Go to the last spectrum\nLast spectrum"},
    {ID_SPECTRUM_PREVIOUS, Navigate, "Previous Spectrum\tPgUp", {"PgUp"}, kPlain, "previous",
                                     "Go to the previous spectrum\nPrevious spectrum"},
    {ID_SPECTRUM_NEXT,     Navigate, "Next Spectrum\tPgDn", {"PgDown"}, kPlain, "next",
                                     "Go to the next spectrum\nNext spectrum"},

    {ID_HELP,        None, "", {"F1"}},
    {ID_HELP_TOPICS, Help, "&Help Topics"},
    {kSeparator,     Help},
    {ID_APP_ABOUT,   Help, "&About MCA..."},
};

// Each id here has a row with an icon in kCommands, and a new button needs one too. The order is
// independent of the menus: the buttons go first, previous, next, last, while the Navigate menu
// puts last before previous. ID_DRAW_SUM has an icon but no prompt, so its row supplies no tool
// tip.
constexpr int kToolbar[] = {
    ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, kSeparator,
    ID_MEASUREMENT_START, ID_MEASUREMENT_STOP, kSeparator,
    ID_MEASUREMENT_CLEAR, kSeparator,
    ID_SCALE_LINEAR, ID_SCALE_LOGARITHMIC, kSeparator,
    ID_DRAW_HISTOGRAM, ID_DRAW_DOTS, ID_DRAW_LINE, ID_DRAW_SCALER, ID_DRAW_CORRECTED_SCALER, ID_DRAW_SUM, kSeparator,
    ID_SPECTRUM_FIRST, ID_SPECTRUM_PREVIOUS, ID_SPECTRUM_NEXT, ID_SPECTRUM_LAST,
};

// clang-format on

} // namespace

// The spans returned here and below point to constants with static storage, so callers may keep
// them, and the captions in them, for as long as the program runs.
std::span<const CMenuInfo> MenuTable()
{
    return kMenus;
}

// Ids are not unique in this table, since every separator row has kSeparator, which is 0. A search
// by id has to leave that value out.
std::span<const CCommandInfo> CommandTable()
{
    return kCommands;
}

std::span<const int> ToolbarTable()
{
    // The length comes from the array, so a new button needs no count changed.
    return kToolbar;
}

} // namespace mca
