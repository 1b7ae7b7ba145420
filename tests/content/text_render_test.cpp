// The distance field, the glow table, the shadow and whole renderings.
#include "content/text_distance.h"
#include "content/text_draw.h"
#include "content/text_glow.h"
#include "content/text_marks.h"
#include "content/text_render.h"
#include "content/text_shadow.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "text_fixture.h"

#include <algorithm>

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::platform;

namespace {

uint8_t Mask_At(const a_masked_gworld& mw, int32_t x, int32_t y) {
    if (!mw.mask || !PtInRect(MakePoint(x, y), mw.mask->pix.bounds)) return 0;
    return PixMap_Row(mw.mask->pix, y)[x - mw.mask->pix.bounds.left];
}

} // namespace

TEST(Text_Distance, twelfths_per_step_from_partial_coverage) {
    // catches: diagonal steps counted as straight ones, partial coverage ignored, a pass that
    // overwrites a smaller distance found before
    std::vector<uint8_t> cov(49, 0);
    cov[3 * 7 + 3] = 255;
    a_distance_field f;
    f.width = f.height = f.stride = 7;
    f.coverage = cov.data();
    Calc_Glow_Distance(f);
    // (x, y): straight steps 12, diagonal 17, a knight's move 12 + 17; far corners along the
    // diagonal through the letter.
    const struct {
        int x, y;
        uint16_t d;
    } expect[] = {{3, 3, 0},  {4, 3, 12}, {5, 3, 24}, {6, 3, 36}, {3, 0, 36}, {4, 4, 17},
                  {5, 5, 34}, {0, 0, 51}, {5, 4, 29}, {6, 5, 46}, {2, 1, 29}};
    for (const auto& e : expect)
        EXPECT_EQ(f.dist[size_t(e.y * 7 + e.x)], e.d) << e.x << "," << e.y;
    cov[3 * 7 + 3] = 128;
    Calc_Glow_Distance(f);
    EXPECT_EQ(f.dist[3 * 7 + 3], 5);  // (255 − 128) × 12 ÷ 255
    EXPECT_EQ(f.dist[3 * 7 + 4], 12); // a step from the letter's edge
}

TEST(Text_Distance, lines_longer_than_eight_thousand_pixels) {
    // catches: a fixed scan buffer that ends the program (or overruns) on a long print line
    std::vector<uint8_t> cov(9000, 0);
    cov[8999] = 255;
    a_distance_field f;
    f.width = f.stride = 9000;
    f.height = 1;
    f.coverage = cov.data();
    Calc_Glow_Distance(f);
    EXPECT_EQ(f.dist[8999], 0);
    EXPECT_EQ(f.dist[8998], 12);
    EXPECT_EQ(f.dist[8990], 108);
    EXPECT_EQ(f.dist[0], DISTANCE_FAR);
}

TEST(Text_Distance, scanning_near_the_letters_only_changes_nothing_that_shows) {
    // catches: a pixel within the effects' reach getting another distance (or none) when only
    // the pixels near the letters are scanned
    const int32_t w = 300, h = 200;
    std::vector<uint8_t> cov(size_t(w * h), 0);
    uint32_t seed = 12345;
    for (int blob = 0; blob < 40; ++blob) {
        seed = seed * 1103515245u + 12345u;
        const int32_t cx = int32_t(seed >> 8) % w, cy = int32_t(seed >> 20) % h, r = 1 + int32_t(seed % 7);
        for (int32_t y = std::max(0, cy - r); y < std::min(h, cy + r); ++y)
            for (int32_t x = std::max(0, cx - r); x < std::min(w, cx + r); ++x)
                cov[size_t(y * w + x)] = uint8_t(40 + (x * 7 + y * 13) % 216);
    }
    a_distance_field whole, near;
    whole.width = near.width = whole.stride = near.stride = w;
    whole.height = near.height = h;
    whole.coverage = near.coverage = cov.data();
    near.limit = 126;
    Calc_Glow_Distance(whole);
    Calc_Glow_Distance(near);
    int32_t shown = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t d = whole.dist[size_t(y * w + x)];
            if (d >= near.limit) continue;
            ++shown;
            bool scanned = false;
            for (const a_span& s : near.spans[size_t(y)])
                scanned = scanned || (x >= s.a && x < s.b);
            ASSERT_TRUE(scanned) << x << "," << y;
            ASSERT_EQ(near.dist[size_t(y * w + x)], d) << x << "," << y;
        }
    EXPECT_GT(shown, 5000);
}

TEST(Text_Glow, zones_of_body_outline_and_glow) {
    // catches: zones of the wrong length, a glow that does not fade to nothing at its end, an
    // outline without its soft edge, a table cut at a fixed length for large print effects
    const a_win_pixel32 base = Make_Pixel32(10, 10, 10, 255), outl = Make_Pixel32(250, 250, 250, 255),
                        glow = Make_Pixel32(250, 200, 0, 255);
    struct {
        bool outlf;
        int32_t o;
        bool glowf;
        int32_t g;
        size_t entries;
    } rows[] = {
        {true, 5, true, 8, 84},       // outline 12..35, blend 36..41, glow to 83
        {true, 1, false, 0, 24},      // only the one-pixel soft edge after the body
        {false, 0, true, 1, 18},      // glow alone with extent 1
        {true, 120, true, 120, 1446}, // outline and glow 30 at print scale 4
    };
    for (const auto& r : rows) {
        const std::vector<a_win_pixel32> t =
            Make_Glow_Table(a_glow_params{base, 100, r.outlf, r.o, outl, r.glowf, r.g, 90, glow});
        ASSERT_EQ(t.size(), r.entries) << r.o << " " << r.g;
        EXPECT_EQ(t[0].raw, (a_win_pixel32{{10, 10, 10, 255}}).raw);
    }
    const std::vector<a_win_pixel32> t =
        Make_Glow_Table(a_glow_params{base, 100, true, 5, outl, true, 8, 90, glow});
    EXPECT_EQ(t[11].r, 10);
    EXPECT_EQ(t[12].r, 250);
    EXPECT_EQ(t[35].r, 250);
    EXPECT_EQ(t[35].a, 255);
    EXPECT_EQ(t[36].b, 250); // the blend starts at the outline colour...
    EXPECT_EQ(t[41].b, 42);  // ...and moves to the glow's
    EXPECT_EQ(t[41].a, 255);
    EXPECT_EQ(t[42].a, 201); // glow 229 fading over 36..84
    EXPECT_EQ(t[83].a, 5);
    const std::vector<a_win_pixel32> edge =
        Make_Glow_Table(a_glow_params{base, 50, true, 1, outl, false, 0, 90, glow});
    EXPECT_EQ(edge[12].a, 127);
    EXPECT_EQ(edge[23].a, 11);
}

TEST(Text_Shadow, offset_opacity_and_bounds) {
    // catches: a shadow not moved by its offset, coverage above 255 wrapping to holes when a
    // glow is more opaque than the letters, bounds that miss the moved box
    a_masked_gworld_owner base;
    ASSERT_EQ(New_MW(MakeRect(10, 10, 20, 20), base), noErr);
    PixMap8_Fill(base->mask->pix, 0);
    PixMap_Row(base->mask->pix, 12)[2] = 255; // a glow pixel at full coverage
    PixMap_Row(base->mask->pix, 13)[3] = 15;  // a letter pixel at the letters' coverage
    PixMap_Row(base->mask->pix, 14)[4] = 10;
    const a_shadow_params p{15, 255, 4, 4, 0, Make_Pixel32(60, 60, 60, 255)};
    a_masked_gworld_owner shad;
    ASSERT_EQ(Calc_Text_Shadow(p, base.get(), MakeRect(10, 10, 20, 20), shad), noErr);
    EXPECT_TRUE(EqualRect(shad->bounds, MakeRect(10, 10, 24, 24)));
    EXPECT_EQ(Mask_At(shad.get(), 16, 16), 255);
    EXPECT_EQ(Mask_At(shad.get(), 17, 17), 255);
    EXPECT_EQ(Mask_At(shad.get(), 18, 18), 170);
    EXPECT_EQ(Mask_At(shad.get(), 12, 12), 0);
    EXPECT_EQ(reinterpret_cast<a_win_pixel32*>(PixMap_Row(shad->fore->pix, 16))[6].r, 60);
}

TEST_F(Text_Test, flat_text_takes_its_opacity) {
    // catches: a half-opaque text masked at full coverage, a colour world that is not the flat
    // base colour, an empty text drawing something
    a_om_ptr om = Make(u"HHH", LAYOUT_HORZ, 40);
    om->opacity = 50;
    om->base_color = Make_Pixel32(200, 20, 30, 255);
    OM_Recalc(1, *om);
    a_rendered_text out;
    ASSERT_EQ(OM_Render(a_text_mapping{1.0f, 1.0f}, *om, Rect{}, out), noErr);
    ASSERT_FALSE(EmptyRect(out.text->bounds));
    EXPECT_EQ(out.shad->fore, nullptr);
    uint8_t most = 0;
    for (int32_t y = out.text->bounds.top; y < out.text->bounds.bottom; ++y)
        for (int32_t x = out.text->bounds.left; x < out.text->bounds.right; ++x)
            most = std::max(most, Mask_At(out.text.get(), x, y));
    EXPECT_EQ(most, 127);
    const auto* c = reinterpret_cast<a_win_pixel32*>(PixMap_Row(out.text->fore->pix, out.text->bounds.top));
    EXPECT_EQ(c[0].r, 200);
    EXPECT_EQ(c[0].b, 30);
    // The letters stand on the baseline at the anchor.
    EXPECT_GE(out.text->bounds.left, 100);
    EXPECT_LE(out.text->bounds.bottom, 101);
    a_om_ptr empty = Laid_Out(u"");
    ASSERT_EQ(OM_Render(a_text_mapping{1.0f, 1.0f}, *empty, Rect{}, out), noErr);
    EXPECT_TRUE(EmptyRect(out.text->bounds));
}

TEST_F(Text_Test, print_scale_scales_effects_and_positions) {
    // catches: effects or letter sizes not scaled with the print scale (or scaled twice), a
    // shadow offset of cells used as pixels
    a_om_ptr om = Make(u"H", LAYOUT_HORZ, 40);
    om->glowf = true;
    om->glow_radius = 8;
    om->shadf = true;
    om->shad_dx = 4;
    om->shad_dy = 0;
    om->shad_radius = 0;
    OM_Recalc(1, *om);
    a_rendered_text one, two;
    ASSERT_EQ(OM_Render(a_text_mapping{1.0f, 1.0f}, *om, Rect{}, one), noErr);
    ASSERT_EQ(OM_Render(a_text_mapping{2.0f, 2.0f}, *om, Rect{}, two), noErr);
    const int32_t w1 = Rect_Width(one.text->bounds), w2 = Rect_Width(two.text->bounds);
    EXPECT_NEAR(w2, 2 * w1, 3);
    EXPECT_NEAR(two.text->bounds.left, 2 * one.text->bounds.left, 2);
    EXPECT_EQ(Rect_Width(one.shad->bounds) - w1, 4);
    EXPECT_EQ(Rect_Width(two.shad->bounds) - w2, 8);
    EXPECT_EQ(Shadow_Params(255, a_text_mapping{2.0f, 2.0f}, *om).dx, 8);
}

TEST_F(Text_Test, underlined_characters_get_a_bar_below_the_baseline) {
    // catches: underline flags set by the style controls drawing nothing
    a_om_ptr om = Laid_Out(u"ii", LAYOUT_HORZ, 40);
    a_rendered_text plain, under;
    ASSERT_EQ(OM_Render(a_text_mapping{1.0f, 1.0f}, *om, Rect{}, plain), noErr);
    om->xyl[1].cc_undf = om->xyl[2].cc_undf = true;
    ASSERT_EQ(OM_Render(a_text_mapping{1.0f, 1.0f}, *om, Rect{}, under), noErr);
    EXPECT_LE(plain.text->bounds.bottom, 101);
    EXPECT_GT(under.text->bounds.bottom, 104);
    EXPECT_GE(Rect_Width(under.text->bounds), 22);
    EXPECT_EQ(Mask_At(under.text.get(), 110, 106), 255);
}

TEST_F(Text_Test, composite_keeps_its_rendering_until_the_text_or_scale_changes) {
    // catches: a text rendered afresh on every composite, or a stale rendering drawn after its
    // content or the composite's scale changed
    a_om_ptr om = Laid_Out(u"Hi", LAYOUT_HORZ, 40);
    a_gworld_ptr world;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 400, 400), 32, nullptr, world, 0xFF), noErr);
    a_gworld_rec* dest = world.get();
    Text_Merge(*om, SCREEN_PORT, 1.0f, 1.0f, MakeRect(0, 0, 400, 400), dest);
    ASSERT_TRUE(om->cache.progress & READY_BITS);
    const a_gworld_rec* kept = om->cache.rendered.text->fore;
    Text_Merge(*om, SCREEN_PORT, 1.0f, 1.0f, MakeRect(0, 0, 400, 400), dest);
    EXPECT_EQ(om->cache.rendered.text->fore, kept);
    Text_Merge(*om, SCREEN_PORT, 0.5f, 0.5f, MakeRect(0, 0, 400, 400), dest);
    EXPECT_TRUE(om->cache.mapping == (a_text_mapping{0.5f, 0.5f}));
    EXPECT_LT(Rect_Width(om->cache.rendered.text->bounds), 40);
    int32_t dark = 0;
    for (int32_t y = 0; y < 400; ++y)
        for (int32_t x = 0; x < 400; ++x)
            dark += reinterpret_cast<a_win_pixel32*>(PixMap_Row(dest->pix, y))[x].r < 128;
    EXPECT_GT(dark, 50);
}

TEST_F(Text_Test, a_render_without_memory_fails_that_text_only) {
    // catches: a world that cannot be had ending the program (work lost) instead of leaving the
    // text undrawn and saying so
    std::vector<OSErr> failures;
    g_text.hooks.render_failed = [&failures](OSErr e) { failures.push_back(e); };
    a_om_ptr om = Laid_Out(u"Hello", LAYOUT_HORZ, 40);
    om->glowf = true;
    PixMap_Set_Alloc_Limit(1000);
    a_rendered_text out;
    EXPECT_EQ(OM_Render(a_text_mapping{1.0f, 1.0f}, *om, Rect{}, out), memFullErr);
    EXPECT_EQ(out.text->fore, nullptr);
    a_gworld_ptr dest;
    PixMap_Set_Alloc_Limit(0);
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 300, 300), 32, nullptr, dest, 0xFF), noErr);
    PixMap_Set_Alloc_Limit(1000);
    Text_Merge(*om, PRINTER_PORT, 1.0f, 1.0f, MakeRect(0, 0, 300, 300), dest.get());
    PixMap_Set_Alloc_Limit(0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], memFullErr);
    EXPECT_EQ(fails.internal_errors, 0);
    EXPECT_EQ(fails.out_of_memory, 0);
}

TEST_F(Text_Test, a_print_band_holds_its_part_of_the_text) {
    // catches: a text printed in bands drawn again at every band's corner instead of its place
    a_om_ptr om = Laid_Out(u"Hello", LAYOUT_HORZ, 40);
    om->shadf = true;
    const Rect picture = MakeRect(0, 0, 300, 300);
    a_gworld_ptr whole;
    ASSERT_EQ(New_GWorld(picture, 32, nullptr, whole, 0xFF), noErr);
    Text_Merge(*om, PRINTER_PORT, 1.0f, 1.0f, picture, whole.get());
    // Bands of 70 × 50 pixels across the text, each its own world over its part of the picture.
    int32_t inked = 0;
    for (int32_t top = 0; top < 300; top += 50)
        for (int32_t left = 0; left < 300; left += 70) {
            const Rect part = MakeRect(left, top, std::min(300, left + 70), top + 50);
            a_gworld_ptr band;
            ASSERT_EQ(New_GWorld(part, 32, nullptr, band, 0xFF), noErr);
            Text_Merge(*om, PRINTER_PORT, 1.0f, 1.0f, picture, band.get());
            for (int32_t y = part.top; y < part.bottom; ++y)
                for (int32_t x = part.left; x < part.right; ++x) {
                    const a_win_pixel32 a = reinterpret_cast<a_win_pixel32*>(PixMap_Row(whole->pix, y))[x];
                    const a_win_pixel32 b =
                        reinterpret_cast<a_win_pixel32*>(PixMap_Row(band->pix, y))[x - part.left];
                    ASSERT_EQ(a.raw, b.raw) << x << "," << y;
                    inked += a.r < 128;
                }
        }
    EXPECT_GT(inked, 50);
}

TEST_F(Text_Test, the_edited_selection_is_highlighted_under_the_text) {
    // catches: the selection of the text being edited not shown, or shown on a plain composite
    a_om_ptr om = Laid_Out(u"ab", LAYOUT_HORZ, 40);
    a_gworld_ptr dest;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 300, 300), 32, nullptr, dest, 0xFF), noErr);
    auto pixel = [&dest](int32_t x, int32_t y) {
        return reinterpret_cast<a_win_pixel32*>(PixMap_Row(dest->pix, y))[x];
    };
    g_text.selection = a_text_selection{true, 1, 3};
    Text_Merge(*om, SCREEN_PORT, 1.0f, 1.0f, MakeRect(0, 0, 300, 300), dest.get());
    EXPECT_EQ(pixel(102, 70).g, 255); // above the letters' ink, inside the highlight's box
    Text_Merge(*om, EDIT_PORT, 1.0f, 1.0f, MakeRect(0, 0, 300, 300), dest.get());
    EXPECT_EQ(pixel(102, 70).r, 255);
    EXPECT_EQ(pixel(102, 70).g, 80);
    EXPECT_EQ(pixel(160, 70).g, 255); // past the second character
}

TEST_F(Text_Test, frames_and_overflow_marks_in_the_view) {
    // catches: marks drawn for hidden texts or at the wrong place, a frame in the wrong colour
    a_om_ptr om = Make(std::u16string(400, u'm'), LAYOUT_SPIRAL_CW);
    om->radius = 30;
    const int32_t omx = Obj_Append(m, TEXT_BLOCK, nullptr, std::move(om));
    OM_Recalc(omx, *m.list[omx].om);
    ASSERT_GE(m.list[omx].om->noverflows, 1u);
    const Point mark = m.list[omx].om->overflows[1].pos;
    a_gworld_ptr view;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 1000, 1000), 32, nullptr, view, 0xFF), noErr);
    auto pixel = [&view](int32_t x, int32_t y) {
        return reinterpret_cast<a_win_pixel32*>(PixMap_Row(view->pix, y))[x];
    };
    const a_cell_to_view same = [](Point p) { return p; };
    const a_port_guard port(view.get());
    m.list[omx].flags &= ~VISIBLE_FLAG;
    Draw_Overflow_Marks(m, same);
    EXPECT_EQ(pixel(mark.h + 4, mark.v - 4).b, 255);
    m.list[omx].flags |= VISIBLE_FLAG;
    Draw_Overflow_Marks(m, same);
    EXPECT_EQ(pixel(mark.h + 4, mark.v - 4).r, 229); // the disc
    EXPECT_EQ(pixel(mark.h, mark.v).r, 0);           // the plus sign
    OM_Draw_Frame(*m.list[omx].om, true, false, true, same);
    const Point corner = m.list[omx].om->cache.frame.points[1];
    EXPECT_EQ(pixel(corner.h, corner.v).r, 240);
}
