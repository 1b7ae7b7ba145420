// Pictures of units turned and mirrored as their flags say, whole or tile by tile.
#include <gtest/gtest.h>

#include "platform/gworld_owner.h"
#include "platform/pixel.h"
#include "print/unit_picture.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::platform;

namespace {

// A w × h picture over bounds whose pixel (x, y) holds the number y × 16 + x.
a_gworld_ptr Numbered(const Rect& bounds) {
    a_gworld_ptr g;
    EXPECT_EQ(New_GWorld(bounds, 32, nullptr, g), noErr);
    for (int32_t y = bounds.top; y < bounds.bottom; ++y)
        for (int32_t x = bounds.left; x < bounds.right; ++x)
            reinterpret_cast<a_win_pixel32*>(PixMap_Row(g->pix, y))[x - bounds.left].raw =
                uint32_t(y * 16 + x);
    return g;
}

uint32_t At(const a_gworld_ptr& g, int32_t x, int32_t y) {
    const PixMap& p = g->pix;
    return reinterpret_cast<const a_win_pixel32*>(PixMap_Row(p, p.bounds.top + y))[x].raw;
}

// catches: a quarter turn going the wrong way, flips applied on the wrong axis, or 90 and 270 ignored
TEST(Print_Unit_Turn, flags_turn_the_picture) {
    struct a_case {
        const char* what;
        uint32_t flags;
        a_unit_turn turn;
        // Where source pixel (0, 0) of a 3 × 2 picture lands, and the output's width.
        int32_t x0, y0, out_w;
    };
    const a_case cases[] = {
        {"none", 0, {false, false, false}, 0, 0, 3},
        {"90", Flag_Bit(UNIT_ROTATE90), {true, false, true}, 0, 2, 2}, // top-left goes bottom-left
        {"180", Flag_Bit(UNIT_ROTATE180), {false, true, true}, 2, 1, 3},
        {"270", Flag_Bit(UNIT_ROTATE270), {true, true, false}, 1, 0, 2}, // top-left goes top-right
        {"flip x", Flag_Bit(UNIT_FLIPX), {false, true, false}, 2, 0, 3},
        {"flip y", Flag_Bit(UNIT_FLIPY), {false, false, true}, 0, 1, 3},
        {"90 and flip x", Flag_Bit(UNIT_ROTATE90) | Flag_Bit(UNIT_FLIPX), {true, true, true}, 1, 2, 2},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        const a_unit_turn t = Unit_Turn(c.flags);
        EXPECT_EQ(t.swap, c.turn.swap);
        EXPECT_EQ(t.flipx, c.turn.flipx);
        EXPECT_EQ(t.flipy, c.turn.flipy);
        a_gworld_ptr g = Numbered(MakeRect(0, 0, 3, 2));
        const Rect out = t.swap ? MakeRect(0, 0, 2, 3) : MakeRect(0, 0, 3, 2);
        ASSERT_EQ(Turn_Picture(t, g, out), noErr);
        EXPECT_EQ(PixMap_Width(g->pix), c.out_w);
        EXPECT_EQ(At(g, c.x0, c.y0), 0u);
    }
}

// catches: tiles of a turned unit taken from the wrong part of the picture (tiles repeated or swapped)
TEST(Print_Unit_Turn, tiles_match_the_whole_turned_picture) {
    const uint32_t flag_sets[] = {0, Flag_Bit(UNIT_ROTATE90), Flag_Bit(UNIT_ROTATE180),
                                  Flag_Bit(UNIT_ROTATE270), Flag_Bit(UNIT_FLIPX) | Flag_Bit(UNIT_ROTATE90)};
    for (const uint32_t flags : flag_sets) {
        SCOPED_TRACE(flags);
        const a_unit_turn turn = Unit_Turn(flags);
        // The source picture is 7 × 5; the turned one out_w × out_h.
        const int32_t out_w = turn.swap ? 5 : 7, out_h = turn.swap ? 7 : 5;
        a_gworld_ptr whole = Numbered(MakeRect(0, 0, 7, 5));
        ASSERT_EQ(Turn_Picture(turn, whole, MakeRect(0, 0, out_w, out_h)), noErr);
        const Rect part = MakeRect(1, 2, 4, 5); // columns 1..3, rows 2..4 of the output
        a_gworld_ptr tile = Numbered(Turn_Source(turn, part, out_w, out_h));
        ASSERT_EQ(Turn_Picture(turn, tile, part), noErr);
        for (int32_t y = 0; y < Rect_Height(part); ++y)
            for (int32_t x = 0; x < Rect_Width(part); ++x)
                EXPECT_EQ(At(tile, x, y), At(whole, part.left + x, part.top + y)) << x << "," << y;
    }
}

} // namespace
