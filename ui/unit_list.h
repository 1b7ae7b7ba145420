#pragma once
// The unit list (CUSTOM_UNITLIST) beside the sheet preview: a heading above each run of units
// of one kind, one row per unit with its number tile and the Original/Clone switch. A press on
// another unit's row makes it current; on the current unit, a press on the half of the switch
// that is not lit turns an original into a clone or back. The rows come from the open
// project's run positions (groupx) and the node's bounds; the scroll value is kept here.
//
// Global record g_ulist (the first row shown); UnitList_Reset puts it back to the top.

#include <cstdint>

#include "platform/keys.h"
#include "ui/unit_list_rows.h"

namespace tamrin::ui {

void UnitList_Reset();

// The host's scroll bar beside the list: its id and width.
inline constexpr int16_t UNITLIST_SCROLL_ID = 1, UNITLIST_SCROLL_WIDTH = 10;
// The node layer shows (r) or hides (null r) scroll bar hdl of window w: the list's bar gets
// its range, page and value from the list. Other bars are not the list's: nothing happens.
void UnitList_Scroll_Bar(platform::a_window_ref w, int16_t hdl, const Rect* r);
// A scroll-bar event of the host: parts 0..3 step, 5 is the thumb at value.
void UnitList_Scroll_Event(int16_t hdl, int16_t part, int32_t value);

// The list's height in the preview's tool column of panel_height pixels (0: no list), from
// the rows a layout needs and the room the print controls below it take.
a_unitlist_size UnitList_Size(int32_t panel_height, uint32_t nrows, layouts::a_direct_print_kind direct,
                              bool small_paper);

// The rows of the open project at the node's corner, and the rows shown.
const a_ubox_list& UnitList_Rows();
a_unitlist_view UnitList_View();

void UnitList_Paint(const Rect& bounds);
bool UnitList_MouseDown(const platform::a_mousestroke& stroke);
bool UnitList_KeyFilter(const platform::a_keystroke& key);
// The scroll bar's steps (parts 0..3) and thumb (the value it reached).
void UnitList_NonThumbAction(int16_t part);
void UnitList_ThumbAction(int32_t value);
// Scrolls so that unit ux's row shows.
void Ensure_UnitList_Visible(uint32_t ux);
// Moves the current unit to ux: sound 130, selection, the list scrolled to it, both views redrawn.
void Jump_To_Unit(uint32_t ux);

} // namespace tamrin::ui
