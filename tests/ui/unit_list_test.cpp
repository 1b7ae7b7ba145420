// The unit list's rows, size, scrolling and presses, and the sheet preview's checkboxes.
#include <gtest/gtest.h>

#include <vector>

#include "layouts/template.h"
#include "ui/sheet_preview.h"
#include "ui/unit_list_rows.h"

using namespace tamrin::layouts;

namespace tamrin::ui {

namespace {

std::vector<uint32_t> Runs(std::initializer_list<uint32_t> lengths) {
    std::vector<uint32_t> g;
    for (uint32_t n : lengths)
        for (uint32_t i = 1; i <= n; ++i)
            g.push_back(i);
    return g;
}

a_template Sheet_Of_Kinds(const std::vector<uint8_t>& kinds) {
    a_template t{};
    t.papersize = a_fpoint{210.0f, 297.0f};
    t.nunits = static_cast<uint32_t>(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        t.units[i].kind = kinds[i];
        t.units[i].bbox = a_frect{0.0f, 0.0f, 10.0f, 10.0f};
    }
    return t;
}

} // namespace

TEST(Unit_List, a_heading_above_each_run_and_rows_33_pixels_apart) {
    // catches: a heading missing before the second run, units out of order, or rows placed
    // away from the node's corner
    const std::vector<uint32_t> g = Runs({4, 2});
    static a_ubox_list rows;
    ASSERT_TRUE(Calc_UnitList(g.data(), uint32_t(g.size()), MakePoint(100, 200), rows));
    ASSERT_EQ(rows.nlist, 8u);
    const struct {
        a_ubox_kind kind;
        uint32_t ux;
    } want[] = {{LABEL_KIND, 1}, {UNIT_KIND, 1},  {UNIT_KIND, 2}, {UNIT_KIND, 3},
                {UNIT_KIND, 4},  {LABEL_KIND, 5}, {UNIT_KIND, 5}, {UNIT_KIND, 6}};
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(rows.list[i].kind, want[i].kind) << i;
        EXPECT_EQ(rows.list[i].ux, want[i].ux) << i;
    }
    EXPECT_TRUE(EqualRect(rows.list[0].box, MakeRect(105, 206, 426, 233)));
    EXPECT_TRUE(EqualRect(rows.list[7].box, MakeRect(105, 206 + 7 * 33, 426, 233 + 7 * 33)));
}

TEST(Unit_List, rows_never_pass_the_lists_room) {
    // catches: a file whose every unit starts a run (500 rows) writing past the list, or such
    // a layout being accepted at its load
    static a_ubox_list rows;
    const std::vector<uint32_t> ones(MAXNUNITS, 1);
    EXPECT_FALSE(Calc_UnitList(ones.data(), MAXNUNITS, MakePoint(0, 0), rows));
    EXPECT_EQ(rows.nlist, MAX_UNITLIST_ROWS);

    std::vector<uint8_t> alternating, ten_runs, one_run(MAXNUNITS, UNIT_RECT);
    for (uint32_t i = 0; i < MAXNUNITS; ++i) {
        alternating.push_back(i % 2 ? UNIT_RECT : UNIT_CD);
        ten_runs.push_back((i / 25) % 2 ? UNIT_RECT : UNIT_CD);
    }
    const struct {
        const char* what;
        const std::vector<uint8_t>& kinds;
        uint32_t rows;
        bool usable;
    } cases[] = {
        {"one run of 250", one_run, 251, true},
        {"ten runs of 25", ten_runs, 260, true},
        {"250 runs of one", alternating, 500, false},
    };
    for (const auto& c : cases) {
        static a_template t;
        t = Sheet_Of_Kinds(c.kinds);
        EXPECT_EQ(Unit_List_Rows_Needed(t), c.rows) << c.what;
        EXPECT_EQ(Is_Template_Usable(t), c.usable) << c.what;
    }
}

TEST(Unit_List, size_for_the_room_and_the_degenerate_rooms) {
    // catches: a one-unit project showing a list, a list taller than its room, a scroll range
    // that cannot reach the last row, or a room too small for one row giving no rows or a
    // negative count
    const struct {
        int32_t pixavail;
        uint32_t nlist;
        int16_t bestv;
        int32_t scrollmax;
        int16_t nview;
    } cases[] = {
        {500, 2, 0, 1, 2},    // one unit: no list
        {500, 3, 105, 1, 3},  // all rows fit
        {105, 10, 105, 8, 3}, // three rows shown, rows 8..10 at the end
        {38, 10, 39, 10, 1},  // room for less than one row: one row
        {5, 10, 39, 10, 1},   // less than the top margin
        {-40, 10, 39, 10, 1}, // no room at all
    };
    for (const auto& c : cases) {
        const a_unitlist_size s = Calc_UnitList_V(c.pixavail, c.nlist);
        EXPECT_EQ(s.bestv, c.bestv) << c.pixavail << "/" << c.nlist;
        EXPECT_EQ(s.scrollmin, 1);
        EXPECT_EQ(s.scrollmax, c.scrollmax) << c.pixavail << "/" << c.nlist;
        EXPECT_EQ(s.scrollnv, c.nview) << c.pixavail << "/" << c.nlist;
    }
}

TEST(Unit_List, scrolling_steps_and_keeping_a_row_in_view) {
    // catches: a page of one row that never moves, steps past either end, or a row scrolled to
    // that stays out of view
    const a_unitlist_size one = Calc_UnitList_V(38, 10), three = Calc_UnitList_V(105, 10);
    const struct {
        a_unitlist_size size;
        int32_t first, nview;
        int16_t part;
        int32_t after;
    } steps[] = {
        {one, 1, 1, 3, 2},   // page down with one row shown moves one row
        {one, 5, 1, 2, 4},   // page up likewise
        {three, 1, 3, 3, 3}, // a page is one row less than the rows shown
        {three, 7, 3, 3, 8}, // ... but not past the end
        {three, 8, 3, 1, 8}, // at the end: unchanged (the caller sounds the limit)
        {three, 1, 3, 0, 1}, // at the top: unchanged
    };
    for (const auto& s : steps)
        EXPECT_EQ(UnitList_Step({s.first, s.nview}, s.size, s.part), s.after)
            << s.first << " part " << s.part;
    const struct {
        int32_t first;
        uint32_t row;
        int32_t after;
    } keep[] = {{1, 5, 3}, {1, 3, 1}, {4, 2, 2}, {4, 6, 4}, {4, 0, 4}};
    for (const auto& k : keep)
        EXPECT_EQ(Ensure_Row_Visible({k.first, 3}, k.row), k.after) << k.first << " row " << k.row;
}

TEST(Unit_List, presses_find_the_part_and_only_the_unlit_half_toggles) {
    // catches: headings taken for units, the wrong part under the mouse once scrolled, or a
    // press on the lit half of the switch turning an original into a clone unasked
    const std::vector<uint32_t> g = Runs({3});
    static a_ubox_list rows;
    ASSERT_TRUE(Calc_UnitList(g.data(), 3, MakePoint(0, 0), rows)); // heading, units 1..3
    const a_unitlist_view top{1, 4}, scrolled{2, 2};
    const struct {
        a_unitlist_view v;
        Point pt; // v, h
        a_urow_part part;
        uint32_t ux;
    } finds[] = {
        {top, {10, 100}, UPART_NONE, 0},        // the heading
        {top, {45, 10}, UPART_NUMBER, 1},       // row 2: unit 1's number tile
        {top, {45, 5 + 52}, UPART_ORIGINAL, 1}, // the original half starts 52 in
        {top, {45, 5 + 183}, UPART_ORIGINAL, 1},
        {top, {45, 5 + 184}, UPART_CLONE, 1},     // the clone half from 184
        {top, {35, 100}, UPART_NONE, 0},          // the gap between rows
        {scrolled, {12, 100}, UPART_ORIGINAL, 1}, // scrolled by one row: unit 1 on top
        {scrolled, {78, 100}, UPART_NONE, 0},     // unit 3 is below the rows shown
    };
    for (const auto& f : finds) {
        uint32_t ux = 99;
        EXPECT_EQ(UnitList_Find(rows, f.v, f.pt, ux), f.part) << f.pt.v << "," << f.pt.h;
        EXPECT_EQ(ux, f.ux) << f.pt.v << "," << f.pt.h;
    }
    const struct {
        a_urow_part part;
        bool current, clone;
        a_urow_action action;
    } presses[] = {
        {UPART_NUMBER, false, true, UACT_SELECT},
        {UPART_CLONE, false, false, UACT_SELECT},
        {UPART_NUMBER, true, true, UACT_NOTHING},
        {UPART_ORIGINAL, true, true, UACT_TOGGLE_CLONE}, // a clone: its original half is unlit
        {UPART_CLONE, true, true, UACT_NOTHING},         // its lit clone half
        {UPART_CLONE, true, false, UACT_TOGGLE_CLONE},   // an original: the unlit clone half
        {UPART_ORIGINAL, true, false, UACT_NOTHING},     // its lit original half
        {UPART_NONE, true, false, UACT_NOTHING},
    };
    for (const auto& p : presses)
        EXPECT_EQ(UnitList_Press(p.part, p.current, p.clone), p.action)
            << int(p.part) << " current " << p.current << " clone " << p.clone;
}

TEST(Sheet_Checkbox, size_place_and_look_by_box_kind_and_state) {
    // catches: the large checkbox chosen below 138 × 60, a disc's checkbox pushed off centre or
    // a label's left centred, the printed or current look taken from the wrong artwork, or the
    // number written over the box part
    const Rect wide = MakeRect(100, 100, 238, 160);   // 138 × 60
    const Rect narrow = MakeRect(100, 100, 237, 160); // 137 × 60
    const Rect low = MakeRect(100, 100, 238, 159);    // 138 × 59
    const struct {
        const char* what;
        a_tri_state state;
        bool printed;
        uint8_t kind;
        Rect ubox, src, dst, num;
    } cases[] = {
        // Large on a disc: centred, (138 − 69) / 2 = 34 in, (60 − 30) / 2 = 15 down.
        {"disc", PLAIN_BUTTON, false, UNIT_CD, wide, MakeRect(357, 105, 426, 135),
         MakeRect(134, 115, 203, 145), MakeRect(166, 115, 197, 142)},
        // Large on a label: moved left by 3 × 34 div 4 = 25.
        {"label", PLAIN_BUTTON, true, UNIT_RECT, wide, MakeRect(357, 136, 426, 166),
         MakeRect(109, 115, 178, 145), MakeRect(141, 115, 172, 142)},
        {"current printed", HILITE_BUTTON, true, UNIT_CD, wide, MakeRect(357, 198, 426, 228),
         MakeRect(134, 115, 203, 145), MakeRect(166, 115, 197, 142)},
        // Small even on a disc, always moved left: (137 − 47) / 2 = 45 in, then 33 back.
        {"narrow disc", PLAIN_BUTTON, false, UNIT_CD, narrow, MakeRect(420, 805, 467, 828),
         MakeRect(112, 118, 159, 141), MakeRect(135, 118, 153, 138)},
        {"low current", HILITE_BUTTON, false, UNIT_RECT, low, MakeRect(468, 805, 515, 828),
         MakeRect(112, 118, 159, 141), MakeRect(135, 118, 153, 138)},
    };
    for (const auto& c : cases) {
        const a_checkbox_bounds b = Calc_Checkbox_Bounds(c.state, c.printed, c.kind, c.ubox);
        EXPECT_TRUE(EqualRect(b.src, c.src)) << c.what << " src " << b.src.left << "," << b.src.top;
        EXPECT_TRUE(EqualRect(b.dst, c.dst)) << c.what << " dst " << b.dst.left << "," << b.dst.top;
        EXPECT_TRUE(EqualRect(b.num, c.num)) << c.what << " num " << b.num.left << "," << b.num.right;
    }
}

} // namespace tamrin::ui
