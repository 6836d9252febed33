#pragma once

#include <array>
#include <span>

// How the user reaches the commands: menus, keys and toolbar. What a command does is bound in a CCommandMap.

namespace mca {

enum class Menu {
    None,
    File,
    Edit,
    View,
    Zoom,
    DrawStyle,
    Scale,
    Measurement,
    ROI,
    Calibration,
    HardwareSetup,
    Navigate,
    Help,
};

struct CMenuInfo
{
    Menu menu;
    Menu parent; // None for the menu bar
    const char* caption;
};

// How a command shows the `checked` of its state.
enum class Mark { None, Check, Radio };

struct CCommandInfo
{
    int id;
    Menu menu = Menu::None;
    const char* caption = ""; // "&" marks the access key; what follows a tab only tells the user of the key
    std::array<const char*, 2> keys{};
    Mark mark = Mark::None;
    const char* icon = nullptr; // a name in res/icons
    const char* prompt = "";    // a description, and after a line feed the tool tip
};

// Stands in the place of a command's id.
inline constexpr int kSeparator = 0;

// Each in the order of display. A menu's submenus follow its commands.
std::span<const CMenuInfo> MenuTable();
std::span<const CCommandInfo> CommandTable();
std::span<const int> ToolbarTable();

} // namespace mca
