#include "layouts/outline.h"

#include <cstdlib>
#include <vector>

#include "shape_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

a_iunit IUnit(a_shape shape, Rect box, int16_t m1 = 0, int16_t m2 = 0, int16_t m3 = 0, int16_t m4 = 0) {
    a_iunit u{};
    u.shape = shape;
    u.bbox = box;
    u.imeas[0] = m1;
    u.imeas[1] = m2;
    u.imeas[2] = m3;
    u.imeas[3] = m4;
    return u;
}

} // namespace

using Dash_Primitives = Shape_Test;
using Outline_Figures = Shape_Test;
using Outline_Folds = Shape_Test;
using Outline_Math = Shape_Test;

TEST_F(Dash_Primitives, dashed_rectangle_edge_stops_at_the_last_step_below_the_far_side) {
    // catches: stepping past the far side, gaps drawn when not opaque, the pen size of the
    // caller kept
    Open_World(MakeRect(0, 0, 12, 12));
    PenSize(3, 3);
    Frame_Rect_Dashed(false, MakeRect(0, 0, 10, 10), 4);
    const uint8_t B = PALETTE_BLACK, U = UNTOUCHED;
    const uint8_t row0[12] = {B, B, B, B, B, U, U, U, U, B, U, U}; // x = 9 is the right edge
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(Pixel(x, 0), row0[x]) << x;
    EXPECT_EQ(Pixel(1, 1), U);
}

TEST_F(Dash_Primitives, opaque_gaps_are_white_and_colours_are_restored) {
    // catches: opaque gaps skipped, or the fore colour left white after a gap
    Open_World(MakeRect(0, 0, 12, 12));
    Frame_Rect_Dashed(true, MakeRect(0, 0, 10, 10), 4);
    EXPECT_EQ(Pixel(6, 0), PALETTE_WHITE);
    EXPECT_EQ(Pixel(3, 0), PALETTE_BLACK);
    EXPECT_EQ(Fore_Pixel_Value(), PALETTE_BLACK);
}

TEST_F(Dash_Primitives, slanted_dashes_are_three_fifths_and_gaps_take_the_back_colour) {
    // catches: the slant shortening missing, gaps skipped instead of painted in the back colour,
    // the back colour not restored
    Open_World(MakeRect(0, 0, 20, 20));
    Outline_Shape_Line(DASHED_LINE, 1, 5, 0, 0, 12, 12); // dashes of 3 along each axis
    EXPECT_EQ(Pixel(1, 1), PALETTE_BLACK);
    EXPECT_EQ(Pixel(5, 5), PALETTE_WHITE);
    EXPECT_EQ(Pixel(7, 7), PALETTE_BLACK);
    EXPECT_EQ(Pixel(11, 11), PALETTE_WHITE);
    Outline_Shape_Line(DASHED_LINE, 1, 5, 0, 15, 19, 15); // straight: dashes of 5
    EXPECT_EQ(Pixel(4, 15), PALETTE_BLACK);
    EXPECT_EQ(Pixel(6, 15), PALETTE_WHITE);
    EXPECT_EQ(Pixel(11, 15), PALETTE_BLACK);
    EXPECT_EQ(Back_Pixel_Value(), PALETTE_WHITE);
}

TEST_F(Dash_Primitives, zero_steps_and_radii_end) {
    // catches: endless loops on a zero dash unit, divisions by a zero radius
    Open_World(MakeRect(0, 0, 20, 20));
    Outline_Shape_Line(DASHED_LINE, 1, 1, 0, 0, 9, 9); // 1 × 3 div 5 = 0
    EXPECT_TRUE(Drawn(9, 9));
    Frame_Rect_Dashed(true, MakeRect(0, 0, 10, 10), 0);
    Frame_Rect_Dashed(true, MakeRect(0, 0, 10, 10), -3);
    Frame_Circle_Dashed(true, MakePoint(10, 10), 0, 5);
    Outline_Shape_Fillet(DASHED_LINE, 1, 5, 5, 5, 5, 5, 5, 5);
    Outline_Shape_Hockey(DASHED_LINE, 1, 5, MakePoint(10, 10), 0, 3);
    Outline_Shape_Circle(DASHED_LINE, 1, 5, MakePoint(10, 10), 1);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Outline_Math, arc_cosine_and_square_root) {
    // catches: a wrong acos table search, no clamping of |v| above 16384, a Newton loop that
    // does not settle
    struct {
        int32_t v, want;
    } acos_cases[] = {{16384, 4}, // the first entry reaching 16384 is 896 (sin 89.6° rounds up to 1)
                      {0, 900},   {-16384, 1796}, {8192, 600}, {-8192, 1200}, {99999, 4}, {-99999, 1796}};
    for (auto c : acos_cases)
        EXPECT_EQ(Int_ACos(c.v), c.want) << c.v;
    for (int32_t n : {1, 2, 3, 4, 9, 99, 100, 12345, 32767}) {
        const int32_t r = Int_Sqrt(n * n);
        EXPECT_EQ(r, n) << n;
    }
    EXPECT_EQ(Int_Sqrt(0), 0);
    EXPECT_EQ(Int_Sqrt(-5), -5);
    const int32_t s = Int_Sqrt(1000000000);
    EXPECT_LE(std::abs(s - 31623), 1);
}

TEST_F(Outline_Figures, rounded_rectangle_corners_turn_the_right_way) {
    // catches: a fillet centre or start angle on the wrong side, which bulges a corner outward
    Open_World(MakeRect(0, 0, 110, 70));
    Outline_Shape_RoundRect(SOLID_LINE, 1, 5, MakeRect(0, 0, 100, 60), 20);
    EXPECT_FALSE(Drawn(0, 0));
    EXPECT_FALSE(Drawn(100, 60));
    EXPECT_TRUE(Drawn(50, 0));
    EXPECT_TRUE(Drawn(100, 30)); // the right line on the right coordinate itself
    EXPECT_TRUE(Drawn(50, 60));
    // Along each corner's diagonal the arc lies about 20 − 20 × cos 45° ≈ 6 pixels in (its
    // segments are chords, a little further in); a fillet turned the wrong way lies at ≈ 14.
    const struct {
        int32_t h, v, dh, dv;
    } corners[] = {{0, 0, 1, 1}, {100, 0, -1, 1}, {100, 60, -1, -1}, {0, 60, 1, -1}};
    for (const auto& c : corners) {
        int32_t k = 0;
        // A one-pixel curve may cross the diagonal between two pixels: look one step aside too.
        while (k < 20 && !Drawn(c.h + k * c.dh, c.v + k * c.dv) &&
               !Drawn(c.h + (k + 1) * c.dh, c.v + k * c.dv))
            ++k;
        EXPECT_GE(k, 5) << c.h << "," << c.v;
        EXPECT_LE(k, 8) << c.h << "," << c.v;
    }
    EXPECT_TRUE(EqualRect(Drawn_Bounds(), MakeRect(0, 0, 101, 61)));
}

TEST_F(Outline_Figures, degenerate_units_draw_inside_their_box) {
    // catches: a zero hub or corner radius dividing by zero, a hockey box taller than wide
    // drawing outside the box, a negative window inverting the cassette outline
    struct a_case {
        const char* name;
        a_iunit u;
        bool draws = true;
    } cases[] = {
        {"ring with hub 0", IUnit(SHAPE_RING, MakeRect(10, 10, 50, 50), 0)},
        {"ring with hub 1", IUnit(SHAPE_RING, MakeRect(10, 10, 50, 50), 1, 1)},
        {"card with corner 0", IUnit(SHAPE_BIZRECT, MakeRect(10, 10, 70, 50), 8, 0)},
        {"hockey taller than wide", IUnit(SHAPE_BIZHOCKEY, MakeRect(20, 5, 40, 75), 4)},
        {"hockey 1 pixel wide", IUnit(SHAPE_BIZHOCKEY, MakeRect(20, 5, 21, 75), 0), false},
        {"window narrower than its bleed", IUnit(SHAPE_AUDIOFACE, MakeRect(10, 10, 70, 60), 0, 5, 1, 1)},
    };
    for (const a_case& c : cases) {
        Open_World(MakeRect(0, 0, 80, 80));
        a_iunit u = c.u;
        u.ibleed = {3, 3, 3, 3};
        Outline_Shape2(false, true, true, DASHED_LINE, 1, 5, INSIDE_BLEED, u);
        Outline_Shape2(false, true, true, SOLID_LINE, 1, 5, INSIDE_BLEED, u);
        Rect grown = u.bbox;
        InsetRect(grown, -1, -1);
        Rect drawn = Drawn_Bounds(), both;
        UnionRect(drawn, grown, both);
        EXPECT_TRUE(EqualRect(both, grown)) << c.name;
        EXPECT_EQ(!EmptyRect(drawn), c.draws) << c.name;
        Close_World();
    }
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Outline_Figures, hockey_has_straight_edges_and_round_ends) {
    // catches: the arcs drawn about the wrong angles, or the lines at the wrong height
    Open_World(MakeRect(0, 0, 130, 100));
    Outline_Shape_Hockey(SOLID_LINE, 1, 5, MakePoint(60, 50), 50, 30); // h = 40
    EXPECT_TRUE(Drawn(60, 20));                                        // top line
    EXPECT_TRUE(Drawn(60, 80));                                        // bottom line
    EXPECT_TRUE(Drawn(109, 50) || Drawn(110, 50)); // right end of the circle (chords of it)
    EXPECT_TRUE(Drawn(10, 50) || Drawn(11, 50));   // left end
    EXPECT_FALSE(Drawn(105, 22));                  // the corner of the box is cut off
    EXPECT_FALSE(Drawn(60, 50));
}

TEST_F(Outline_Folds, fold_lines_where_the_measurements_put_them) {
    // catches: booklet folds not symmetric about the centre, panel widths not accumulated,
    // folds drawn on test prints of slimline and base inserts
    const Rect box = MakeRect(10, 0, 1010, 15);
    struct a_case {
        const char* name;
        a_iunit u;
        bool is_test;
        std::vector<int32_t> columns;
    } cases[] = {
        {"booklet, spine 150", IUnit(SHAPE_BOOKLET, box, 150), false, {435, 585}},
        {"booklet, no spine", IUnit(SHAPE_BOOKLET, box, 0), false, {510}},
        {"multipart 63.5 + 12.7 mm", IUnit(SHAPE_MULTIPART, box, 635, 127), false, {645, 772}},
        {"multipart stops at the first 0", IUnit(SHAPE_MULTIPART, box, 100, 200, 0, 300), false, {110, 310}},
        {"multipart first panel 0", IUnit(SHAPE_MULTIPART, box, 0), false, {10}},
        {"slimline", IUnit(SHAPE_SLIMLINE, box, 60), false, {70}},
        {"slimline test print", IUnit(SHAPE_SLIMLINE, box, 60), true, {}},
        {"jewel base", IUnit(SHAPE_JEWELBASE, box, 65), false, {75, 945}},
        {"jewel base test print", IUnit(SHAPE_JEWELBASE, box, 65), true, {}},
        {"rectangle", IUnit(SHAPE_RECT, box, 65), false, {}},
    };
    for (const a_case& c : cases) {
        Open_World(MakeRect(0, 0, 1020, 20));
        Outline_Shape2(c.is_test, false, true, SOLID_LINE, 1, 5, SUPRESS_BLEED, c.u);
        std::vector<int32_t> got;
        for (int32_t x = 0; x < 1020; ++x)
            if (Drawn(x, 10)) got.push_back(x);
        EXPECT_EQ(got, c.columns) << c.name;
        for (int32_t x : c.columns) {
            EXPECT_TRUE(Drawn(x, 14)) << c.name; // down to bottom − 1
            EXPECT_FALSE(Drawn(x, 15)) << c.name;
        }
        Close_World();
    }
}

TEST_F(Outline_Figures, disc_units_carry_a_centre_crosshair) {
    // catches: the crosshair missing on discs, drawn on other round kinds, or the wrong size;
    // the device box not answered
    a_template t{};
    t.nunits = 2;
    t.units[0].kind = UNIT_CD;
    t.units[0].bbox = {0, 0, 12, 12};
    t.units[0].meas[0] = 4.1f;
    t.units[1] = t.units[0];
    t.units[1].kind = UNIT_CIRCLE;
    a_shape_context ctx;
    ctx.doc_template = &t;
    ASSERT_TRUE(Push_Mapping(Scale_Mapping(10.0f)));
    for (uint32_t ux : {1u, 2u}) {
        Open_World(MakeRect(0, 0, 130, 130));
        Rect used;
        Outline_Shape(ctx, ux, false, SOLID_LINE, 1, 5, true, INSIDE_BLEED, used);
        EXPECT_TRUE(EqualRect(used, MakeRect(0, 0, 120, 120)));
        const bool disc = ux == 1;
        EXPECT_EQ(Drawn(60 + 8, 60), disc); // arm of 8 pixels, pen 2 × 2
        EXPECT_EQ(Drawn(60, 60 - 8), disc);
        EXPECT_FALSE(Drawn(60 + 11, 60));
        EXPECT_EQ(Drawn(60 - 20, 60), disc); // the 41-pixel hub
        EXPECT_TRUE(Drawn(0, 60));           // the edge
        Close_World();
    }
    Rect used = MakeRect(1, 1, 2, 2);
    Outline_Shape(ctx, 3, false, SOLID_LINE, 1, 5, true, INSIDE_BLEED, used);
    EXPECT_TRUE(EmptyRect(used));
}

TEST_F(Dash_Primitives, dashed_circles_and_ovals_leave_gaps_on_the_curve) {
    // catches: dashed circles drawn solid or off their centre; the oval's marching pattern not
    // restored to black afterwards
    Open_World(MakeRect(0, 0, 100, 100));
    Outline_Shape_Circle(DASHED_LINE, 1, 5, MakePoint(50, 50), 80); // radius 40
    Rect drawn = Drawn_Bounds(), grown = MakeRect(9, 9, 92, 92), both;
    UnionRect(drawn, grown, both);
    EXPECT_TRUE(EqualRect(both, grown));
    int on = 0, off = 0;
    for (int32_t a = 0; a < 3600; a += 10) {
        const int32_t h = 50 + Mul_Cos(40, a), v = 50 - Mul_Sin(40, a);
        bool near = false;
        for (int32_t dv = -1; dv <= 1; ++dv)
            for (int32_t dh = -1; dh <= 1; ++dh)
                near = near || Drawn(h + dh, v + dv);
        (near ? on : off) += 1;
    }
    EXPECT_GT(on, 100);
    EXPECT_GT(off, 10); // a solid circle leaves none
    EXPECT_EQ(Pixel(50, 50), UNTOUCHED);

    Close_World();
    Open_World(MakeRect(0, 0, 100, 100));
    Outline_Shape_Oval(DASHED_LINE, 1, MakeRect(0, 0, 100, 60));
    int gaps = 0;
    for (int32_t x = 30; x < 70; ++x)
        gaps += Pixel(x, 0) == PALETTE_WHITE;
    EXPECT_GT(gaps, 4); // the pattern's clear bits paint the back colour
    Outline_Shape_Rect(SOLID_LINE, 1, 5, MakeRect(0, 70, 100, 80));
    for (int32_t x = 0; x < 100; ++x)
        EXPECT_EQ(Pixel(x, 70), PALETTE_BLACK) << x;
}
