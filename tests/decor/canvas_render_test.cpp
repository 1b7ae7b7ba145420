#include "decor/canvas.h"
#include "decor/canvas_render.h"

#include <memory>

#include "canvas_fixture.h"
#include "layouts/record/layout_ids.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::art;
using namespace tamrin::decor;

namespace {

// A 4 × 2 family-1 canvas picture: red grows by column, green marks the row.
a_win_pixel32 Grid_Pixel(int x, int y) {
    return Make_Pixel32(uint8_t(10 * x + 10), uint8_t(100 * y), 0);
}

class Canvas_Render : public Canvas_Test {
  protected:
    a_gworld_ptr target;
    std::unique_ptr<a_port_guard> port; // the target is current for the whole test

    void SetUp() override {
        Canvas_Test::SetUp();
        Open_Items({{a_keyset{1, 1, 2, 0}, Pixt32(4, 2, Grid_Pixel)},
                    {a_keyset{2, 1, 1, 1}, Solid32(2, 2, Make_Pixel32(255, 255, 255))},
                    {a_keyset{2, 1, 2, 0}, Solid32(2, 2, Make_Pixel32(1, 2, 3))}});
        ASSERT_EQ(New_GWorld(MakeRect(0, 0, 2, 2), 32, nullptr, target), noErr);
        PixMap32_Fill(target->pix, Make_Pixel32(0, 0, 0));
        port = std::make_unique<a_port_guard>(target);
    }
    void TearDown() override {
        port.reset();
        target.reset();
        Canvas_Test::TearDown();
    }
    a_canvas_spec Picture() {
        a_canvas_spec cv;
        Init_CV(cv);
        cv.canvas_key = a_keyset{2, 1, 2, 0};
        return cv;
    }
};

class Canvas_Shipped : public Canvas_Test {};

} // namespace

TEST_F(Canvas_Render, picture_covers_the_unit_from_its_centre) {
    // catches: a crop taken from the picture's corner, or rows and columns swapped
    Render_Picture_Canvas(UNIT_RECT, Picture(), MakeRect(0, 0, 2, 2));
    EXPECT_EQ(Rgb(At32(target, 0, 0)), Rgb(Grid_Pixel(1, 0)));
    EXPECT_EQ(Rgb(At32(target, 1, 0)), Rgb(Grid_Pixel(2, 0)));
    EXPECT_EQ(Rgb(At32(target, 0, 1)), Rgb(Grid_Pixel(1, 1)));
    EXPECT_EQ(Rgb(At32(target, 1, 1)), Rgb(Grid_Pixel(2, 1)));
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Canvas_Render, quarter_turn_is_clockwise) {
    // catches: canvas_nrot turning the picture the wrong way (a counter-clockwise angle)
    a_canvas_spec cv = Picture();
    cv.canvas_nrot = 1;
    Render_Picture_Canvas(UNIT_RECT, cv, MakeRect(0, 0, 2, 2));
    // Turned clockwise the picture is 2 wide and 4 high; its column 0 is the old row 1, and
    // rows 1 and 2 (the centre) are the old columns 1 and 2.
    EXPECT_EQ(Rgb(At32(target, 0, 0)), Rgb(Grid_Pixel(1, 1)));
    EXPECT_EQ(Rgb(At32(target, 1, 0)), Rgb(Grid_Pixel(1, 0)));
    EXPECT_EQ(Rgb(At32(target, 0, 1)), Rgb(Grid_Pixel(2, 1)));
}

TEST_F(Canvas_Render, missing_picture_paints_white_after_the_internal_error) {
    // catches: reading a null picture when a canvas has no full-size picture
    a_canvas_spec cv = Picture();
    cv.canvas_key = a_keyset{2, 3, 9, 0};
    Render_Picture_Canvas(UNIT_RECT, cv, MakeRect(0, 0, 2, 2));
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_EQ(Rgb(At32(target, 1, 1)), Rgb(255, 255, 255));
}

TEST_F(Canvas_Render, white_and_solid_canvases) {
    // catches: a coloured white canvas drawn white, the darkness map left out, or a stale
    // cached picture kept after the canvas became plain
    a_cached_canvas canv{};
    canv.cv = Picture();
    const Rect all = MakeRect(0, 0, 2, 2);
    Render_Canvas(true, UNIT_RECT, canv, all, all);
    ASSERT_NE(canv.cached_world, nullptr);

    Init_CV(canv.cv);
    canv.cv.canvas_key = a_keyset{2, 1, 1, 1};
    Render_Canvas(true, UNIT_RECT, canv, MakeRect(0, 0, 1, 2), all);
    EXPECT_EQ(canv.cached_world, nullptr);
    EXPECT_EQ(Rgb(At32(target, 0, 1)), Rgb(255, 255, 255));
    EXPECT_EQ(Rgb(At32(target, 1, 1)), Rgb(Grid_Pixel(2, 1))); // outside s: untouched

    canv.cv.canvas_color_hue = 120;
    canv.cv.canvas_color_dist = 72; // all the way to green
    canv.cv.canvas_darkness = 25;   // halves every channel
    Render_Canvas(true, UNIT_RECT, canv, all, all);
    EXPECT_EQ(Rgb(At32(target, 1, 1)), Rgb(0, 127, 0));
    EXPECT_EQ(Rgb(Solid_Canvas_Colour(canv.cv)), Rgb(0, 127, 0));
    Dispose_Cached_Canvas(canv);
}

TEST_F(Canvas_Render, cached_picture_is_made_once_per_choice_and_size) {
    // catches: the canvas re-rendered on every draw, or a cached picture reused after the
    // choice or the unit's size changed
    a_cached_canvas canv{};
    canv.cv = Picture();
    const Rect all = MakeRect(0, 0, 2, 2);
    Render_Canvas(true, UNIT_RECT, canv, all, all);
    a_gworld_rec* first = canv.cached_world.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(EqualRect(canv.cached_bounds, all));
    PixMap32_Fill(first->pix, Make_Pixel32(7, 7, 7)); // a copy from the cache shows this
    Render_Canvas(true, UNIT_RECT, canv, MakeRect(1, 0, 2, 1), all);
    EXPECT_EQ(canv.cached_world.get(), first);
    EXPECT_EQ(Rgb(At32(target, 1, 0)), Rgb(7, 7, 7));
    EXPECT_EQ(Rgb(At32(target, 0, 0)), Rgb(Grid_Pixel(1, 0)));

    canv.cv.canvas_flipx = 1;
    Render_Canvas(true, UNIT_RECT, canv, all, all);
    EXPECT_EQ(Rgb(At32(target, 0, 0)), Rgb(Grid_Pixel(2, 0))); // mirrored
    EXPECT_TRUE(Equal_CV(canv.cached_cv, canv.cv));

    const Rect bigger = MakeRect(0, 0, 2, 1);
    Render_Canvas(true, UNIT_RECT, canv, bigger, bigger);
    EXPECT_TRUE(EqualRect(canv.cached_bounds, bigger));
    Dispose_Cached_Canvas(canv);
}

TEST_F(Canvas_Shipped, every_canvas_covers_a_unit_of_each_family) {
    // catches: a shipped canvas without a full-size picture, or a crop (own or borrowed) that
    // leaves part of the unit undrawn
    ASSERT_EQ(OP_OpenFile(TAMRIN_ART_FILE), OPEN_OKAY);
    const struct {
        int kind, w, h;
    } units[] = {
        {UNIT_CD, 120, 120},          {UNIT_RECT, 160, 80},           {UNIT_JEWEL_SLIMLINE, 162, 128},
        {UNIT_DVDBOX_WRAP, 256, 128}, {UNIT_DVDBOX_INSERT, 117, 174}, {UNIT_JEWEL_LID2, 256, 174},
        {UNIT_JEWEL_SPINE, 256, 24},  {UNIT_MINICD_HOCKEY, 80, 59}};
    const a_win_pixel32 sentinel = Make_Pixel32(1, 2, 3);
    for (const auto& u : units) {
        a_gworld_ptr w;
        ASSERT_EQ(New_GWorld(MakeRect(0, 0, u.w, u.h), 32, nullptr, w), noErr);
        ASSERT_GT(Canvas_Count(u.kind), 1) << u.kind;
        for (int canvx = 1; canvx <= Canvas_Count(u.kind); ++canvx) {
            a_canvas_spec cv;
            Init_CV(cv);
            ASSERT_TRUE(CanvX_To_Key(u.kind, canvx, cv.canvas_key));
            a_keyset full;
            ASSERT_TRUE(Find_Full_Canvas(cv.canvas_key, full)) << u.kind << "/" << canvx;
            if (Is_CanvKey_White(cv.canvas_key)) continue;
            PixMap32_Fill(w->pix, sentinel);
            {
                const a_port_guard port(w);
                Render_Picture_Canvas(u.kind, cv, w->pix.bounds);
            }
            for (const Point p : {MakePoint(0, 0), MakePoint(u.w - 1, 0), MakePoint(0, u.h - 1),
                                  MakePoint(u.w - 1, u.h - 1), MakePoint(u.w / 2, u.h / 2)})
                EXPECT_NE(Rgb(At32(w, p.h, p.v)), Rgb(sentinel)) << u.kind << "/" << canvx;
        }
    }
    EXPECT_EQ(fails.internal_errors, 0);
    EXPECT_EQ(fails.missing_keys, 0);
}

TEST_F(Canvas_Render, bar_cell_shows_the_canvas_centred_on_grey) {
    // catches: the bar picture drawn at the cell's corner, scaled, or outside the cell
    a_gworld_ptr w;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 8, 6), 32, nullptr, w), noErr);
    PixMap32_Fill(w->pix, Make_Pixel32(9, 9, 9));
    {
        const a_port_guard port(w);
        Canvas_DrawElement(UNIT_RECT, 2, MakeRect(0, 0, 6, 6));
    }
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool pic = x >= 2 && x < 4 && y >= 2 && y < 4;
            const uint32_t want = x >= 6 ? Rgb(9, 9, 9) : pic ? Rgb(1, 2, 3) : Rgb(192, 192, 192);
            EXPECT_EQ(Rgb(At32(w, x, y)), want) << x << "," << y;
        }
}
