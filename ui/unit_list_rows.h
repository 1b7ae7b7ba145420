#pragma once
// The unit list's model: its rows (a heading above each run of units of one kind, then one row
// per unit), its size in the preview's tool column, the rows on screen for a scroll value, and
// what a press on a row does. Pure: no drawing, no document.

#include <cstdint>

#include "layouts/template.h"
#include "platform/types.h"

namespace tamrin::ui {

enum a_ubox_kind : uint8_t { LABEL_KIND = 0, UNIT_KIND = 1 };

struct a_ubox_item {
    a_ubox_kind kind = LABEL_KIND;
    Rect box{};      // the row in window pixels, the list scrolled to its top
    uint32_t ux = 0; // the unit; of a heading, the first unit of its run
};

struct a_ubox_list {
    uint32_t nlist = 0;
    a_ubox_item list[layouts::MAX_UNITLIST_ROWS]; // row n (from 1) is list[n - 1]
};

inline constexpr int16_t UROW_STEP = 33, UROW_TOP = 6, UROW_LEFT = 5, UROW_WIDTH = 321, UROW_HEIGHT = 27;
inline constexpr int16_t UNITLIST_WIDTH = 328;
// Within a unit row: the number tile, then the original part, then the clone part.
inline constexpr int16_t USWITCH_LEFT = 52, UCLONE_LEFT = 184;

// The rows of the units whose run positions are groupx[0 .. nunits − 1] (1 starts a run; a
// value not above the previous one starts a new run too), at corner. Rows past the list's room
// are not added: the answer is false when some were left out.
bool Calc_UnitList(const uint32_t* groupx, uint32_t nunits, Point corner, a_ubox_list& rows);

struct a_unitlist_size {
    int16_t bestv = 0;     // the list's height, 0: no list
    int32_t scrollmin = 1; // the scroll bar's range
    int32_t scrollmax = 1;
    int16_t scrollnv = 0; // rows shown
};
// The list's size in pixavail pixels for nlist rows: no list for one unit (two rows); all rows
// when they fit; else as many as fit, at least one, with a scroll range that reaches the last.
a_unitlist_size Calc_UnitList_V(int32_t pixavail, uint32_t nlist);

// Rows first .. first + nview − 1 are visible (first is the scroll value).
struct a_unitlist_view {
    int32_t first = 1;
    int32_t nview = 0;
    int32_t last() const { return first + nview - 1; }
};
// Row i's box on screen, or an empty rectangle when row i is not visible.
Rect Calc_UnitList_Box(const a_ubox_list& rows, const a_unitlist_view& v, uint32_t i);
// The number of unit ux's row; 0 when it has none.
uint32_t True_To_ListX(const a_ubox_list& rows, uint32_t ux);
// The scroll value that shows row r: unchanged when it is visible.
int32_t Ensure_Row_Visible(const a_unitlist_view& v, uint32_t r);
// The scroll value after a line (parts 0, 1) or page (2, 3) step up or down, within
// scrollmin .. scrollmax; a page is one row less than the rows shown, but at least one row.
int32_t UnitList_Step(const a_unitlist_view& v, const a_unitlist_size& size, int16_t part);

enum a_urow_part : uint8_t { UPART_NONE, UPART_NUMBER, UPART_ORIGINAL, UPART_CLONE };
// The unit row under pt (headings are not hit): its unit in ux and the part pressed.
a_urow_part UnitList_Find(const a_ubox_list& rows, const a_unitlist_view& v, Point pt, uint32_t& ux);

enum a_urow_action : uint8_t { UACT_NOTHING, UACT_SELECT, UACT_TOGGLE_CLONE };
// A press on part of unit row: another unit is selected; on the current unit only a press on
// the half of the switch that is not lit toggles (the original half of a clone, the clone half
// of an original).
a_urow_action UnitList_Press(a_urow_part part, bool is_current, bool is_clone);

} // namespace tamrin::ui
