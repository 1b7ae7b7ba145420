#include "render/unit_render.h"

#include "content/arrange.h"
#include "content/hit_test.h"
#include "render/dirty.h"
#include "render/merge_coords.h"
#include "render_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::render;

TEST_F(Render_Test, print_masks_outside_the_disc_and_shows_the_symbol) {
    // catches: objects missing from the print, the corners left unmasked, a symbol off its place
    Make_Unit(UNIT_CD, 120.0f, 120.0f, 40.0f, MakeRect(0, 0, 240, 240));
    Symbol(SYM_A, 60, 120, RED);
    a_gworld_ptr w = Render_Unit_Print(t, 1, up, up.paintbounds);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rgb(Pixel(w, 60, 120)), Rgb(RED));  // the symbol's centre
    EXPECT_EQ(Rgb(Pixel(w, 2, 2)), 0xFFFFFFu);    // outside the disc: white paper
    EXPECT_EQ(Rgb(Pixel(w, 30, 120)), 0xFFFFFFu); // canvas
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Render_Test, hub_hole_on_screen_sheet_and_disc_printer) {
    // catches: the hub hole white on sheets (the design prints through) or shown on disc printers
    struct {
        bool print;
        uint32_t tflags;
        int expect; // red channel at the hub centre, under a red symbol
    } const cases[] = {
        {true, 0, 200},                           // sheet print: the design through the hole
        {true, 1u << IS_CDPRINTER, 255},          // disc printer: white hole
        {false, 0, (165 * 225 + 200 * 30) / 255}, // screen: the pasteboard at 225
    };
    for (const auto& c : cases) {
        Dispose_Static_Layers(up);
        Dispose_Unit_Content(up.content);
        Make_Unit(UNIT_CD, 120.0f, 120.0f, 40.0f, MakeRect(0, 0, 240, 240), c.tflags);
        Symbol(SYM_A, 120, 120, RED);
        a_gworld_ptr printed;
        if (c.print) printed = Render_Unit_Print(t, 1, up, up.paintbounds);
        a_gworld_rec* w = c.print ? printed.get() : Unit_Merge_Check(t, 1, up, up.paintbounds);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(Pixel(w, 120, 120).r, c.expect, 2) << c.print << " " << c.tflags;
    }
}

TEST_F(Render_Test, stacking_order_decides_overlaps_and_hidden_objects_vanish) {
    // catches: objects drawn in the wrong order, or an invisible object still drawn
    Make_Unit(UNIT_RECT, 100.0f, 100.0f, 0.0f, MakeRect(0, 0, 200, 200));
    const int32_t red = Symbol(SYM_A, 100, 100, RED);
    const int32_t blue = Symbol(SYM_B, 105, 105, BLUE);
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 100, 100)), Rgb(BLUE));
    Layer_Arrange(up.content->oj, blue, red); // blue to the bottom
    Unit_PostRender(up);
    w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 100, 100)), Rgb(RED));
    up.content->oj.list[red + 1].flags &= ~VISIBLE_FLAG; // red is on top now
    a_gworld_ptr p = Render_Unit_Print(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(p, 100, 100)), Rgb(BLUE));
    EXPECT_EQ(Rgb(Pixel(p, 92, 92)), 0xFFFFFFu);
    // A rectangle has no outer mask: its corners are canvas and no mask layer is made.
    EXPECT_EQ(Rgb(Pixel(w, 0, 0)), 0xFFFFFFu);
    EXPECT_EQ(up.layers[OUTERMASK_LAYER].world, nullptr);
}

TEST_F(Render_Test, merge_coordinates_scale_and_truncate) {
    // catches: rounding instead of truncating, or converting when the composite is full size
    up.paintbounds = MakeRect(0, 0, 1280, 960);
    up.layers[TOTAL_LAYER].bounds = MakeRect(0, 0, 320, 240);
    struct {
        Point cell, merge;
    } const cases[] = {
        {MakePoint(0, 0), MakePoint(0, 0)},
        {MakePoint(1279, 959), MakePoint(319, 239)},
        {MakePoint(7, 3), MakePoint(1, 0)},
        {MakePoint(640, 480), MakePoint(160, 120)},
    };
    for (const auto& c : cases) {
        const Point m = CellToMerge(up, c.cell);
        EXPECT_EQ(m.h, c.merge.h);
        EXPECT_EQ(m.v, c.merge.v);
    }
    const Rect back = MergeToCellRect(up, MakeRect(1, 1, 3, 2));
    EXPECT_TRUE(EqualRect(back, MakeRect(4, 4, 12, 8)));
    up.layers[TOTAL_LAYER].bounds = up.paintbounds;
    EXPECT_EQ(CellToMerge(up, MakePoint(7, 3)).h, 7);
    EXPECT_EQ(MergeToCell(up, MakePoint(7, 3)).v, 3);
}

TEST_F(Render_Test, only_the_dirty_area_is_recomposited) {
    // catches: dirty areas lost, never emptied, or the whole unit redrawn on every change
    Make_Unit(UNIT_RECT, 100.0f, 100.0f, 0.0f, MakeRect(0, 0, 200, 200));
    const int32_t s = Symbol(SYM_A, 50, 50, RED);
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_TRUE(EmptyRect(up.render_dirty));
    EXPECT_TRUE(EqualRect(up.refresh_dirty, MakeRect(-17, -17, 217, 217)));
    up.refresh_dirty = Rect{};
    // Marks on the composite: one far from the change survives, one inside it is redrawn.
    auto* row = reinterpret_cast<a_win_pixel32*>(PixMap_Row(w->pix, 180));
    row[180] = BLUE;
    reinterpret_cast<a_win_pixel32*>(PixMap_Row(w->pix, 70))[70] = BLUE;
    Obj_PostRender(up, s);
    Photo_Set_Center(up.content->oj, s, MakePoint(70, 70));
    Obj_PostRender(up, s);
    EXPECT_TRUE(EqualRect(up.render_dirty, MakeRect(40, 40, 80, 80)));
    w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 180, 180)), Rgb(BLUE));
    EXPECT_EQ(Rgb(Pixel(w, 70, 70)), Rgb(RED));
    EXPECT_EQ(Rgb(Pixel(w, 45, 45)), 0xFFFFFFu); // the old place is canvas again
    EXPECT_TRUE(EqualRect(up.refresh_dirty, MakeRect(23, 23, 97, 97)));
    // A merge box of a reduced composite is converted to cells; a new size redraws everything.
    a_gworld_rec* half = Unit_Merge_Check(t, 1, up, MakeRect(0, 0, 100, 100));
    EXPECT_EQ(Rgb(Pixel(half, 35, 35)), Rgb(RED));
    Merge_PostRender(up, MakeRect(10, 10, 20, 20));
    EXPECT_TRUE(EqualRect(up.render_dirty, MakeRect(20, 20, 40, 40)));
}

TEST_F(Render_Test, sheet_preview_of_an_empty_box_does_not_hang) {
    // catches: doubling a 0 × 0 preview box forever
    Make_Unit(UNIT_RECT, 100.0f, 50.0f, 0.0f, MakeRect(0, 0, 320, 160));
    struct {
        Rect udest;
        int expect_w, expect_h;
    } const cases[] = {
        {Rect{}, 128, 128},
        {MakeRect(0, 0, 30, 15), 120, 60},
        {MakeRect(0, 0, 200, 50), 200, 50},
    };
    for (const auto& c : cases) {
        Dispose_Static_Layers(up);
        Rect mb;
        ASSERT_NE(PrintPreview_Unit_Merge_Check(t, 1, up, c.udest, mb), nullptr);
        EXPECT_EQ(Rect_Width(mb), c.expect_w);
        EXPECT_EQ(Rect_Height(mb), c.expect_h);
    }
}

TEST_F(Render_Test, laser_ring_coverage_masks_outside_the_ring) {
    // catches: the ring diameters of the coverage table, or masking the ring itself
    Make_Unit(UNIT_CD, 117.4f, 117.4f, 15.0f, MakeRect(0, 0, 1174, 1174), 1u << IS_LIGHTSCRIBE);
    up.content->canv.cv.canvas_fuzz_out = 5; // feathering does not reach the ring's mask
    a_render_settings settings;
    settings.ls_coverage = 1;
    Render_Init(settings);
    // Radii in pixels (10 per mm): coverage 1 keeps 314..365, coverage 3 keeps 238..587.
    struct {
        int16_t coverage;
        int radius;
        bool design;
    } const cases[] = {
        {1, 340, true}, {1, 300, false}, {1, 380, false}, {3, 250, true}, {3, 560, true}, {3, 220, false},
    };
    for (const auto& c : cases) {
        g_render.ls_coverage = c.coverage;
        up.content->canv.cv.canvas_key = a_keyset{2, 0, 1, 1};
        up.content->canv.cv.canvas_darkness = 0; // a black canvas shows where the design is
        a_gworld_ptr w = Render_Unit_Print(t, 1, up, up.paintbounds);
        ASSERT_NE(w, nullptr);
        const a_win_pixel32 p = Pixel(w, 587 + c.radius, 587);
        EXPECT_EQ(Rgb(p) == 0xFFFFFFu, !c.design) << c.coverage << " r " << c.radius;
    }
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Render_Test, hover_status_of_a_symbol_is_safe) {
    // catches: the status of an art symbol fetching its saved picture (an internal error)
    Make_Unit(UNIT_RECT, 100.0f, 100.0f, 0.0f, MakeRect(0, 0, 200, 200));
    const int32_t s = Symbol(SYM_A, 50, 50, RED);
    EXPECT_EQ(Calc_Hover_PStatus(up.content->oj, s), "  20 x 20");
    up.content->oj.list[s].ph->spec.source.key = a_keyset{11, 9, 9, 9};
    EXPECT_EQ(Calc_Hover_PStatus(up.content->oj, s), " (MISSING)");
    EXPECT_EQ(Calc_Hover_PStatus(up.content->oj, 1), "Paint layer");
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Render_Test, a_unit_without_content_renders_white_while_editing_is_marked) {
    // catches: the edited text looked up in the content of a unit that has none (a member access
    // through a null pointer, stopped by the sanitizer build), or such a unit drawn other than white
    Make_Unit(UNIT_RECT, 100.0f, 50.0f, 0.0f, MakeRect(0, 0, 200, 100));
    Dispose_Unit_Content(up.content);
    g_render.edit_ux = 1;
    g_render.edit_objid = 1234;
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    ASSERT_NE(w, nullptr);
    int not_white = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            not_white += Rgb(Pixel(w, x, y)) != 0xFFFFFFu;
    EXPECT_EQ(not_white, 0);
    EXPECT_EQ(up.excluded_id, 1234u);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Render_Test, feathered_disc_canvas_uses_the_soft_mask) {
    // catches: a feathered disc keeping its hard edge, or the ramp computed from the wrong radius
    Make_Unit(UNIT_CD, 120.0f, 120.0f, 0.0f, MakeRect(0, 0, 200, 200));
    a_gworld_ptr world;
    a_gworld_ptr mask;
    auto at = [&](int x, int y) { return int(PixMap_Row(mask->pix, y)[x]); };
    Calc_Outer_Mask(true, t, 1, up, up.paintbounds, world, mask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(at(100 + 90, 100), 0); // hard edge: inside the disc is kept
    EXPECT_EQ(at(1, 1), 255);
    up.content->canv.cv.canvas_fuzz_out = 10; // 10 % of 200 px: the ramp runs from 80 to 100
    Calc_Outer_Mask(false, t, 1, up, up.paintbounds, world, mask);
    // Column 190: dx = 90.5, dy = 0.5 → d ≈ 90.5014 → (d − 80) × 255 ÷ 20 ≈ 134.
    EXPECT_EQ(at(190, 100), 134);
    EXPECT_EQ(at(9, 100), 134);      // mirrored
    EXPECT_EQ(at(100 + 70, 100), 0); // inside the ramp's start
    EXPECT_EQ(at(1, 1), 225);        // outside, on screen
}

TEST_F(Render_Test, paint_layer_shows_through_its_mask_at_its_place) {
    // catches: the paint layer drawn without its coverage, at the wrong stacking place, or
    // unscaled in print
    Make_Unit(UNIT_RECT, 100.0f, 100.0f, 0.0f, MakeRect(0, 0, 200, 200));
    ASSERT_TRUE(Sync_Existence(true, up, PAINT1_LAYER));
    a_cached_gworld& paint = up.layers[PAINT1_LAYER];
    for (int y = 40; y < 80; ++y)
        for (int x = 40; x < 80; ++x) {
            reinterpret_cast<a_win_pixel32*>(PixMap_Row(paint.world->pix, y))[x] = BLUE;
            PixMap_Row(paint.mask->pix, y)[x] = 255;
        }
    up.paintinuse = true;
    const int32_t s = Symbol(SYM_A, 75, 75, RED); // above the paint layer (entry 1)
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 50, 50)), Rgb(BLUE));
    EXPECT_EQ(Rgb(Pixel(w, 75, 75)), Rgb(RED));
    EXPECT_EQ(Rgb(Pixel(w, 100, 100)), 0xFFFFFFu); // no coverage: the canvas
    Layer_Arrange(up.content->oj, 1, s);           // paint layer to the top
    Unit_PostRender(up);
    w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 75, 75)), Rgb(BLUE));
    EXPECT_EQ(Rgb(Pixel(w, 82, 82)), Rgb(RED));
    a_gworld_ptr p = Render_Unit_Print(t, 1, up, MakeRect(0, 0, 400, 400));
    EXPECT_EQ(Rgb(Pixel(p, 158, 158)), Rgb(BLUE)); // the paint square is 80..160 at print
    EXPECT_EQ(Rgb(Pixel(p, 162, 162)), Rgb(RED));
    up.paintinuse = false; // an unused paint layer takes no part
    Unit_PostRender(up);
    w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 50, 50)), 0xFFFFFFu);
}
