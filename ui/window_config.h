#pragma once
// The main window's layouts: the project screen, the sheet preview, the hidden interface and
// the editing window with its phase strip, tool panel, tag strip, bottom side, status line and
// document area. Each procedure describes its branch afresh from the current state.
//
// Locators: 1 the window; 1.1 the document area (Config_EditArea); 1.2 the phase strip; 1.3 the
// tool panel; 1.4 the tag strip; 1.5 the bottom side (1.5.1 the bar, 1.5.2 the navigator and
// zoom); 1.6 the status line; 1.7 the sheet preview and its title.

#include "ui/panel_layout.h"
#include "ui/panel_state.h"

namespace tamrin::ui {

constexpr int16_t LEFT_COLUMN = 350;
constexpr a_locator WINDOW_NODE_LOC = 0x01000000;
constexpr a_locator PHASE_NODE = 0x01020000;
constexpr a_locator TOOLS_NODE = 0x01030000;
constexpr a_locator TAGS_NODE = 0x01040000;
constexpr a_locator BSIDE_NODE = 0x01050000;
constexpr a_locator STATUS_NODE = 0x01060000;
constexpr a_locator PREVIEW_NODE = 0x01070000;

void Config_All();
void Config_LSide(); // the tool panel and the tag strip
void Config_BSide();
void Config_Tools();
void Config_Tags();

// The same from a given state (tests walk every configuration with these).
void Config_All_For(const a_panel_state& s);
// The tag grids the state shows, in order (empty unless nothing or one object is selected).
std::vector<int16_t> Tag_Grids(const a_panel_state& s);

} // namespace tamrin::ui
