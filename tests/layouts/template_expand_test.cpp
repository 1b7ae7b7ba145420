#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "layouts/template.h"
#include "tests/layouts/record_builder.h"

using namespace tamrin;
using namespace tamrin::layouts;

namespace {

struct a_box {
    float left, top, right, bottom;
};

void Expect_Boxes(const a_template& t, const std::vector<a_box>& boxes) {
    ASSERT_EQ(t.nunits, boxes.size());
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        SCOPED_TRACE("unit " + std::to_string(ux));
        EXPECT_FLOAT_EQ(t.unit(ux).bbox.left, boxes[ux - 1].left);
        EXPECT_FLOAT_EQ(t.unit(ux).bbox.top, boxes[ux - 1].top);
        EXPECT_FLOAT_EQ(t.unit(ux).bbox.right, boxes[ux - 1].right);
        EXPECT_FLOAT_EQ(t.unit(ux).bbox.bottom, boxes[ux - 1].bottom);
    }
}

a_template Expanded(const a_ctemplate& c) {
    a_template t{};
    EXPECT_EQ(Expand_Template(c, t), EXPAND_OK);
    return t;
}

} // namespace

TEST(Template_Expand, grid_numbers_down_each_column) {
    // catches: units numbered row by row instead of down the first column first
    const a_template t = Expanded(Record("K", "grid", 0, {Group(UNIT_RECT, 2, 3, 10, 20, 50, 30, 60, 40)}));
    Expect_Boxes(t, {{10, 20, 60, 50},
                     {10, 60, 60, 90},
                     {10, 100, 60, 130},
                     {70, 20, 120, 50},
                     {70, 60, 120, 90},
                     {70, 100, 120, 130}});
    EXPECT_EQ(t.unit(4).kind, UNIT_RECT);
    EXPECT_EQ(t.unit(4).viewangle, 0);
}

TEST(Template_Expand, pitch_between_adds_the_unit_size) {
    // catches: IS_PITCHBETWEEN gaps used as steps (units would overlap)
    const a_template t = Expanded(
        Record("K", "gaps", Flag_Bit(IS_PITCHBETWEEN), {Group(UNIT_RECT, 2, 2, 5, 5, 50, 30, 4, 6)}));
    Expect_Boxes(t, {{5, 5, 55, 35}, {5, 41, 55, 71}, {59, 5, 109, 35}, {59, 41, 109, 71}});
}

TEST(Template_Expand, staggered_rows) {
    // catches: staggered columns one step apart or odd rows not shifted
    const uint32_t stag = Flag_Bit(UNIT_STAGGERED);
    const a_template one =
        Expanded(Record("K", "s1", 0, {Group(UNIT_CIRCLE, 1, 3, 10, 0, 20, 20, 25, 22, stag)}));
    Expect_Boxes(one, {{10, 0, 30, 20}, {35, 22, 55, 42}, {10, 44, 30, 64}});
    const a_template two =
        Expanded(Record("K", "s2", 0, {Group(UNIT_CIRCLE, 2, 2, 10, 0, 20, 20, 25, 22, stag)}));
    Expect_Boxes(two, {{10, 0, 30, 20}, {35, 22, 55, 42}, {60, 0, 80, 20}, {85, 22, 105, 42}});
}

TEST(Template_Expand, short_odd_rows_numbered_row_by_row) {
    // catches: even rows keeping all columns, or column-major numbering of short-odd groups
    const a_template t = Expanded(
        Record("K", "so", 0, {Group(UNIT_CIRCLE, 3, 5, 0, 0, 10, 10, 20, 15, Flag_Bit(UNIT_SHORTODD))}));
    ASSERT_EQ(t.nunits, 13u); // 3 + 2 + 3 + 2 + 3
    const float lefts[] = {0, 20, 40, 0, 20, 0, 20, 40, 0, 20, 0, 20, 40};
    const float tops[] = {0, 0, 0, 15, 15, 30, 30, 30, 45, 45, 60, 60, 60};
    for (uint32_t ux = 1; ux <= 13; ++ux) {
        EXPECT_FLOAT_EQ(t.unit(ux).bbox.left, lefts[ux - 1]) << ux;
        EXPECT_FLOAT_EQ(t.unit(ux).bbox.top, tops[ux - 1]) << ux;
    }
}

TEST(Template_Expand, single_column_steps_diagonally_only_with_pitchx) {
    // catches: a single column ignoring a non-zero pitchx, or moving with pitchx = 0
    const a_template stacked = Expanded(Record("K", "c0", 0, {Group(UNIT_RECT, 1, 3, 5, 5, 10, 10, 0, 12)}));
    Expect_Boxes(stacked, {{5, 5, 15, 15}, {5, 17, 15, 27}, {5, 29, 15, 39}});
    const a_template diagonal = Expanded(Record("K", "c1", 0, {Group(UNIT_RECT, 1, 3, 5, 5, 10, 10, 7, 12)}));
    Expect_Boxes(diagonal, {{5, 5, 15, 15}, {12, 17, 22, 27}, {19, 29, 29, 39}});
}

TEST(Template_Expand, inches_convert_everything_but_bleeds) {
    // catches: bleeds multiplied by 25.4, or measurements left in inches
    a_cunit g = With_Bleed(Group(UNIT_CD, 1, 1, 1, 0.5f, 4.5f, 4.5f, 0, 0), 2, 2, 2, 2);
    g.meas[0] = 1.5f;
    const a_template t = Expanded(Record("K", "in", Flag_Bit(IS_INCHES), {g}));
    Expect_Boxes(t, {{25.4f, 12.7f, 25.4f + 114.3f, 12.7f + 114.3f}});
    EXPECT_FLOAT_EQ(t.unit(1).bleed.left, 2.0f);
    EXPECT_FLOAT_EQ(t.unit(1).bleed.bottom, 2.0f);
    EXPECT_FLOAT_EQ(t.unit(1).meas[0], 38.1f);
}

TEST(Template_Expand, landscape_keeps_coordinates_and_portrait_paper) {
    // catches: landscape layouts rotated at expansion or their paper swapped
    const a_template t = Expanded(
        Record("K", "@A @L (A4)", Flag_Bit(IS_LANDSCAPE), {Group(UNIT_RECT, 1, 1, 0, 0, 297, 210, 0, 0)}));
    Expect_Boxes(t, {{0, 0, 297, 210}});
    EXPECT_FLOAT_EQ(t.papersize.x, 210.0f);
    EXPECT_FLOAT_EQ(t.papersize.y, 297.0f);
    EXPECT_TRUE(Has_Flag(t.tflags, IS_LANDSCAPE));
    EXPECT_STREQ(t.label, "@A @L (A4)");
}

TEST(Template_Expand, perimeter_bleeds) {
    // catches: bleeds kept towards neighbours, or the PLUSH/PLUSV exceptions ignored
    struct a_case {
        const char* name;
        uint32_t flags;
        uint32_t nx, ny;
        std::vector<a_box> bleeds; // left, top, right, bottom per unit in expansion order
    };
    const std::vector<a_case> cases = {
        {"perimeter",
         Flag_Bit(UNIT_PERIMETERBLEED),
         2,
         2,
         {{1, 2, 0, 0}, {1, 0, 0, 4}, {0, 2, 3, 0}, {0, 0, 3, 4}}},
        {"plus horizontal",
         Flag_Bit(UNIT_PERIMETERPLUSH),
         2,
         2,
         {{1, 2, 3, 0}, {1, 0, 3, 4}, {1, 2, 3, 0}, {1, 0, 3, 4}}},
        {"plus vertical",
         Flag_Bit(UNIT_PERIMETERPLUSV),
         2,
         2,
         {{1, 2, 0, 4}, {1, 2, 0, 4}, {0, 2, 3, 4}, {0, 2, 3, 4}}},
        // a short row's last unit is its right edge
        {"short odd",
         Flag_Bit(UNIT_PERIMETERBLEED) | Flag_Bit(UNIT_SHORTODD),
         3,
         2,
         {{1, 2, 0, 0}, {0, 2, 0, 0}, {0, 2, 3, 0}, {1, 0, 0, 4}, {0, 0, 3, 4}}},
        {"none", 0, 2, 1, {{1, 2, 3, 4}, {1, 2, 3, 4}}},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.name);
        const a_template t = Expanded(
            Record("K", c.name, 0,
                   {With_Bleed(Group(UNIT_RECT, c.nx, c.ny, 10, 10, 20, 20, 30, 30, c.flags), 1, 2, 3, 4)}));
        ASSERT_EQ(t.nunits, c.bleeds.size());
        for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
            const a_frect& b = t.unit(ux).bleed;
            EXPECT_EQ((std::vector<float>{b.left, b.top, b.right, b.bottom}),
                      (std::vector<float>{c.bleeds[ux - 1].left, c.bleeds[ux - 1].top, c.bleeds[ux - 1].right,
                                          c.bleeds[ux - 1].bottom}))
                << "unit " << ux;
        }
    }
}

TEST(Template_Expand, groups_follow_each_other_and_clobbers_overlap) {
    // catches: later groups restarting the numbering or dropping a group's flags and measures
    a_cunit disc = Group(UNIT_CD, 1, 1, 0, 0, 120, 120, 0, 0, Flag_Bit(UNIT_CLOBBERS));
    disc.meas[0] = 41;
    const a_template t =
        Expanded(Record("K", "two", 0, {Group(UNIT_RECT, 2, 1, 0, 0, 100, 100, 100, 0), disc}));
    ASSERT_EQ(t.nunits, 3u);
    EXPECT_EQ(t.unit(3).kind, UNIT_CD);
    EXPECT_TRUE(Has_Flag(t.unit(3).uflags, UNIT_CLOBBERS));
    EXPECT_FLOAT_EQ(t.unit(3).meas[0], 41.0f);
    EXPECT_FLOAT_EQ(t.unit(3).bbox.right, 120.0f); // lies over units 1 and 2 as stored
}

TEST(Template_Expand, refuses_bad_records_without_writing_units) {
    // catches: writing past 250 units, looping over huge counts, or dividing by a zero size later
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct a_case {
        const char* name;
        a_ctemplate rec;
        a_expand_result expected;
    };
    a_ctemplate seven = Record("K", "seven", 0, {Group(UNIT_RECT, 1, 1, 0, 0, 1, 1, 0, 0)});
    seven.nunits = 7;
    a_ctemplate none = Record("K", "none", 0, {});
    const a_case cases[] = {
        {"no groups", none, EXPAND_BAD_GROUPS},
        {"seven groups", seven, EXPAND_BAD_GROUPS},
        {"no columns", Record("K", "x", 0, {Group(UNIT_RECT, 0, 3, 0, 0, 1, 1, 1, 1)}), EXPAND_BAD_COUNT},
        {"short odd of one column",
         Record("K", "x", 0,
                {Group(UNIT_RECT, 1, 1, 0, 0, 1, 1, 1, 1, Flag_Bit(UNIT_SHORTODD)),
                 Group(UNIT_RECT, 1, 2, 0, 0, 1, 1, 1, 1, Flag_Bit(UNIT_SHORTODD))}),
         EXPAND_OK},
        {"251 units", Record("K", "x", 0, {Group(UNIT_RECT, 1, 251, 0, 0, 1, 1, 0, 1)}),
         EXPAND_TOO_MANY_UNITS},
        {"over two groups",
         Record("K", "x", 0,
                {Group(UNIT_RECT, 10, 20, 0, 0, 1, 1, 1, 1), Group(UNIT_RECT, 10, 6, 0, 0, 1, 1, 1, 1)}),
         EXPAND_TOO_MANY_UNITS},
        {"negative count read as CARD32",
         Record("K", "x", 0, {Group(UNIT_RECT, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, 1, 1, 1, 1)}),
         EXPAND_TOO_MANY_UNITS},
        {"zero width", Record("K", "x", 0, {Group(UNIT_RECT, 1, 1, 0, 0, 0, 10, 0, 0)}), EXPAND_BAD_SIZE},
        {"negative height", Record("K", "x", 0, {Group(UNIT_RECT, 1, 1, 0, 0, 10, -1, 0, 0)}),
         EXPAND_BAD_SIZE},
        {"not a number", Record("K", "x", 0, {Group(UNIT_RECT, 1, 1, 0, 0, nan, 10, 0, 0)}), EXPAND_BAD_SIZE},
        {"empty kind", Record("K", "x", 0, {Group(UNIT_EMPTY, 1, 1, 0, 0, 10, 10, 0, 0)}), EXPAND_BAD_KIND},
        {"unknown kind", Record("K", "x", 0, {Group(NUNITKINDS, 1, 1, 0, 0, 10, 10, 0, 0)}), EXPAND_BAD_KIND},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.name);
        a_template t{};
        t.nunits = 99;
        EXPECT_EQ(Expand_Template(c.rec, t), c.expected);
        if (c.expected != EXPAND_OK) {
            EXPECT_EQ(t.nunits, 0u);
        }
    }
    a_template full{};
    EXPECT_EQ(Expand_Template(Record("K", "x", 0, {Group(UNIT_RECT, 10, 25, 0, 0, 1, 1, 1, 1)}), full),
              EXPAND_OK);
    EXPECT_EQ(full.nunits, 250u);
}
