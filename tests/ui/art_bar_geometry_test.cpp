// The art bars' arithmetic: grids of cells for a bar area, the palette's cells, paging and the
// moves of the arrow keys.
#include <gtest/gtest.h>

#include "ui/art_bar_geometry.h"

using namespace tamrin;
using namespace tamrin::ui;

namespace {

a_bar_row_desc Desc(int16_t first, int16_t last, int16_t nh, int16_t nv, a_grid_order order = LRTB) {
    a_bar_row_desc d;
    d.first_id = d.rowstart_id = first;
    d.last_id = last;
    d.ncells_h = nh;
    d.ncells_v = nv;
    d.ncells_tot = static_cast<int16_t>(nh * nv);
    d.nrows = static_cast<int16_t>((d.ncells_tot - 1 + last - first + 1) / d.ncells_tot);
    d.showselect = true;
    d.order = order;
    return d;
}

} // namespace

// catches: grids that forget the page-button column, hand out the leftover unevenly, or (on a
// bar smaller than one cell) give zero or negative counts and cell sizes that later divide
TEST(Art_Bar_Geometry, grid_of_cells_for_a_bar_area) {
    struct {
        const char* what;
        Rect bar;
        a_grid_request q;
        int16_t last_id;
        int16_t nh, nv, cell_h, cell_v, indent_h, indent_v, nrows;
    } rows[] = {
        // 641 wide after margin and buttons: 6 cells of 100, 41 left, 6 more each, 5 left.
        {"canvases", MakeRect(0, 0, 700, 100), {true, false, true, 98, 98, 2}, 13, 6, 1, 104, 96, 2, 0, 3},
        {"two rows", MakeRect(10, 20, 510, 220), {true, false, true, 48, 48, 2}, 40, 8, 3, 53, 64, 0, 0, 2},
        {"no leftover spread",
         MakeRect(0, 0, 700, 100),
         {true, false, false, 98, 98, 2},
         13,
         6,
         1,
         98,
         98,
         20,
         0,
         3},
        {"one row of 40",
         MakeRect(0, 0, 700, 100),
         {false, true, true, 40, 1, 2},
         40,
         40,
         1,
         15,
         96,
         9,
         0,
         1},
        {"smaller than a cell",
         MakeRect(0, 0, 10, 10),
         {true, false, true, 98, 98, 2},
         13,
         1,
         1,
         1,
         6,
         0,
         0,
         13},
        {"empty area, fixed count",
         MakeRect(0, 0, 0, 0),
         {false, true, true, 40, 1, 2},
         40,
         40,
         1,
         1,
         1,
         0,
         0,
         1},
        {"nothing offered",
         MakeRect(0, 0, 700, 100),
         {true, false, true, 98, 98, 2},
         0,
         6,
         1,
         104,
         96,
         2,
         0,
         0},
    };
    for (const auto& r : rows) {
        a_bar_row_desc d;
        d.first_id = 1;
        d.last_id = r.last_id;
        Calc_Desc(r.bar, r.q, d);
        EXPECT_EQ(d.ncells_h, r.nh) << r.what;
        EXPECT_EQ(d.ncells_v, r.nv) << r.what;
        EXPECT_EQ(d.ncells_tot, r.nh * r.nv) << r.what;
        EXPECT_EQ(d.cell_h, r.cell_h) << r.what;
        EXPECT_EQ(d.cell_v, r.cell_v) << r.what;
        EXPECT_EQ(d.cell_indent.h, r.indent_h) << r.what;
        EXPECT_EQ(d.cell_indent.v, r.indent_v) << r.what;
        EXPECT_EQ(d.nrows, r.nrows) << r.what;
        EXPECT_EQ(d.cell_margin, r.q.margin) << r.what;
    }
}

// catches: cells placed without the indent or margin, the orders swapped, or elements outside
// the page or the range given a cell (and a click there choosing them)
TEST(Art_Bar_Geometry, cells_of_elements_on_the_page_shown) {
    a_bar_row_desc d = Desc(1, 13, 6, 2);
    d.cell_h = d.cell_v = 40;
    d.cell_margin = 2;
    d.cell_indent = MakePoint(3, 1);
    const Rect bar = MakeRect(100, 50, 400, 150);
    struct {
        a_grid_order order;
        int16_t rowstart, id;
        bool has;
        Rect want;
    } rows[] = {
        {LRTB, 1, 1, true, MakeRect(105, 53, 145, 93)},
        {LRTB, 1, 8, true, MakeRect(147, 95, 187, 135)}, // k 7: column 1, row 1
        {TBLR, 1, 8, true, MakeRect(231, 95, 271, 135)}, // k 7: column 3, row 1
        {LRTB, 1, 13, false, {}},                        // on the next page
        {LRTB, 7, 13, true, MakeRect(105, 95, 145, 135)},
        {LRTB, 7, 6, false, {}},   // before the page
        {LRTB, 13, 14, false, {}}, // beyond last_id
        {LRTB, 1, 0, false, {}},   // before first_id
    };
    for (const auto& r : rows) {
        d.order = r.order;
        d.rowstart_id = r.rowstart;
        Rect got{};
        ASSERT_EQ(Bar_IDToRect(d, bar, r.id, got), r.has) << r.id << " from " << r.rowstart;
        if (r.has) EXPECT_TRUE(EqualRect(got, r.want)) << r.id << " from " << r.rowstart;
    }
    d.order = LRTB;
    d.rowstart_id = 1;
    EXPECT_EQ(Bar_Element_At(d, bar, MakePoint(104, 60)), 1) << "the margin round a cell belongs to it";
    EXPECT_EQ(Bar_Element_At(d, bar, MakePoint(150, 60)), 2);
    EXPECT_EQ(Bar_Element_At(d, bar, MakePoint(101, 51)), NO_ELEMENT);
    Rect none;
    EXPECT_FALSE(Bar_IDToRect(d, Rect{}, 1, none)) << "a bar not on screen has no cells";
}

// catches: palette cells that overlap or leave the bar, the user colours outside the left
// indent, or the ramps' group, column and row taken in the wrong order
TEST(Art_Bar_Geometry, palette_positions) {
    const Rect bar = MakeRect(0, 0, 800, 84);
    a_bar_row_desc d;
    d.first_id = 0;
    d.last_id = NPALETTE - 1;
    Calc_Palette_Desc(bar, d);
    EXPECT_EQ(d.cell_h, 6);
    EXPECT_EQ(d.cell_v, 12);
    EXPECT_EQ(d.cell_indent.h, 39); // 30 + 14, less a third of what passes 28
    EXPECT_EQ(d.nrows, 1);
    struct {
        int16_t id;
        Rect want;
    } rows[] = {
        {0, MakeRect(5, 1, 33, 11)},       {3, MakeRect(5, 37, 33, 47)},  {7, MakeRect(39, 0, 102, 12)},
        {8, MakeRect(102, 0, 165, 12)},    {9, MakeRect(39, 12, 45, 24)}, {155, MakeRect(285, 0, 291, 12)},
        {869, MakeRect(789, 72, 795, 84)},
    };
    for (const auto& r : rows)
        EXPECT_TRUE(EqualRect(PaletteToRect(d, bar, r.id), r.want)) << r.id;
    for (int16_t a = 0; a < NPALETTE; ++a) {
        const Rect ra = PaletteToRect(d, bar, a);
        Rect inside;
        ASSERT_TRUE(SectRect(ra, bar, inside) && EqualRect(inside, ra)) << a << " leaves the bar";
        for (int16_t b = static_cast<int16_t>(a + 1); b < NPALETTE; ++b) {
            Rect common;
            ASSERT_FALSE(SectRect(ra, PaletteToRect(d, bar, b), common)) << a << " overlaps " << b;
        }
    }
    EXPECT_EQ(Bar_Element_At(d, bar, MakePoint(290, 5)), 155);
}

// catches: next page past the end that does not come back to the first, a previous page from
// the first that does not end exactly at the last element, or aligning that loops or skips
TEST(Art_Bar_Geometry, paging) {
    struct {
        int16_t last, from;
        bool next;
        int16_t want;
    } rows[] = {
        {13, 1, true, 7},   {13, 7, true, 13}, {13, 13, true, 1}, // 13 elements, 6 a page
        {13, 1, false, 13},                                       // last page holds only 13
        {12, 1, false, 7},                                        // a full last page
        {13, 13, false, 7},
    };
    for (const auto& r : rows) {
        a_bar_row_desc d = Desc(1, r.last, 3, 2);
        d.rowstart_id = r.from;
        (r.next ? Bar_NextRow : Bar_PrevRow)(d);
        EXPECT_EQ(d.rowstart_id, r.want) << (r.next ? "next from " : "previous from ") << r.from;
    }
    a_bar_row_desc d = Desc(1, 13, 3, 2);
    EXPECT_TRUE(Bar_Align_Row(d, 12));
    EXPECT_EQ(d.rowstart_id, 7);
    EXPECT_EQ(Bar_CalcSequence(d), 1);
    EXPECT_FALSE(Bar_Align_Row(d, 9)) << "already shown";
    d.rowstart_id = 13;
    EXPECT_TRUE(Bar_Align_Row(d, 3));
    EXPECT_EQ(d.rowstart_id, 1);
    EXPECT_FALSE(Bar_Align_Row(d, 40)) << "out of range";
    Bar_Find_Row_Containing(d, 13);
    EXPECT_EQ(d.rowstart_id, 13);
    Bar_Find_Row_Containing(d, NO_ELEMENT);
    EXPECT_EQ(d.rowstart_id, 1);
    a_bar_row_desc one = Desc(1, 4, 3, 2);
    EXPECT_EQ(one.nrows, 1);
    EXPECT_FALSE(Bar_Align_Row(one, 4)) << "one page never moves";
}

// catches: arrow keys that step the wrong way for the bar's order, do not wrap at the ends
// (or wrap without saying so), or move in a bar that does not frame its selection
TEST(Art_Bar_Geometry, key_moves) {
    struct {
        a_grid_order order;
        int16_t sel;
        a_bar_move move;
        int16_t want;
        bool wrapped;
    } rows[] = {
        {LRTB, 13, MOVE_RIGHT, 1, true}, {LRTB, 3, MOVE_RIGHT, 4, false},
        {LRTB, 3, MOVE_DOWN, 9, false},  {LRTB, 9, MOVE_DOWN, 1, true},
        {LRTB, 2, MOVE_UP, 13, true},    {LRTB, 1, MOVE_LEFT, 13, true},
        {LRTB, 8, MOVE_UP, 2, false},    {TBLR, 3, MOVE_RIGHT, 6, false},
        {TBLR, 3, MOVE_DOWN, 4, false},  {TBLR, 3, MOVE_LEFT, 13, true},
        {TBLR, 5, MOVE_UP, 4, false},    {LRTB, 7, MOVE_HOME, 1, false},
        {TBLR, 7, MOVE_END, 13, false},  {LRTB, NO_ELEMENT, MOVE_RIGHT, 1, false},
    };
    for (const auto& r : rows) {
        const a_bar_row_desc d = Desc(1, 13, 6, 3, r.order);
        const auto t = Bar_Move_Target(d, r.sel, r.move);
        ASSERT_TRUE(t.has_value()) << r.sel;
        EXPECT_EQ(t->id, r.want) << "from " << r.sel << " move " << int(r.move);
        EXPECT_EQ(t->wrapped, r.wrapped) << "from " << r.sel << " move " << int(r.move);
    }
    a_bar_row_desc plain = Desc(1, 13, 6, 3);
    plain.showselect = false;
    EXPECT_FALSE(Bar_Move_Target(plain, 3, MOVE_RIGHT).has_value());
    EXPECT_FALSE(Bar_Move_Target(Desc(1, 0, 6, 3), 3, MOVE_HOME).has_value()) << "no elements";
}
