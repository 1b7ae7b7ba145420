#include "layouts/adjusted_unit.h"

#include "shape_fixture.h"

using namespace tamrin;
using namespace tamrin::layouts;

namespace {

a_unit Unit(uint8_t kind, a_frect box, float bleed = 0.0f, float meas1 = 0.0f) {
    a_unit u{};
    u.kind = kind;
    u.bbox = box;
    u.bleed = {bleed, bleed, bleed, bleed};
    u.meas[0] = meas1;
    return u;
}

void Expect_Box(const a_frect& got, const a_frect& want) {
    EXPECT_NEAR(got.left, want.left, 1e-3);
    EXPECT_NEAR(got.top, want.top, 1e-3);
    EXPECT_NEAR(got.right, want.right, 1e-3);
    EXPECT_NEAR(got.bottom, want.bottom, 1e-3);
}

} // namespace

using Adjusted_Unit = Shape_Test;

TEST_F(Adjusted_Unit, bleed_grows_the_box_and_shrinks_only_disc_hubs) {
    // catches: bleed applied the wrong way, the hub not shrunk for discs or shrunk for other kinds
    const a_shape_context ctx;
    a_unit out;
    Calc_Adjusted_Unit(ctx, true, false, NO_ADJUSTF, NOT_DIRECT,
                       Unit(UNIT_CD, {10, 20, 127, 137}, 1.0f, 41.0f), out);
    Expect_Box(out.bbox, {9, 19, 128, 138});
    EXPECT_FLOAT_EQ(out.meas[0], 39.0f);
    EXPECT_FLOAT_EQ(out.bleed.left, 1.0f);
    Calc_Adjusted_Unit(ctx, true, false, NO_ADJUSTF, NOT_DIRECT,
                       Unit(UNIT_RECT, {10, 20, 50, 60}, 1.0f, 3.0f), out);
    EXPECT_FLOAT_EQ(out.meas[0], 3.0f);
}

TEST_F(Adjusted_Unit, without_bleed_the_result_and_its_mapping_have_none) {
    // catches: a template bleed leaking into the unmapped or mapped unit when bleed is off
    const a_shape_context ctx;
    a_unit out;
    Calc_Adjusted_Unit(ctx, false, false, NO_ADJUSTF, NOT_DIRECT,
                       Unit(UNIT_CD, {10, 20, 127, 137}, 2.0f, 41.0f), out);
    Expect_Box(out.bbox, {10, 20, 127, 137});
    EXPECT_FLOAT_EQ(out.meas[0], 41.0f);
    EXPECT_FLOAT_EQ(out.bleed.top + out.bleed.left + out.bleed.bottom + out.bleed.right, 0.0f);
    ASSERT_TRUE(Push_Mapping(Scale_Mapping(10.0f)));
    a_iunit iu;
    Map_Unit(out, iu);
    EXPECT_TRUE(EqualRect(iu.ibleed, MakeRect(0, 0, 0, 0)));
    EXPECT_EQ(iu.imeas[0], 410);
}

TEST_F(Adjusted_Unit, nudge_and_small_paper_shift) {
    // catches: tenths not divided by 10, v sign flipped, the letter-slot shift on the wrong axis
    // or applied without the toggle
    a_template doc{};
    doc.papersize = {100.0f, 150.0f};
    struct a_case {
        Point nudge;
        bool small, toggle, landscape;
        a_frect want;
    } cases[] = {
        {MakePoint(15, -20), false, false, false, {11.5f, 18.0f, 21.5f, 28.0f}}, // 1.5 mm right, 2 mm up
        {MakePoint(0, 0), true, true, false, {67.95f, 20.0f, 77.95f, 30.0f}},    // (215.9 − 100) ÷ 2
        {MakePoint(0, 0), true, true, true, {10.0f, 77.95f, 20.0f, 87.95f}},     // landscape: down instead
        {MakePoint(0, 0), true, false, false, {10.0f, 20.0f, 20.0f, 30.0f}},     // toggle off
    };
    for (const a_case& c : cases) {
        a_shape_context ctx;
        ctx.doc_template = &doc;
        ctx.nudge = c.nudge;
        ctx.small_paper = c.small;
        ctx.laserjet_toggle = c.toggle;
        ctx.landscape = c.landscape;
        a_unit out;
        Calc_Adjusted_Unit(ctx, false, true, NO_ADJUSTF, NOT_DIRECT, Unit(UNIT_RECT, {10, 20, 20, 30}), out);
        Expect_Box(out.bbox, c.want);
    }
}

TEST_F(Adjusted_Unit, disc_printer_sizes_replace_the_box_around_its_centre) {
    // catches: the media box not centred on the bled, nudged centre; max sizes not used for
    // thumbnails; the hub not taken from the media; adjustment with NO_ADJUSTF
    a_shape_context ctx;
    ctx.nudge = MakePoint(10, 0); // 1 mm right
    ctx.adj[INNER_ADJ] = 180;
    ctx.adj[OUTER_ADJ] = 1180;
    ctx.adj[SIDE_ADJ] = 600;
    const a_unit cd = Unit(UNIT_CD, {0, 0, 120, 120}, 1.0f, 41.0f); // centre (60, 60) → (61, 60)
    struct a_case {
        a_adjustf adjustf;
        a_direct_print_kind dkind;
        float w, h, hub;
    } cases[] = {
        {MAX_ADJUSTF, CD_DIRECT, 126.0f, 126.0f, 18.0f},
        {YES_ADJUSTF, CD_DIRECT, 118.0f, 118.0f, 18.0f},
        {MAX_ADJUSTF, HOCKEY_DIRECT, 120.0f, 100.0f, 18.0f},
        {MAX_ADJUSTF, MINICD_DIRECT, 120.0f, 120.0f, 18.0f},
        {MAX_ADJUSTF, RECT_DIRECT, 118.0f, 60.0f, 18.0f}, // keeps the media's sizes
        {NO_ADJUSTF, CD_DIRECT, 122.0f, 122.0f, 39.0f},   // only bleed and nudge
    };
    for (const a_case& c : cases) {
        a_unit out;
        Calc_Adjusted_Unit(ctx, true, true, c.adjustf, c.dkind, cd, out);
        Expect_Box(out.bbox, {61 - c.w / 2, 60 - c.h / 2, 61 + c.w / 2, 60 + c.h / 2});
        EXPECT_FLOAT_EQ(out.meas[0], c.hub);
    }
}

TEST_F(Adjusted_Unit, map_unit_scales_measures_and_bleeds_by_the_horizontal_scale) {
    // catches: imeas or ibleed unrounded, scaled by multy, or bleed sides swapped; the shape
    // not looked up from the kind
    a_coord_mapping m = Scale_Mapping(0.5f);
    m.multy = 3.0f;
    ASSERT_TRUE(Push_Mapping(m));
    a_unit u = Unit(UNIT_RECT, {0, 0, 20, 10}, 0.0f, 2.0f);
    u.bleed = {1.0f, 3.0f, 5.0f, 7.0f}; // left, top, right, bottom
    a_iunit iu;
    Map_Unit(u, iu);
    EXPECT_EQ(iu.shape, SHAPE_ROUNDRECT);
    EXPECT_EQ(iu.imeas[0], 1);
    EXPECT_TRUE(EqualRect(iu.bbox, MakeRect(0, 0, 10, 30)));
    EXPECT_EQ(iu.ibleed.left, 1);   // 0.5 rounds away from zero
    EXPECT_EQ(iu.ibleed.top, 2);    // 1.5
    EXPECT_EQ(iu.ibleed.right, 3);  // 2.5
    EXPECT_EQ(iu.ibleed.bottom, 4); // 3.5
}

TEST_F(Adjusted_Unit, map_unit_without_a_mapping_is_reported) {
    // catches: reading an empty mapping stack
    a_iunit iu;
    Map_Unit(Unit(UNIT_CD, {0, 0, 10, 10}), iu);
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_EQ(iu.shape, SHAPE_NOTHING);
}
