#include "effects/effects.h"

#include "effects_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::effects;

namespace {

a_gworld_ptr Solid8(int w, int h, uint8_t v) {
    return Make_World8(std::vector<std::vector<uint8_t>>(size_t(h), std::vector<uint8_t>(size_t(w), v)));
}

} // namespace

struct a_clamp_case {
    int w, h, sh, sv;
    int want_sh, want_sv, want_w, want_h;
};

TEST(Effect_Sizing, size_clamp_never_mirrors) {
    // catches: shrinking a wide picture turning its vertical size negative, and the size limits
    const a_clamp_case cases[] = {
        {2000, 100, 3000, 50, 2000, 50, 4000, 5}, // only sh can shrink; sv stays at 50
        {3000, 3000, 2000, 2000, 1300, 1300, 3900, 3900},
        {1, 1, 1000, 1000, 1100, 1100, 2, 2}, // 1.1 pixels cover 2
        {10, 10, 50, 3000, 150, 3000, 2, 30},
        {4000, 50, 300, 1000, 300, 1000, 1200, 50}, // at 300 nothing shrinks
        {1, 1, 3000, 1000, 3000, 1100, 3, 2},       // only the short side is raised
    };
    for (const a_clamp_case& c : cases) {
        a_spec s;
        Null_Spec(s);
        int32_t sh = c.sh, sv = c.sv;
        Rect out;
        Calc_Basic_Scaling(s, false, MakeRect(0, 0, c.w, c.h), sh, sv, out);
        EXPECT_EQ(sh, c.want_sh) << c.w << "x" << c.h;
        EXPECT_EQ(sv, c.want_sv) << c.w << "x" << c.h;
        EXPECT_TRUE(Same_Rect(out, 0, 0, c.want_w, c.want_h)) << c.w << "x" << c.h;
    }
}

using Effect_Basic = Effects_Test;

TEST_F(Effect_Basic, mirror_and_quarter_turn_are_exact) {
    // catches: mirrored or turned pictures resampled (blurred) or turned the wrong way
    const a_masked_gworld_owner in =
        MW_Of(Make_World32(4, 3, [](int x, int y) { return Make_Pixel32(uint8_t(x + 10 * y), 0, 0); }));
    a_spec s;
    Null_Spec(s);
    s.flipx = 1;
    a_masked_gworld_owner out;
    Apply_Basic(FOR_SCREEN, s, true, *in, out);
    ASSERT_TRUE(Same_Rect(out->bounds, 0, 0, 4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Px32(out->fore, x, y).r, (3 - x) + 10 * y);
    EXPECT_EQ(out->mask, nullptr);

    s.flipx = 0;
    s.angle = 900; // counter-clockwise: the top-right pixel comes to the top left
    Apply_Basic(FOR_SCREEN, s, true, *in, out);
    ASSERT_TRUE(Same_Rect(out->bounds, 0, 0, 3, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Px32(out->fore, x, y).r, (3 - y) + 10 * x);
    ASSERT_NE(out->mask, nullptr); // an opaque picture turned for the screen gets a soft rim
    EXPECT_EQ(Rows8(out->mask), (std::vector<std::vector<int>>{
                                    {127, 127, 127}, {127, 255, 127}, {127, 255, 127}, {127, 127, 127}}));

    Apply_Basic(FOR_COLLAGE, s, true, *in, out);
    EXPECT_EQ(out->mask, nullptr); // collages work without masks
}

TEST_F(Effect_Basic, doubling_interpolates_between_pixel_centres) {
    // catches: a resampling that shifts the picture by half a pixel or blends the wrong pair
    const a_masked_gworld_owner in =
        MW_Of(Make_World32(2, 1, [](int x, int) { return Make_Pixel32(uint8_t(200 * x), 0, 0); }),
              Make_World8({{0, 200}}));
    a_spec s;
    Null_Spec(s);
    s.scalingh = 2000;
    s.scalingv = 3000;
    a_masked_gworld_owner out;
    Apply_Basic(FOR_SCREEN, s, true, *in, out);
    ASSERT_TRUE(Same_Rect(out->bounds, 0, 0, 4, 3));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(Rows8(out->mask)[size_t(y)], (std::vector<int>{0, 50, 150, 200})) << y;
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Px32(out->fore, x, y).r, (std::vector<int>{0, 50, 150, 200})[size_t(x)]);
    }
}

TEST_F(Effect_Basic, symbol_coverage_becomes_the_mask) {
    // catches: a symbol drawn from its coverage values instead of in its colour
    a_masked_gworld_owner out;
    Colorize_Symbol(Make_Pixel32(10, 20, 30), *MW_Of(Make_World8({{0, 128, 255}})), out);
    ASSERT_NE(out->fore, nullptr);
    ASSERT_NE(out->mask, nullptr);
    EXPECT_EQ(Rows8(out->mask), (std::vector<std::vector<int>>{{0, 128, 255}}));
    EXPECT_EQ(Px32(out->fore, 1, 0).raw, Make_Pixel32(10, 20, 30).raw);
}

using Effect_Knockout = Effects_Test;

TEST_F(Effect_Knockout, white_goes_and_its_neighbours_soften) {
    // catches: wrong tolerance, or edges softened on the wrong side or diagonally
    const a_win_pixel32 dark = Make_Pixel32(20, 20, 20), white = Make_Pixel32(255, 255, 255);
    a_gworld_ptr src =
        Make_World32(6, 3, [&](int x, int y) { return (y == 1 && (x == 2 || x == 3)) ? white : dark; });
    reinterpret_cast<a_win_pixel32*>(PixMap_Row(src->pix, 1))[3] = Make_Pixel32(252, 251, 255); // 25: inside
    a_gworld_ptr mask = Solid8(6, 3, 255);
    Apply_Knockout_W(KNOCKOUT_TOLERANCE, src.get(), mask.get());
    EXPECT_EQ(Rows8(mask),
              (std::vector<std::vector<int>>{
                  {255, 255, 80, 80, 255, 255}, {255, 80, 0, 0, 80, 255}, {255, 255, 80, 80, 255, 255}}));
    reinterpret_cast<a_win_pixel32*>(PixMap_Row(src->pix, 1))[3] = Make_Pixel32(250, 252, 255); // 34: outside
    PixMap8_Fill(mask->pix, 255);
    Apply_Knockout_W(KNOCKOUT_TOLERANCE, src.get(), mask.get());
    EXPECT_EQ(Rows8(mask)[1], (std::vector<int>{255, 80, 0, 80, 255, 255}));
    PixMap32_Fill(src->pix, white);
    PixMap8_Fill(mask->pix, 255);
    Apply_Knockout_W(KNOCKOUT_TOLERANCE, src.get(), mask.get());
    EXPECT_EQ(Rows8(mask), std::vector<std::vector<int>>(3, std::vector<int>(6, 0)));
}

using Effect_Colour = Effects_Test;

TEST_F(Effect_Colour, darkness_table) {
    // catches: a wrong darkness formula, or black keeping its fourth byte
    struct {
        int val, in, out;
    } cases[] = {{25, 200, 100}, {75, 200, 227}, {100, 0, 255}, {0, 200, 0}, {50, 77, 77}};
    for (const auto& c : cases) {
        a_gworld_ptr g =
            Make_World32(2, 1, [&](int, int) { return Make_Pixel32(uint8_t(c.in), uint8_t(c.in), 3, 99); });
        Effect_Darkness(g->pix, c.val);
        const a_win_pixel32 p = Px32(g, 1, 0);
        EXPECT_EQ(p.r, c.out) << c.val;
        EXPECT_EQ(p.g, c.out) << c.val;
        if (c.val == 0) {
            EXPECT_EQ(p.a, 0);
        }
    }
}

TEST_F(Effect_Colour, hue_moves_towards_the_target_along_the_short_arc) {
    // catches: hue shifted the long way round, greys coloured, or saturation ignored
    struct {
        a_win_pixel32 in;
        int hue, dist, sat;
        a_win_pixel32 want;
    } cases[] = {
        {Make_Pixel32(255, 0, 0), 120, 72, 50, Make_Pixel32(0, 255, 0)},   // all the way to green
        {Make_Pixel32(255, 0, 0), 120, 36, 50, Make_Pixel32(255, 255, 0)}, // halfway: yellow
        {Make_Pixel32(255, 0, 0), 300, 72, 50, Make_Pixel32(255, 0, 255)}, // 0 → 300 backwards
        {Make_Pixel32(128, 128, 128), 120, 72, 50, Make_Pixel32(128, 128, 128)},
        {Make_Pixel32(200, 100, 100), 0, 0, 0, Make_Pixel32(200, 200, 200)}, // saturation 0: grey
    };
    for (const auto& c : cases) {
        a_gworld_ptr g = Make_World32(3, 1, [&](int, int) { return c.in; });
        PixMap32_HSV(g->pix, c.hue, c.dist, 50, c.sat);
        for (int x = 0; x < 3; ++x) {
            const a_win_pixel32 p = Px32(g, x, 0);
            EXPECT_EQ(p.r, c.want.r) << c.hue << "/" << c.dist;
            EXPECT_EQ(p.g, c.want.g) << c.hue << "/" << c.dist;
            EXPECT_EQ(p.b, c.want.b) << c.hue << "/" << c.dist;
        }
    }
}

TEST_F(Effect_Colour, remembered_colours_give_the_same_result) {
    // catches: a colour answered from the memory of another colour (or of the wrong pixel)
    const a_win_pixel32 red = Make_Pixel32(255, 0, 0), grey = Make_Pixel32(90, 90, 90);
    a_gworld_ptr g = Make_World32(7, 2, [&](int x, int y) { return (x + y) % 2 ? grey : red; });
    PixMap32_HSV(g->pix, 120, 72, 50, 50);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 7; ++x) {
            const a_win_pixel32 want = (x + y) % 2 ? grey : Make_Pixel32(0, 255, 0);
            EXPECT_EQ(Px32(g, x, y).raw, want.raw) << x << "," << y;
        }
}

using Effect_Edges = Effects_Test;

TEST_F(Effect_Edges, solid_border_and_outline_bands) {
    // catches: bands in the wrong place or order, or a mask made for an opaque solid edge
    a_spec s;
    Null_Spec(s, Make_Pixel32(0, 0, 255), Make_Pixel32(0, 255, 0));
    s.edge_kind = PHOTOEDGE_SOLID;
    s.edge_border = 2;
    s.edge_outline = 1;
    a_masked_gworld_owner in = MW_Of(Make_World32(2, 2, [](int, int) { return Make_Pixel32(255, 0, 0); }));
    a_masked_gworld_owner out;
    Apply_Edge_Some(s, in, out);
    ASSERT_TRUE(Same_Rect(out->bounds, -3, -3, 5, 5));
    EXPECT_EQ(out->mask, nullptr);
    const int want_b[8] = {255, 255, 0, 0, 0, 0, 255, 255}; // blue border, green outline, red
    const int want_g[8] = {0, 0, 255, 0, 0, 255, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Px32(out->fore, -3 + i, 1).b, want_b[i]) << i;
        EXPECT_EQ(Px32(out->fore, -3 + i, 1).g, want_g[i]) << i;
    }
    EXPECT_EQ(Px32(out->fore, 0, 0).r, 255);

    // With a mask of its own the bands are opaque around the picture's own coverage.
    in = MW_Of(Make_World32(2, 2, [](int, int) { return Make_Pixel32(255, 0, 0); }),
               Make_World8({{10, 20}, {30, 40}}));
    Apply_Edge_Some(s, in, out);
    ASSERT_NE(out->mask, nullptr);
    EXPECT_EQ(Rows8(out->mask)[3], (std::vector<int>{255, 255, 255, 10, 20, 255, 255, 255}));

    s.edge_border = s.edge_outline = 0; // nothing to add: the picture as it was
    a_gworld_ptr pic = Make_World32(2, 2, [](int, int) { return Make_Pixel32(1, 2, 3); });
    a_gworld_rec* const pic_world = pic.get();
    in = MW_Of(std::move(pic));
    Apply_Edge_Some(s, in, out);
    EXPECT_EQ(out->fore, pic_world);
    EXPECT_EQ(in->fore, nullptr); // taken over, not copied
    EXPECT_TRUE(Same_Rect(out->bounds, 0, 0, 2, 2));
}

TEST_F(Effect_Edges, feather_profile_of_a_100_by_60_picture) {
    // catches: a wrong soft band width or corner profile (L 50, S 30, F 15)
    a_gworld_ptr mask = Solid8(100, 60, 255);
    Calc_Feather_Mask(0, 40, mask->pix);
    struct {
        int x, y, want;
    } probes[] = {
        {50, 0, 17},  {50, 13, 238}, {50, 14, 255}, {50, 30, 255}, {50, 59, 17}, {0, 30, 17},
        {99, 30, 17}, {13, 30, 238}, {0, 0, 0},     {99, 59, 0},   {99, 0, 0},   {0, 59, 0},
    };
    for (const auto& p : probes)
        EXPECT_EQ(Px8(mask, p.x, p.y), p.want) << p.x << "," << p.y;
    for (int y = 0; y < 14; ++y)
        EXPECT_LE(Px8(mask, 50, y), Px8(mask, 50, y + 1)) << y;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            ASSERT_EQ(Px8(mask, x, y), Px8(mask, 99 - x, y)) << x << "," << y;
            ASSERT_EQ(Px8(mask, x, y), Px8(mask, x, 59 - y)) << x << "," << y;
        }
}

TEST_F(Effect_Edges, scallop_cells_along_the_band) {
    // catches: a wrong cell shape, the odd depth not rounded up, or a zero depth cutting the band
    a_gworld_ptr mask = Solid8(30, 30, 255);
    Calc_Scallop_Mask(5, 60, mask->pix, mask->pix.bounds); // depth 3 → 4, cells 11 wide
    struct {
        int x, y, want;
    } probes[] = {
        {5, 0, 234},  {5, 1, 255},  {5, 3, 255},  {5, 4, 255}, // middle column opaque from row 0
        {11, 0, 0},   {11, 3, 0},   {11, 4, 255},              // a cell's first column is open
        {12, 0, 0},   {12, 2, 0},   {12, 3, 81},               // the cosine boundary
        {29, 5, 234}, {5, 29, 234}, {0, 5, 234},               // the same cell on the other edges
    };
    for (const auto& p : probes)
        EXPECT_EQ(Px8(mask, p.x, p.y), p.want) << p.x << "," << p.y;

    mask = Solid8(30, 30, 255);
    Calc_Scallop_Mask(5, 10, mask->pix, mask->pix.bounds); // depth 0
    EXPECT_EQ(Rows8(mask), std::vector<std::vector<int>>(30, std::vector<int>(30, 255)));
}

TEST_F(Effect_Edges, rough_border_bites_only_the_band) {
    // catches: a rough mask removing coverage inside the picture, or a rough edge that is smooth
    a_gworld_ptr mask = Solid8(60, 40, 255);
    Calc_Rough_Mask(6, 20, mask->pix, mask->pix.bounds);
    int bitten = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool in_band = x < 6 || y < 6 || x >= 54 || y >= 34;
            if (!in_band) {
                ASSERT_EQ(Px8(mask, x, y), 255) << x << "," << y;
            }
            bitten += Px8(mask, x, y) == 0;
        }
    EXPECT_GT(bitten, 40);
}

using Effect_Shadow = Effects_Test;

TEST_F(Effect_Shadow, opacity_scales_the_mask) {
    // catches: opacity applied to colour instead of coverage, or no mask made for it
    a_masked_gworld_owner mw;
    mw->bounds = MakeRect(0, 0, 2, 1);
    Apply_Opacity(50, mw);
    ASSERT_NE(mw->mask, nullptr);
    EXPECT_EQ(Rows8(mw->mask), (std::vector<std::vector<int>>{{127, 127}}));
}

TEST_F(Effect_Shadow, sharp_inline_shadow_of_an_opaque_picture) {
    // catches: shadow strips misplaced, or the picture covered by its own shadow
    a_masked_gworld_owner in = MW_Of(Make_World32(4, 4, [](int, int) { return Make_Pixel32(200, 0, 0); }));
    a_masked_gworld_owner body, shad;
    Apply_Shadow(2, 1, 50, 0, Make_Pixel32(0, 0, 0), in, body, shad);
    EXPECT_EQ(shad->fore, nullptr);
    ASSERT_TRUE(Same_Rect(body->bounds, 0, 0, 6, 5));
    EXPECT_EQ(Rows8(body->mask), (std::vector<std::vector<int>>{{255, 255, 255, 255, 0, 0},
                                                                {255, 255, 255, 255, 127, 127},
                                                                {255, 255, 255, 255, 127, 127},
                                                                {255, 255, 255, 255, 127, 127},
                                                                {0, 0, 127, 127, 127, 127}}));
    EXPECT_EQ(Px32(body->fore, 3, 3).r, 200);
    EXPECT_EQ(Px32(body->fore, 5, 2).r, 0);
}

TEST_F(Effect_Shadow, masked_object_gets_a_separate_shadow) {
    // catches: a shadow that ignores the object's own coverage or lands in the body
    a_masked_gworld_owner in = MW_Of(Make_World32(2, 2, [](int, int) { return Make_Pixel32(9, 9, 9); }),
                                     Make_World8({{255, 0}, {0, 200}}));
    a_masked_gworld_owner body, shad;
    Apply_Shadow(3, -1, 50, 0, Make_Pixel32(0, 0, 0), in, body, shad);
    ASSERT_TRUE(Same_Rect(shad->bounds, 3, -1, 5, 1));
    EXPECT_EQ(Rows8(shad->mask), (std::vector<std::vector<int>>{{127, 0}, {0, 100}}));
    EXPECT_EQ(Px32(shad->fore, 4, 0).raw, Make_Pixel32(0, 0, 0).raw);
    EXPECT_EQ(Rows8(body->mask), (std::vector<std::vector<int>>{{255, 0}, {0, 200}}));
}

using Effect_Blur = Effects_Test;

TEST_F(Effect_Blur, one_pass_of_the_kernel) {
    // catches: a wrong kernel or rounding, or the last column and row blurred
    a_gworld_ptr m = Solid8(5, 5, 0);
    PixMap_Row(m->pix, 2)[2] = 255;
    PixMap_Row(m->pix, 2)[4] = 255;
    Blur_PixMap8(m->pix, m->pix.bounds, 1);
    EXPECT_EQ(
        Rows8(m),
        (std::vector<std::vector<int>>{
            {0, 0, 0, 0, 0}, {0, 16, 32, 32, 0}, {0, 32, 64, 64, 255}, {0, 16, 32, 32, 0}, {0, 0, 0, 0, 0}}));
}

TEST_F(Effect_Blur, maps_wider_than_8000_pixels) {
    // catches: a fixed column buffer ending the program (or overrunning) on wide shadows
    a_gworld_ptr m;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 9000, 3), 8, gray_ctable, m), noErr);
    std::fill(PixMap_Row(m->pix, 1), PixMap_Row(m->pix, 1) + 9000, uint8_t(255));
    Blur_PixMap8(m->pix, m->pix.bounds, 2);
    EXPECT_EQ(fails.internal_errors, 0);
    // Pass 1: rows 64, 128, 0 (kept); pass 2: (0 + 2·4·64 + 4·128 + 8) div 16 = 64.
    EXPECT_EQ(Px8(m, 8500, 0), 64);
    EXPECT_EQ(Px8(m, 8500, 1), (4 * 64 + 2 * 4 * 128 + 8) / 16);
    EXPECT_EQ(Px8(m, 8999, 1), 255); // last column kept
}

using Effect_Rotation = Effects_Test;

TEST_F(Effect_Rotation, last_rotation_turns_about_the_centre) {
    // catches: a finished object turned the wrong way, shifted, or its mask left upright
    a_masked_gworld_owner in =
        MW_Of(Make_World32(4, 2, [](int x, int y) { return Make_Pixel32(uint8_t(x + 10 * y), 0, 0); }),
              Make_World8({{1, 2, 3, 4}, {5, 6, 7, 8}}));
    OffsetRect(in->bounds, -3, -1); // an edged object: bounds need not start at 0
    OffsetRect(in->fore->pix.bounds, -3, -1);
    OffsetRect(in->mask->pix.bounds, -3, -1);
    a_masked_gworld_owner out;
    Apply_Rotation(FOR_SCREEN, -900, in, out); // clockwise: the bottom-left pixel comes to the top left
    ASSERT_TRUE(Same_Rect(out->bounds, 0, 0, 2, 4));
    EXPECT_EQ(Rows8(out->mask), (std::vector<std::vector<int>>{{5, 1}, {6, 2}, {7, 3}, {8, 4}}));
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(Px32(out->fore, 0, y).r, y + 10);
        EXPECT_EQ(Px32(out->fore, 1, y).r, y);
    }

    in = MW_Of(Make_World32(3, 3, [](int, int) { return Make_Pixel32(9, 9, 9); }));
    Apply_Rotation(FOR_PRINTING, 1800, in, out); // an opaque picture gets its soft rim here too
    ASSERT_NE(out->mask, nullptr);
    EXPECT_EQ(Rows8(out->mask),
              (std::vector<std::vector<int>>{{127, 127, 127}, {127, 255, 127}, {127, 127, 127}}));
}
