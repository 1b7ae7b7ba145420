/*
 * Converts between cells and screen pixels with the ratio num ÷ den (zoom_factor.v over
 * zoom_factor.h, each at least 1), offset by the view's origin cell and its bounds' corner.
 * Forward and inverse maps both round toward minus infinity, so cells left of or above the origin
 * land consistently. Visible_Size, the focus and origin conversions, the scroll steps and the
 * origin limits build on the same ratio. Calc_Edit_Rects and Calc_Fit_Entry work on plain
 * rectangles.
 */
#include "ui/view_geometry.h"

#include <algorithm>

#include "platform/numbers.h"

namespace tamrin::ui {

namespace {

// Raising both to 1 keeps every division here away from zero.
int32_t Num(const a_view& v) {
    return std::max<int32_t>(v.zoom_factor.v, 1);
}
int32_t Den(const a_view& v) {
    return std::max<int32_t>(v.zoom_factor.h, 1);
}
// a × b ÷ c in 64 bits, truncated toward zero.
int32_t Frac(int32_t a, int32_t b, int32_t c) {
    // The 64-bit product stops a × b from overflowing before the division.
    return static_cast<int32_t>(int64_t(a) * b / c);
}
// The same, rounded toward minus infinity (screen positions left of the view's corner).
int32_t Frac_Floor(int32_t a, int32_t b, int32_t c) {
    const int64_t p = int64_t(a) * b;
    // Needs c > 0, which Num and Den ensure. Example: −7 × 1 ÷ 2 gives −4, where truncation would
    // give −3.
    return static_cast<int32_t>(p >= 0 ? p / c : -((-p + c - 1) / c));
}

// One direction of the origin limits: view and doc in screen pixels, unit in cells.
void Limit_1D(int32_t view, int32_t doc, int32_t unit, int32_t num, int32_t den, int16_t& lo, int16_t& hi) {
    // A quarter of the view may show pasteboard past each edge of the unit.
    const int32_t out = view / 4;
    if (doc + 2 * out <= view) {
        // Example: a view of 800 and a unit of 300 at 1:1 gives out = 200, and 300 + 400 ≤ 800, so
        // lo = hi = −250: the unit is centred.
        lo = hi = Clamp16(-Frac((view - doc) / 2, den, num));
        return;
    }
    lo = Clamp16(-Frac(out, den, num));
    // Example: a view of 800 and a unit of 2000 at 1:1 gives lo = −200 and hi = 2000 − 600 = 1400,
    // so the unit's right edge can come to 200 pixels short of the view's right.
    hi = Clamp16(unit - Frac(view - out, den, num));
}

} // namespace

a_edit_rects Calc_Edit_Rects(const Rect& tot, bool rulers, bool history) {
    a_edit_rects r;
    r.view = tot;
    if (rulers) {
        // An area smaller than the rulers leaves them cut and the view empty, never inverted.
        const int32_t top = std::min<int32_t>(tot.top + RULER_SIZE, tot.bottom);
        const int32_t left = std::min<int32_t>(tot.left + RULER_SIZE, tot.right);
        r.rulerh = MakeRect(tot.left, tot.top, tot.right, top);
        r.rulerv = MakeRect(tot.left, top, left, tot.bottom);
        r.view = MakeRect(left, top, tot.right, tot.bottom);
    }
    if (history) {
        // The history column runs from tot's top to its bottom, beside the horizontal ruler as
        // well, which is cut back to the column's left edge. A view narrower than the column's
        // width gives the whole view to the column.
        const int32_t w = std::min<int32_t>(Rect_Width(r.view) >= 579 ? 179 : 133, Rect_Width(r.view));
        r.history = MakeRect(r.view.right - w, tot.top, r.view.right, tot.bottom);
        r.view.right = r.history.left;
        if (rulers) r.rulerh.right = r.history.left;
    }
    return r;
}

void Calc_Fit_Entry(const Rect& view, Point doc_size, Point& factor, int16_t& fudge) {
    const Point win = MakePoint(Rect_Width(view) - 4, Rect_Height(view) - 4);
    if (doc_size.h < win.h && doc_size.v < win.v) {
        factor = MakePoint(1, 1);
        fudge = 1;
        return;
    }
    a_reduction r;
    Calc_Reduction(doc_size, win, 8, r); // keeps the numerator at least 1
    factor.v = r.num;
    factor.h = r.den;
    // The redraw margin is ⌈den ÷ num⌉ + 1. At 1:3 that is 3 + 1 = 4, and at 2:3 it is 2 + 1 = 3.
    fudge = static_cast<int16_t>((r.den + r.num - 1) / r.num + 1);
}

Point Visible_Size(const a_view& v) {
    // Example: 800 pixels at 1:2 show 1600 cells.
    return MakePoint(Frac(Rect_Width(v.bounds), Den(v), Num(v)), Frac(Rect_Height(v.bounds), Den(v), Num(v)));
}

Point Focus_To_Origin(const a_view& v, Point focus) {
    const Point s = Visible_Size(v);
    // The origin is the top-left visible cell and the focus is the centre cell, so the two differ
    // by half the visible size.
    return MakePoint(focus.h - s.h / 2, focus.v - s.v / 2);
}

Point Origin_To_Focus(const a_view& v, Point origin) {
    const Point s = Visible_Size(v);
    return MakePoint(origin.h + s.h / 2, origin.v + s.v / 2);
}

void Calc_ScrollBar_Limits(const a_view& v, const Rect& paintbounds, Point& minval, Point& maxval) {
    // The unit is measured in screen pixels, and its cell size is passed along for the high limit.
    const Rect doc = CellToScreenRect(v, paintbounds);
    Limit_1D(Rect_Width(v.bounds), Rect_Width(doc), Rect_Width(paintbounds), Num(v), Den(v), minval.h,
             maxval.h);
    Limit_1D(Rect_Height(v.bounds), Rect_Height(doc), Rect_Height(paintbounds), Num(v), Den(v), minval.v,
             maxval.v);
}

Point CalcScrollDelta(const a_view& v, bool bigstep) {
    const Point s = Visible_Size(v);
    // Example: 1600 visible cells give a big step of 1440 and a small step of 200.
    return bigstep ? MakePoint(s.h * 9 / 10, s.v * 9 / 10) : MakePoint(s.h / 8, s.v / 8);
}

Point CellToScreen(const a_view& v, Point cell) {
    return MakePoint(Frac_Floor(cell.h - v.origin.h, Num(v), Den(v)) + v.bounds.left,
                     Frac_Floor(cell.v - v.origin.v, Num(v), Den(v)) + v.bounds.top);
}

Rect CellToScreenRect(const a_view& v, const Rect& cells) {
    const Point tl = CellToScreen(v, Rect_TopLeft(cells));
    const Point br = CellToScreen(v, Rect_BotRight(cells));
    return MakeRect(tl.h, tl.v, br.h, br.v);
}

Point ScreenToCell(const a_view& v, Point screen) {
    return MakePoint(Frac_Floor(screen.h - v.bounds.left, Den(v), Num(v)) + v.origin.h,
                     Frac_Floor(screen.v - v.bounds.top, Den(v), Num(v)) + v.origin.v);
}

Rect ScreenToCellRect(const a_view& v, const Rect& screen) {
    const Point tl = ScreenToCell(v, Rect_TopLeft(screen));
    // The right and bottom edges round up, so a partly shown cell is included.
    const Point br = MakePoint(-Frac_Floor(-(screen.right - v.bounds.left), Den(v), Num(v)) + v.origin.h,
                               -Frac_Floor(-(screen.bottom - v.bounds.top), Den(v), Num(v)) + v.origin.v);
    return MakeRect(tl.h, tl.v, br.h, br.v);
}

Point ScreenToMerge(const a_view& v, Point screen) {
    // Cell 0 lies at the view's corner + ⌊−origin × num ÷ den⌋ (as CellToScreen puts it).
    return MakePoint(screen.h - v.bounds.left - Frac_Floor(-v.origin.h, Num(v), Den(v)),
                     screen.v - v.bounds.top - Frac_Floor(-v.origin.v, Num(v), Den(v)));
}

Rect ScreenToMergeRect(const a_view& v, const Rect& screen) {
    // At 1:1 or zoomed in, the composite is the cell grid, so the cell mapping applies.
    if (Num(v) >= Den(v)) return ScreenToCellRect(v, screen);
    const Point tl = ScreenToMerge(v, Rect_TopLeft(screen));
    const Point br = ScreenToMerge(v, Rect_BotRight(screen));
    return MakeRect(tl.h, tl.v, br.h, br.v);
}

} // namespace tamrin::ui
