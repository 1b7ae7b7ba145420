// The document view's geometry: the document area's parts, the fit zoom, the origin limits,
// the scroll steps and the mappings between screen, cells and the composite.
#include <gtest/gtest.h>

#include "ui/view_geometry.h"

using namespace tamrin;
using namespace tamrin::ui;

namespace {

a_view View(Rect bounds, int16_t num, int16_t den, Point origin = {}) {
    a_view v;
    v.bounds = bounds;
    v.zoom_factor = {num, den};
    v.origin = origin;
    return v;
}

} // namespace

TEST(View_Geometry, edit_rects_rulers_and_history) {
    // catches: the view not moved 24 pixels right of and below the area's corner under the
    // rulers, or the history column taking 179 pixels when the rulers leave a view under 579
    struct a_case {
        const char* what;
        bool rulers, history;
        Rect view, rulerh, history_col;
    } cases[] = {
        {"nothing", false, false, MakeRect(0, 0, 600, 500), {}, {}},
        {"rulers", true, false, MakeRect(24, 24, 600, 500), MakeRect(0, 0, 600, 24), {}},
        {"history, 600 wide", false, true, MakeRect(0, 0, 421, 500), {}, MakeRect(421, 0, 600, 500)},
        // the rulers leave 576 pixels: the narrow column, reaching up to the ruler's top
        {"both", true, true, MakeRect(24, 24, 467, 500), MakeRect(0, 0, 467, 24), MakeRect(467, 0, 600, 500)},
    };
    for (const a_case& c : cases) {
        const a_edit_rects r = Calc_Edit_Rects(MakeRect(0, 0, 600, 500), c.rulers, c.history);
        EXPECT_TRUE(EqualRect(r.view, c.view)) << c.what;
        EXPECT_TRUE(EqualRect(r.rulerh, c.rulerh)) << c.what;
        EXPECT_TRUE(EqualRect(r.history, c.history_col)) << c.what;
    }
}

TEST(View_Geometry, fit_entry) {
    // catches: a wrong fit ratio or redraw margin, a reduced fraction where the unreduced one
    // is used, or a numerator of 0 (a later division by zero) in a view squeezed to nothing
    struct a_case {
        const char* what;
        Rect view;
        Point doc;
        int16_t num, den, fudge;
    } cases[] = {
        {"fits: 1 : 1", MakeRect(0, 0, 800, 600), MakePoint(700, 500), 1, 1, 1},
        {"the width decides", MakeRect(0, 0, 1004, 804), MakePoint(2000, 1000), 992, 2000, 4},
        {"the height decides", MakeRect(0, 0, 1004, 404), MakePoint(1000, 1000), 392, 1000, 4},
        {"equal to the view less 4 does not fit", MakeRect(0, 0, 804, 604), MakePoint(800, 500), 792, 800, 3},
        {"tiny view", MakeRect(0, 0, 10, 10), MakePoint(1200, 1200), 1, 1200, 1201},
        {"empty view", MakeRect(100, 100, 100, 100), MakePoint(1200, 1200), 1, 1200, 1201},
    };
    for (const a_case& c : cases) {
        Point f{};
        int16_t fudge = 0;
        Calc_Fit_Entry(c.view, c.doc, f, fudge);
        EXPECT_EQ(f.v, c.num) << c.what;
        EXPECT_EQ(f.h, c.den) << c.what;
        EXPECT_EQ(fudge, c.fudge) << c.what;
        const a_view v = View(c.view, f.v, f.h);
        EXPECT_GE(Visible_Size(v).h, 0) << c.what; // divides by the numerator
    }
}

TEST(View_Geometry, origin_limits) {
    // catches: limits that let the unit leave more than a quarter of the view, a centred unit
    // that can still scroll, or the two directions decided together
    struct a_case {
        const char* what;
        a_view v;
        Rect unit;
        Point lo, hi;
    } cases[] = {
        {"1 : 1, 1200 wide in 800", View(MakeRect(0, 0, 800, 600), 1, 1), MakeRect(0, 0, 1200, 300),
         MakePoint(-200, -150), MakePoint(600, -150)},
        {"2 : 1 zoom", View(MakeRect(0, 0, 800, 600), 2, 1), MakeRect(0, 0, 1200, 1200), MakePoint(-100, -75),
         MakePoint(1200 - 300, 1200 - 225)},
        {"half size, centred both ways", View(MakeRect(0, 0, 800, 600), 1, 2), MakeRect(0, 0, 600, 400),
         MakePoint(-(250 * 2), -(200 * 2)), MakePoint(-(250 * 2), -(200 * 2))},
    };
    for (const a_case& c : cases) {
        Point lo{}, hi{};
        Calc_ScrollBar_Limits(c.v, c.unit, lo, hi);
        EXPECT_EQ(lo.h, c.lo.h) << c.what;
        EXPECT_EQ(lo.v, c.lo.v) << c.what;
        EXPECT_EQ(hi.h, c.hi.h) << c.what;
        EXPECT_EQ(hi.v, c.hi.v) << c.what;
    }
}

TEST(View_Geometry, focus_origin_and_scroll_steps) {
    // catches: focus and origin that are not each other's inverse, or steps not taken from the
    // visible size in unit pixels
    const a_view v = View(MakeRect(10, 20, 810, 620), 2, 1);
    EXPECT_EQ(Visible_Size(v).h, 400);
    EXPECT_EQ(Visible_Size(v).v, 300);
    const Point o = Focus_To_Origin(v, MakePoint(500, 400));
    EXPECT_EQ(o.h, 300);
    EXPECT_EQ(o.v, 250);
    const Point f = Origin_To_Focus(v, o);
    EXPECT_EQ(f.h, 500);
    EXPECT_EQ(f.v, 400);
    const Point big = CalcScrollDelta(v, true), small = CalcScrollDelta(v, false);
    EXPECT_EQ(big.h, 360);
    EXPECT_EQ(big.v, 270);
    EXPECT_EQ(small.h, 50);
    EXPECT_EQ(small.v, 37);
}

TEST(View_Geometry, screen_cells_and_composite) {
    // catches: the view's corner or origin left out of a mapping, zoomed-out views mapped to
    // cells instead of the reduced composite, or a cell rectangle that loses a partly shown cell
    struct a_case {
        const char* what;
        a_view v;
        Point screen, cell, merge;
    } cases[] = {
        {"1 : 1", View(MakeRect(100, 50, 900, 650), 1, 1, MakePoint(-20, 30)), MakePoint(150, 100),
         MakePoint(30, 80), MakePoint(30, 80)},
        // zoomed in the composite is the cell grid (ScreenToMergeRect goes through cells)
        {"2 : 1", View(MakeRect(100, 50, 900, 650), 2, 1, MakePoint(10, 10)), MakePoint(151, 101),
         MakePoint(35, 35), MakePoint(71, 71)},
        // half size: the composite is the unit at screen size, shifted by the origin on screen
        {"1 : 2", View(MakeRect(100, 50, 900, 650), 1, 2, MakePoint(-200, 100)), MakePoint(300, 100),
         MakePoint(200, 200), MakePoint(100, 100)},
    };
    for (const a_case& c : cases) {
        const Point cell = ScreenToCell(c.v, c.screen);
        EXPECT_EQ(cell.h, c.cell.h) << c.what;
        EXPECT_EQ(cell.v, c.cell.v) << c.what;
        const Point m = ScreenToMerge(c.v, c.screen);
        EXPECT_EQ(m.h, c.merge.h) << c.what;
        EXPECT_EQ(m.v, c.merge.v) << c.what;
        const Point back = CellToScreen(c.v, c.cell);
        EXPECT_LE(std::abs(back.h - c.screen.h), 1) << c.what;
    }
    // At 3 : 1 a screen rectangle that cuts a cell includes it.
    const a_view v = View(MakeRect(0, 0, 300, 300), 3, 1);
    const Rect cells = ScreenToCellRect(v, MakeRect(1, 1, 7, 4));
    EXPECT_TRUE(EqualRect(cells, MakeRect(0, 0, 3, 2))) << cells.left << "," << cells.right;
}
