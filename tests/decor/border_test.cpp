#include <functional>

#include "art/art_subset.h"
#include "decor/border.h"
#include "decor/border_layout.h"
#include "canvas_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::decor;

namespace {

const a_win_pixel32 MARK = Make_Pixel32(0, 255, 0);
const a_win_pixel32 WHITE = Make_Pixel32(255, 255, 255);
const a_win_pixel32 MAGENTA = Make_Pixel32(255, 0, 255);
const a_win_pixel32 BLACK = Make_Pixel32(0, 0, 0);

a_win_pixel32 Corner_Px(int x, int y) {
    if (x == 2 && y == 2) return WHITE; // the inner corner is left open
    return Make_Pixel32(uint8_t(50 * x + 1), uint8_t(50 * y + 1), 200);
}
a_win_pixel32 Side_Px(int x, int y) {
    return Make_Pixel32(uint8_t(100 + x), uint8_t(100 + 10 * y), 100);
}
const a_win_pixel32 FILLER = Make_Pixel32(30, 30, 30);

// A border picture as the art generator lays it out: a 3 × 3 corner, a 2-wide side and a
// 1-wide filler side by side between marker columns, a marker row below, the class row last.
// cls 0 leaves the class row white.
std::function<a_win_pixel32(int, int)> Fixture(int cls) {
    return [cls](int x, int y) {
        if (y == 5) {
            if (cls == 0) return WHITE;
            if (x == 1) return MAGENTA;
            return x == 1 + cls ? BLACK : WHITE;
        }
        if (y == 0 || y == 4 || x == 0 || x == 4 || x == 7 || x == 9) return MARK;
        if (x < 4) return Corner_Px(x - 1, y - 1);
        if (x < 7) return Side_Px(x - 5, y - 1);
        return FILLER;
    };
}

a_pixmap_owner Map_Of(int w, int h, const std::function<a_win_pixel32(int, int)>& f) {
    a_pixmap_owner pix;
    EXPECT_EQ(New_PixMap(pix, MakeRect(0, 0, w, h), 32, nullptr), noErr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<a_win_pixel32*>(PixMap_Row(*pix, y))[x] = f(x, y);
    return pix;
}

a_win_pixel32 Px(const PixMap& p, int x, int y) {
    return reinterpret_cast<const a_win_pixel32*>(PixMap_Row(p, p.bounds.top + y))[x];
}
a_win_pixel32 Px(const a_pixmap_owner& p, int x, int y) {
    return Px(*p, x, y);
}

bool Same(const Rect& r, int left, int top, int right, int bottom) {
    return EqualRect(r, MakeRect(left, top, right, bottom));
}

class Border_Pieces : public Canvas_Test {};
class Border_Walk : public Canvas_Test {};

} // namespace

TEST(Border_Spec, pieces_and_class_from_the_marker_lines) {
    // catches: a piece edge off by one, the side or filler found from the wrong start, or the
    // class read from the wrong pixels of the bottom row
    struct Case {
        int cls;
        uint16_t want;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 2}};
    for (const Case& c : cases) {
        const a_pixmap_owner pix = Map_Of(10, 6, Fixture(c.cls));
        a_bord_spec spec{};
        EXPECT_TRUE(Load_Spec_32(*pix, spec));
        EXPECT_EQ(spec.bclass, c.want) << c.cls;
        EXPECT_TRUE(Same(spec.corn_piece, 1, 1, 4, 4));
        EXPECT_TRUE(Same(spec.side_piece, 5, 1, 7, 4));
        EXPECT_TRUE(Same(spec.sliv_piece, 8, 1, 9, 4));
    }
}

TEST(Border_Spec, stacked_pieces_and_a_missing_side) {
    // catches: pieces below the corner not found, or a border without a side piece left with
    // an empty side instead of a copy of the corner
    // Row 0 is all marker but no column ends the corner: the walk leaves the picture.
    const a_pixmap_owner pix =
        Map_Of(3, 4, [](int x, int y) { return y == 0 || x == 0 ? MARK : Make_Pixel32(9, 9, 9); });
    a_bord_spec spec{};
    EXPECT_FALSE(Load_Spec_32(*pix, spec));

    // 4 wide: marker column 3 ends the corner; nothing to its right, so pieces lie below.
    const a_pixmap_owner pix2 = Map_Of(4, 7, [](int x, int y) {
        if (y == 0 || x == 0 || y == 3 || y == 5 || x == 3) return MARK;
        return Make_Pixel32(9, 9, 9);
    });
    EXPECT_TRUE(Load_Spec_32(*pix2, spec));
    EXPECT_TRUE(Same(spec.corn_piece, 1, 1, 3, 3));
    EXPECT_TRUE(Same(spec.side_piece, 1, 4, 3, 5));

    // Only a corner: the side becomes the corner.
    const a_pixmap_owner pix3 = Map_Of(4, 4, [](int x, int y) {
        if (y == 0 || x == 0 || y == 3 || x == 3) return MARK;
        return Make_Pixel32(9, 9, 9);
    });
    EXPECT_TRUE(Load_Spec_32(*pix3, spec));
    EXPECT_TRUE(Same(spec.side_piece, 1, 1, 3, 3));
    EXPECT_TRUE(EmptyRect(spec.sliv_piece));
}

TEST_F(Border_Pieces, zero_width_pieces_are_refused_not_laid_out) {
    // catches: a border whose walk finds no edge yielding empty pieces, so the layout adds
    // zero-width sides forever
    auto broken = [](int x, int y) {
        if (y == 1 && x == 1) return MARK; // the corner "ends" at once: zero wide
        return Fixture(1)(x, y);
    };
    Open_Items({{a_keyset{7, 0, 0, 5}, Pixt32(10, 6, broken)}});
    const a_pixmap_owner pix = Map_Of(10, 6, broken);
    a_bord_spec spec{};
    EXPECT_FALSE(Load_Spec_32(*pix, spec));
    EXPECT_FALSE(Load_Comp(5));
    EXPECT_EQ(g_bord.id, 0);
    EXPECT_EQ(fails.missing_keys, 1);
    a_gworld_ptr w;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 40, 40), 32, nullptr, w), noErr);
    {
        const a_port_guard port(w);
        Border_Draw(MakeRect(0, 0, 40, 40), 5, true, nullptr); // returns, draws nothing
    }
    EXPECT_EQ(Border_Fit(100, 20, 20, 0, 0).nside, 0);
}

TEST(Border_Layout, pieces_that_fit_each_direction) {
    // catches: sides or fillers counted past the frame, fillers tried before the sides, or
    // the fillers spread unevenly over the gaps
    struct Case {
        int frame, nside, nsliv, used;
    } cases[] = {
        {100, 4, 0, 100}, // corners 20 + 20, four sides of 15 fill it exactly
        {103, 4, 0, 100}, // 3 left over: less than a filler
        {104, 4, 1, 104}, // one filler
        {39, 0, 0, 40},   // smaller than the corners: the corners still count
    };
    for (const Case& c : cases) {
        const a_border_fit fit = Border_Fit(c.frame, 20, 20, 15, 4);
        EXPECT_EQ(fit.ncorn, 2);
        EXPECT_EQ(fit.nside, c.nside) << c.frame;
        EXPECT_EQ(fit.nsliv, c.nsliv) << c.frame;
        EXPECT_EQ(fit.used, c.used) << c.frame;
    }
    EXPECT_EQ(Calc_NSliv(0, 4, 1), 1);
    const int seven_over_three[] = {2, 2, 2, 1};
    for (int ix = 0; ix < 4; ++ix)
        EXPECT_EQ(Calc_NSliv(ix, 3, 7), seven_over_three[ix]) << ix;
}

TEST_F(Border_Pieces, orientations_follow_the_class) {
    // catches: corners of class 1 turned instead of mirrored, class 2 corners mirrored, or
    // sides not turned clockwise
    Open_Items({{a_keyset{7, 0, 0, 1}, Pixt32(10, 6, Fixture(1))},
                {a_keyset{7, 0, 0, 2}, Pixt32(10, 6, Fixture(2))},
                {a_keyset{7, 0, 0, 3}, Pixt32(10, 6, Fixture(3))}});
    ASSERT_TRUE(Load_Comp(1));
    const a_pixmap_owner* c = g_bord.corn_pix;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(Px(c[0], x, y).raw, Corner_Px(x, y).raw);
            EXPECT_EQ(Px(c[1], x, y).raw, Corner_Px(2 - x, y).raw);     // mirrored left/right
            EXPECT_EQ(Px(c[2], x, y).raw, Corner_Px(2 - x, 2 - y).raw); // turned 180
            EXPECT_EQ(Px(c[3], x, y).raw, Corner_Px(x, 2 - y).raw);     // mirrored top/bottom
        }
    // The side turned clockwise: 3 wide, 2 high; its top row is the old column 0 upward.
    const PixMap& s2 = *g_bord.side_pix[1];
    ASSERT_EQ(PixMap_Width(s2), 3);
    ASSERT_EQ(PixMap_Height(s2), 2);
    EXPECT_EQ(Px(s2, 0, 0).raw, Side_Px(0, 2).raw);
    EXPECT_EQ(Px(s2, 2, 1).raw, Side_Px(1, 0).raw);
    EXPECT_FALSE(Bit1(*g_bord.corn_pixm[0], 2, 2)); // white is not in the mask
    EXPECT_TRUE(Bit1(*g_bord.corn_pixm[0], 1, 2));

    ASSERT_TRUE(Load_Comp(2));
    EXPECT_EQ(Px(g_bord.corn_pix[1], 0, 0).raw, Corner_Px(0, 2).raw); // turned clockwise
    EXPECT_EQ(Px(g_bord.corn_pix[3], 0, 0).raw, Corner_Px(2, 0).raw); // turned 270 clockwise
    ASSERT_TRUE(Load_Comp(3));
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(Px(g_bord.corn_pix[k], 2, 0).raw, Corner_Px(2, 0).raw);
    Border_Unload();
    EXPECT_EQ(g_bord.id, 0);
}

TEST_F(Border_Walk, border_walk_places_every_piece_against_the_previous) {
    // catches: a gap or overlap between pieces, pieces of the right and bottom edges not
    // aligned to their edge, or the coverage mask not matching the drawn pixels
    Open_Items({{a_keyset{7, 0, 0, 1}, Pixt32(10, 6, Fixture(1))}});
    a_border_fit across{}, down{};
    ASSERT_TRUE(Border_CalcSize2(1, MakePoint(11, 9), across, down));
    EXPECT_EQ(across.nside, 2);
    EXPECT_EQ(across.nsliv, 1);
    EXPECT_EQ(across.used, 11);
    EXPECT_EQ(down.nside, 1);
    EXPECT_EQ(down.nsliv, 1);
    EXPECT_EQ(down.used, 9);

    a_gworld_ptr w, cov;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 11, 9), 32, nullptr, w), noErr);
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 11, 9), 8, gray_ctable, cov), noErr);
    PixMap32_Fill(w->pix, Make_Pixel32(1, 2, 3));
    {
        const a_port_guard port(w);
        Border_Draw(MakeRect(0, 0, 11, 9), 1, false, cov.get());
    }
    // Coverage: the ring of pieces, except the four open inner corners.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            const bool ring = x < 3 || x >= 8 || y < 3 || y >= 6;
            const bool open = (x == 2 || x == 8) && (y == 2 || y == 6);
            EXPECT_EQ(PixMap_Row(cov->pix, y)[x], ring && !open ? 255 : 0) << x << "," << y;
        }
    // The top edge at row 1: corner, filler (gap 0), side, side, mirrored corner.
    const uint32_t row1[11] = {Corner_Px(0, 1).raw, Corner_Px(1, 1).raw, Corner_Px(2, 1).raw,
                               FILLER.raw,          Side_Px(0, 1).raw,   Side_Px(1, 1).raw,
                               Side_Px(0, 1).raw,   Side_Px(1, 1).raw,   Corner_Px(2, 1).raw,
                               Corner_Px(1, 1).raw, Corner_Px(0, 1).raw};
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(Rgb(At32(w, x, 1)), row1[x] & 0xFFFFFFu) << x;
    // The right edge: turned filler at row 3, turned side at rows 4–5, aligned right.
    EXPECT_EQ(Rgb(At32(w, 10, 3)), Rgb(FILLER));
    EXPECT_EQ(Rgb(At32(w, 8, 4)), Rgb(Side_Px(0, 2)));
    EXPECT_EQ(Rgb(At32(w, 8, 5)), Rgb(Side_Px(1, 2)));
    // The bottom edge runs leftward: filler right after the bottom-right corner.
    EXPECT_EQ(Rgb(At32(w, 7, 7)), Rgb(FILLER));
    EXPECT_EQ(Rgb(At32(w, 5, 6)), Rgb(Side_Px(1, 2))); // turned 180
    // Inside the ring nothing is drawn.
    EXPECT_EQ(Rgb(At32(w, 5, 4)), Rgb(Make_Pixel32(1, 2, 3)));
}

TEST_F(Border_Walk, generated_borders_lay_out_inside_their_frame) {
    // catches: a shipped border whose pieces cannot be found, or a layout that leaves more
    // than a piece uncovered or draws outside the covered area
    ASSERT_EQ(OP_OpenFile(TAMRIN_ART_FILE), OPEN_OKAY);
    a_subset sub;
    Subset_Init(sub, a_keyset{7, 0, 0, WILDCARD});
    ASSERT_GT(Subset_Count(sub), 0);
    a_gworld_ptr w, cov;
    const Rect frame = MakeRect(0, 0, 500, 300);
    ASSERT_EQ(New_GWorld(frame, 32, nullptr, w), noErr);
    ASSERT_EQ(New_GWorld(frame, 8, gray_ctable, cov), noErr);
    for (int i = 1; i <= Subset_Count(sub); ++i) {
        a_keyset key;
        ASSERT_TRUE(Subset_GetKey(sub, i, key));
        ASSERT_TRUE(Load_Comp(key.d)) << key.d;
        EXPECT_GE(g_bord.bclass, 1);
        EXPECT_LE(g_bord.bclass, 4);
        a_border_fit across{}, down{};
        ASSERT_TRUE(Border_CalcSize2(key.d, MakePoint(500, 300), across, down));
        const int side_w = PixMap_Width(*g_bord.side_pix[0]);
        const int side_h = PixMap_Height(*g_bord.side_pix[1]);
        EXPECT_LE(across.used, 500);
        EXPECT_LT(500 - across.used, g_bord.has_sliv ? PixMap_Width(*g_bord.sliv_pix[0]) : side_w);
        EXPECT_LE(down.used, 300);
        EXPECT_LT(300 - down.used, g_bord.has_sliv ? PixMap_Height(*g_bord.sliv_pix[1]) : side_h);
        GWorld_Zero(cov.get());
        {
            const a_port_guard port(w);
            Border_Draw(frame, key.d, true, cov.get());
        }
        // Centred: the covered area starts half the leftover in and nothing lies outside it.
        const int left = (500 - across.used) / 2, top = (300 - down.used) / 2;
        Rect cover_box;
        PixMap_Bounding(cov->pix, frame, cover_box);
        EXPECT_GE(cover_box.left, left) << key.d;
        EXPECT_GE(cover_box.top, top) << key.d;
        EXPECT_LE(cover_box.right, left + across.used) << key.d;
        EXPECT_LE(cover_box.bottom, top + down.used) << key.d;
        // The top-left corner is the piece as cut, through its mask.
        const PixMap& c0 = *g_bord.corn_pix[0];
        for (int y = 0; y < PixMap_Height(c0); ++y)
            for (int x = 0; x < PixMap_Width(c0); ++x)
                if (Bit1(*g_bord.corn_pixm[0], x, y)) {
                    ASSERT_EQ(Rgb(At32(w, left + x, top + y)), Rgb(Px(c0, x, y))) << key.d;
                }
    }
}

TEST_F(Border_Walk, bar_cell_shows_the_top_left_corner_inside_the_cell) {
    // catches: a bar cell that draws the rest of the border over its neighbours
    Open_Items({{a_keyset{7, 0, 0, 1}, Pixt32(10, 6, Fixture(1))}});
    a_gworld_ptr w;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 30, 30), 32, nullptr, w), noErr);
    PixMap32_Fill(w->pix, Make_Pixel32(1, 2, 3));
    {
        const a_port_guard port(w);
        Border_DrawElement(1, MakeRect(5, 5, 15, 15));
    }
    EXPECT_EQ(Rgb(At32(w, 9, 9)), Rgb(Corner_Px(0, 0))); // the frame starts 4 in
    EXPECT_EQ(Rgb(At32(w, 5, 5)), Rgb(WHITE));
    EXPECT_EQ(Rgb(At32(w, 14, 10)), Rgb(Side_Px(0, 1)));
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Rgb(At32(w, i, 15)), Rgb(Make_Pixel32(1, 2, 3))) << i;
        EXPECT_EQ(Rgb(At32(w, 15, i)), Rgb(Make_Pixel32(1, 2, 3))) << i;
    }
}
