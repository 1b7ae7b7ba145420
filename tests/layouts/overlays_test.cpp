#include "layouts/work_overlays.h"

#include <vector>

#include "shape_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

a_grid_inputs Grid(int32_t width, int32_t height, Point origin) {
    a_grid_inputs in;
    in.paintbounds = MakeRect(0, 0, width, height);
    in.ruler_origin = origin;
    in.to_screen = Scale_Mapping(1.0f);
    in.view_bounds = MakeRect(0, 0, width, height);
    in.opacity = 50;
    return in;
}

} // namespace

using Grid_Lines = Shape_Test;
using Cut_Lines = Shape_Test;

TEST_F(Grid_Lines, lines_every_step_both_ways_from_the_origin) {
    // catches: stepping one way only, the wrong step, the origin not 20 points more opaque
    Open_World(MakeRect(0, 0, 640, 40));
    const a_grid_inputs in = Grid(640, 40, MakePoint(100, 20)); // 640 div (2 × 10) = 32
    Draw_Grid_Lines(in, true);
    std::vector<int32_t> cols;
    for (int32_t x = 0; x < 640; ++x)
        if (Pixel(x, 5) != UNTOUCHED) cols.push_back(x);
    std::vector<int32_t> want;
    for (int32_t x = 100 - 3 * 32; x < 640; x += 32)
        want.push_back(x);
    EXPECT_EQ(cols, want);
    EXPECT_EQ(Pixel(100, 5), 70 * 255 / 100);
    EXPECT_EQ(Pixel(132, 5), 50 * 255 / 100);
    EXPECT_EQ(Pixel(4, 5), 50 * 255 / 100);
    EXPECT_EQ(Pixel(50, 20), 70 * 255 / 100); // the horizontal origin line
}

TEST_F(Grid_Lines, dashes_paint_that_many_pixels_in_ten) {
    // catches: the dash setting ignored, or solid lines drawn dashed at the maximum
    Open_World(MakeRect(0, 0, 64, 40));
    a_grid_inputs in = Grid(64, 40, MakePoint(10, 0));
    in.dash = 4;
    in.vert_count = 1000; // no horizontal lines but the origin's
    EXPECT_TRUE(Vert_Grid_Line(in, MakePoint(10, 0)));
    for (int32_t y = 0; y < 40; ++y)
        EXPECT_EQ(Drawn(10, y), y % 10 < 4) << y;
    in.dash = 10;
    EXPECT_TRUE(Vert_Grid_Line(in, MakePoint(20, 0)));
    for (int32_t y = 0; y < 40; ++y)
        EXPECT_TRUE(Drawn(20, y)) << y;
    EXPECT_FALSE(Vert_Grid_Line(in, MakePoint(64, 0)));
    EXPECT_FALSE(Horz_Grid_Line(in, MakePoint(0, -1)));
}

TEST_F(Grid_Lines, a_zero_step_draws_the_origin_lines_and_ends) {
    // catches: an endless loop when the unit is narrower than twice the line count
    Open_World(MakeRect(0, 0, 10, 10));
    const a_grid_inputs in = Grid(10, 10, MakePoint(5, 5)); // 10 div 20 = 0
    Draw_Grid_Lines(in, false);
    EXPECT_TRUE(Drawn(5, 0));
    EXPECT_FALSE(Drawn(2, 0));
}

TEST_F(Grid_Lines, origin_colour_is_darker_and_never_below_zero) {
    // catches: channels wrapping around below zero, the fourth byte changed
    a_win_pixel32 dark;
    Calc_Darker_Color(Make_Pixel32(10, 30, 200, 7), dark);
    EXPECT_EQ(dark.r, 0);
    EXPECT_EQ(dark.g, 10);
    EXPECT_EQ(dark.b, 180);
    EXPECT_EQ(dark.a, 7);
}

TEST_F(Cut_Lines, cut_line_lies_inside_by_the_bleed_and_the_stack_is_balanced) {
    // catches: the bled box not fitted to the screen area (cut line on the edge), the mapping
    // left pushed
    a_template t{};
    t.nunits = 1;
    t.papersize = {210, 297};
    a_unit& u = t.units[0];
    u.kind = UNIT_JEWEL_LID1;
    u.bbox = {10, 10, 30, 20}; // 20 × 10 mm
    u.bleed = {2, 2, 2, 2};    // the bled box is 24 × 14 mm
    a_shape_context ctx;
    ctx.doc_template = &t;
    Open_World(MakeRect(0, 0, 260, 160));
    Draw_CutLines(ctx, 1, MakeRect(0, 0, 240, 140), Make_Pixel32(0, 0, 0));
    EXPECT_EQ(Mapping_Stack_Depth(), 0);
    const Rect drawn = Drawn_Bounds();
    EXPECT_TRUE(EqualRect(drawn, MakeRect(20, 20, 220, 120)));
    Draw_CutLines(ctx, 2, MakeRect(0, 0, 240, 140), Make_Pixel32(0, 0, 0)); // no such unit
    EXPECT_TRUE(EqualRect(Drawn_Bounds(), drawn));
    EXPECT_EQ(fails.internal_errors, 0);
}
