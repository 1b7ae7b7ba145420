#pragma once
// The geometry of the document view: the document area's parts, the fit-in-window zoom, focus
// and origin with their limits, scroll steps, and the mappings between screen pixels (window
// coordinates), unit pixels (cells) and the composite's pixels. Pure: everything comes in.

#include "platform/types.h"
#include "ui/interface_rec.h"

namespace tamrin::ui {

constexpr int16_t RULER_SIZE = 24;

struct a_edit_rects {
    Rect view{}, rulerh{}, rulerv{}, history{};
};
// The document area tot split into the rulers (when shown), the history column (when shown:
// 179 pixels when the view is at least 579 wide, else 133) and the view.
a_edit_rects Calc_Edit_Rects(const Rect& tot, bool rulers, bool history);

// The "Fit in window" entry for a unit of doc_size (cells) in a view: 1 : 1 when the unit is
// smaller than the view less 4 in both directions, else the largest ratio that leaves 8 more
// pixels free, with its redraw margin. The numerator is never below 1, so a view squeezed to
// nothing still gives a ratio that can be divided by.
void Calc_Fit_Entry(const Rect& view, Point doc_size, Point& factor, int16_t& fudge);

// The view's size in unit pixels.
Point Visible_Size(const a_view& v);
Point Focus_To_Origin(const a_view& v, Point focus);
Point Origin_To_Focus(const a_view& v, Point origin);
// The origin's range for a unit of paintbounds: a quarter of the view of pasteboard may show
// beyond the unit's edges; a unit that fits with that margin is centred and fixed.
void Calc_ScrollBar_Limits(const a_view& v, const Rect& paintbounds, Point& minval, Point& maxval);
// A big step is nine tenths of the visible size, a small one an eighth.
Point CalcScrollDelta(const a_view& v, bool bigstep);

// Cells ↔ screen: screen = (cell − origin) × num ÷ den + the view's corner.
Point CellToScreen(const a_view& v, Point cell);
Rect CellToScreenRect(const a_view& v, const Rect& cells);
Point ScreenToCell(const a_view& v, Point screen);
// The cells a screen rectangle shows (grown to whole cells when zoomed in).
Rect ScreenToCellRect(const a_view& v, const Rect& screen);
// Screen → the composite's pixels: the composite is the cell grid at 1 : 1 and above, the unit
// at screen size below.
Point ScreenToMerge(const a_view& v, Point screen);
Rect ScreenToMergeRect(const a_view& v, const Rect& screen);

} // namespace tamrin::ui
