#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/owner_internal.h"
#include "platform/draw.h"
#include "platform/pixel_cursor.h"
#include "platform_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

class Drawing : public Platform_Test {
  protected:
    a_gworld_rec* Make(int32_t w, int32_t h, int16_t depth, CTabHandle t = nullptr) {
        a_gworld_rec* g = nullptr;
        EXPECT_EQ(New_GWorld(MakeRect(0, 0, w, h), depth, t, g), noErr);
        worlds.push_back(g);
        Set_GWorld(g);
        return g;
    }
    void TearDown() override {
        for (auto& g : worlds)
            Dispose_GWorld(g);
        Platform_Test::TearDown();
    }
    // Rows of an 8- or 1-bit world: '.' for 0, '#' for anything else.
    static std::vector<std::string> Picture(a_gworld_rec* g) {
        a_pix_cursor c;
        c.Init(g->pix);
        std::vector<std::string> rows;
        for (int32_t y = g->pix.bounds.top; y < g->pix.bounds.bottom; ++y) {
            std::string row;
            for (int32_t x = g->pix.bounds.left; x < g->pix.bounds.right; ++x)
                row += (g->pix.pixelSize == 1 ? c.GetBit(x, y) : c.Get8(x, y) != 0) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<a_gworld_rec*> worlds;
};

using Rows = std::vector<std::string>;

TEST_F(Drawing, frames_lie_inside_and_the_pen_hangs_below_right) {
    // catches: frames drawn centred on the rectangle's edge, or a line pen centred on the line
    a_gworld_rec* g = Make(8, 6, 8);
    ForeColor(0); // index 255
    FrameRect(MakeRect(1, 1, 6, 5));
    EXPECT_EQ(Picture(g), (Rows{"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}));
    GWorld_Zero(g);
    PenSize(2, 1);
    FrameRect(MakeRect(0, 0, 6, 4));
    EXPECT_EQ(Picture(g), (Rows{"######..", "##..##..", "##..##..", "######..", "........", "........"}));
    GWorld_Zero(g);
    PenSize(2, 2);
    MoveTo(1, 1);
    LineTo(4, 1);
    EXPECT_EQ(GetPen().h, 4);
    EXPECT_EQ(Picture(g), (Rows{"........", ".#####..", ".#####..", "........", "........", "........"}));
    GWorld_Zero(g);
    PenSize(1, 1);
    MoveTo(0, 0);
    LineTo(3, 5); // steep: one pixel per row, both ends included
    EXPECT_EQ(Picture(g), (Rows{"#.......", ".#......", ".#......", "..#.....", "..#.....", "...#...."}));
    GWorld_Zero(g);
    HidePen();
    PaintRect(g->pix.bounds);
    LineTo(7, 0);
    ShowPen();
    EXPECT_EQ(Picture(g), (Rows(6, "........")));
}

TEST_F(Drawing, thick_lines_are_the_pen_placed_at_every_point_of_the_thin_line) {
    // catches: a wide pen dropping corner pixels on steep or shallow lines, or rows of a tall
    // pen missing where the line changes column
    struct Case {
        Point from, to, pen; // pen: v = height, h = width
    } cases[] = {
        {{2, 1}, {9, 20}, {3, 2}},  {{20, 2}, {1, 6}, {1, 5}},  {{5, 18}, {6, 0}, {4, 4}},
        {{0, 0}, {21, 21}, {2, 7}}, {{10, 3}, {10, 3}, {3, 3}},
    };
    for (const Case& k : cases) {
        a_gworld_rec* thin = Make(32, 32, 8);
        ForeColor(0);
        MoveTo(k.from.h, k.from.v);
        LineTo(k.to.h, k.to.v);
        a_gworld_rec* thick = Make(32, 32, 8);
        ForeColor(0);
        PenSize(k.pen.h, k.pen.v);
        MoveTo(k.from.h, k.from.v);
        LineTo(k.to.h, k.to.v);
        std::vector<std::string> want(32, std::string(32, '.'));
        std::vector<std::string> pts = Picture(thin);
        for (int32_t y = 0; y < 32; ++y)
            for (int32_t x = 0; x < 32; ++x)
                if (pts[size_t(y)][size_t(x)] == '#')
                    for (int32_t j = 0; j < k.pen.v; ++j)
                        for (int32_t i = 0; i < k.pen.h; ++i)
                            if (y + j < 32 && x + i < 32) want[size_t(y + j)][size_t(x + i)] = '#';
        EXPECT_EQ(Picture(thick), want) << "pen " << k.pen.h << "x" << k.pen.v;
    }
}

TEST_F(Drawing, pen_modes_on_pattern_bits) {
    // catches: or/xor modes writing the back colour where the pattern is clear, or the inverted
    // forms not inverting the pattern
    const uint32_t dst = 0x00F0F0F0, fore = 0x00FF330F, back = 0x00FFFFFF; // b, g, r, 0
    struct Case {
        int16_t mode;
        uint32_t set_bit, clear_bit; // results at pattern bit 1 (x = 0) and bit 0 (x = 1)
    } cases[] = {
        {patCopy, fore, back},       {notPatCopy, back, fore},  {patOr, dst | fore, dst},
        {notPatOr, dst, dst | fore}, {patXor, dst ^ fore, dst}, {notPatXor, dst, dst ^ fore},
    };
    for (const Case& k : cases) {
        a_gworld_rec* g = Make(2, 1, 32);
        a_pix_cursor c;
        c.Init(g->pix);
        a_win_pixel32 d;
        d.raw = dst;
        c.Put32(0, 0, d);
        c.Put32(1, 0, d);
        SetForeColor(0xFF, 0x33, 0x0F);
        EXPECT_TRUE(PenMode(k.mode));
        PenPat(PAT_GRAY); // row 0 is 0xAA: column 0 set, column 1 clear
        PaintRect(g->pix.bounds);
        EXPECT_EQ(c.Get32(0, 0).raw, k.set_bit) << k.mode;
        EXPECT_EQ(c.Get32(1, 0).raw, k.clear_bit) << k.mode;
    }
    EXPECT_TRUE(PenMode(2)); // srcXor names patXor
    EXPECT_EQ(Current_Shadow()->pen_mode, patXor);
    EXPECT_FALSE(PenMode(patBic));
    EXPECT_FALSE(PenMode(36));
    EXPECT_EQ(fails.internal_errors, 2);
    EXPECT_EQ(Current_Shadow()->pen_mode, patXor); // a refused mode changes nothing
}

TEST_F(Drawing, colour_numbers_and_coverage_indexes) {
    // catches: colour 0/1 swapped in coverage masks, 300 + n reading the wrong entry, or an
    // opacity mapped to the wrong index
    const a_win_pixel32 table[] = {Make_Pixel32(1, 2, 3), Make_Pixel32(10, 20, 30)};
    Draw_Set_Color_Table(table, 2);
    a_gworld_rec* mask = Make(1, 1, 8, gray_ctable);
    struct Case {
        void (*set)();
        uint8_t want;
    } cases[] = {
        {[] { ForeColor(0); }, 255},          {[] { ForeColor(1); }, 0},
        {[] { SetForeOpacity(50); }, 127},    {[] { SetForeOpacity(100); }, 255},
        {[] { SetForeColor8(0); }, 255},      {[] { SetForeColor8(200); }, 55},
        {[] { SetForeColor(0, 0, 0); }, 255}, // nearest gray_ctable entry to black
    };
    for (const Case& k : cases) {
        k.set();
        PaintRect(mask->pix.bounds);
        EXPECT_EQ(mask->pix.baseAddr[0], k.want);
    }
    a_gworld_rec* deep = Make(1, 1, 32);
    ForeColor(301);
    PaintRect(deep->pix.bounds);
    a_pix_cursor c;
    c.Init(deep->pix);
    EXPECT_EQ(c.Get32(0, 0).raw, Make_Pixel32(10, 20, 30).raw);
    ForeColor(302); // past the table: refused, colour kept
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_EQ(Fore_Pixel_Value(), Make_Pixel32(10, 20, 30).raw);
    a_gworld_rec* w16 = Make(1, 1, 16);
    SetForeColor(255, 0, 0);
    PaintRect(w16->pix.bounds);
    EXPECT_EQ(w16->pix.baseAddr[0] | (w16->pix.baseAddr[1] << 8), 0x7C00);
    a_gworld_rec* bits = Make(9, 1, 1);
    ForeColor(1);
    PaintRect(MakeRect(7, 0, 9, 1));
    EXPECT_EQ(bits->pix.baseAddr[0], 0x01);
    EXPECT_EQ(bits->pix.baseAddr[1], 0x80);
}

TEST_F(Drawing, clipping_erasing_and_inverting) {
    // catches: drawing outside the map or the clip, erase ignoring the back colour, or invert
    // flipping the fourth byte of 32-bit pixels
    a_gworld_rec* g = Make(6, 4, 8);
    ForeColor(0);
    PaintRect(MakeRect(-1000, -1000, 1000, 1000)); // far beyond the map: clipped
    EXPECT_EQ(Picture(g), (Rows(4, "######")));
    ClipRect(MakeRect(1, 1, 3, 3));
    BackColor(1); // index 0
    EraseRect(g->pix.bounds);
    EXPECT_EQ(Picture(g), (Rows{"######", "#..###", "#..###", "######"}));
    SetClip(nullptr);
    InvertRect(MakeRect(0, 0, 1, 4));
    EXPECT_EQ(Picture(g), (Rows{".#####", "...###", "...###", ".#####"}));

    a_gworld_rec* deep = Make(1, 1, 32);
    a_pix_cursor c;
    c.Init(deep->pix);
    c.Put32(0, 0, Make_Pixel32(0, 255, 16, 200));
    InvertRect(deep->pix.bounds);
    EXPECT_EQ(c.Get32(0, 0).raw, Make_Pixel32(255, 0, 239, 200).raw);
    Set_GWorld(nullptr);
    PaintRect(MakeRect(0, 0, 5, 5)); // no target: nothing happens
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Drawing, invert_flips_the_value_bits_of_every_depth) {
    // catches: invert touching bit 15 of 16-bit pixels, the fourth byte of 32-bit pixels, a
    // 24-bit pixel's neighbour, or a 1-bit map's neighbouring bits
    struct Case {
        int16_t depth;
        std::vector<uint8_t> before, after; // the first bytes of row 0; one pixel is inverted
    } cases[] = {
        {1, {0x80}, {0x00}},
        {8, {0x0F, 0x11}, {0xF0, 0x11}},
        {16, {0x00, 0x7C, 0x11, 0x11}, {0xFF, 0x03, 0x11, 0x11}},
        {24, {1, 2, 3, 9}, {254, 253, 252, 9}},
        {32, {1, 2, 3, 77, 9}, {254, 253, 252, 77, 9}},
    };
    for (const Case& k : cases) {
        a_gworld_rec* g = Make(3, 1, k.depth);
        std::copy(k.before.begin(), k.before.end(), g->pix.baseAddr);
        InvertRect(MakeRect(0, 0, 1, 1));
        std::vector<uint8_t> got(g->pix.baseAddr, g->pix.baseAddr + k.after.size());
        EXPECT_EQ(got, k.after) << "depth " << k.depth;
    }
}

TEST_F(Drawing, shapes_and_polygons_cover_their_regions) {
    // catches: painted shapes and their regions disagreeing (mask and colour would not match), or a
    // polygon frame closing itself
    a_gworld_rec* g = Make(20, 20, 8);
    ForeColor(0);
    Rect r = MakeRect(2, 3, 17, 15);
    PaintOval(r);
    a_region oval_rgn, painted_rgn, diff_rgn;
    RgnHandle oval = &oval_rgn, painted = &painted_rgn, diff = &diff_rgn;
    OvalRgn(oval, r);
    BitMapToRegion(painted, g->pix);
    XorRgn(oval, painted, diff);
    EXPECT_TRUE(EmptyRgn(diff));
    GWorld_Zero(g);
    PenSize(2, 2);
    FrameRoundRect(r, 6, 6);
    BitMapToRegion(painted, g->pix);
    RoundRectRgn(oval, r, 6, 6);
    DiffRgn(painted, oval, diff);
    EXPECT_TRUE(EmptyRgn(diff));                 // the frame lies inside the shape
    EXPECT_FALSE(PtInRgn(Point{9, 8}, painted)); // and leaves its middle alone
    EXPECT_TRUE(PtInRgn(Point{9, 2}, painted));
    EXPECT_TRUE(PtInRgn(Point{9, 3}, painted)); // two pixels wide
    EXPECT_FALSE(PtInRgn(Point{9, 4}, painted));

    a_gworld_rec* p = Make(6, 5, 8);
    ForeColor(0);
    PenSize(1, 1);
    const Point pts[] = {{0, 0}, {0, 4}, {4, 4}};
    PolyHandle poly = Poly_From_Points(pts, 3);
    FramePoly(poly);
    EXPECT_EQ(Picture(p), (Rows{"#####.", "....#.", "....#.", "....#.", "....#."}));
    GWorld_Zero(p);
    PaintPoly(poly); // the triangle above the diagonal from (0,0) to (4,4), closed
    EXPECT_EQ(Picture(p), (Rows{"####..", ".###..", "..##..", "...#..", "......"}));
    KillPoly(poly);
    GWorld_Zero(p);
    PolyHandle rec = OpenPoly();
    MoveTo(0, 0);
    LineTo(3, 0);
    LineTo(3, 3);
    LineTo(0, 3);
    ClosePoly();
    EXPECT_EQ(Picture(p), (Rows(5, "......"))); // recording draws nothing
    ASSERT_EQ(rec->points.size(), 4u);
    PaintPoly(rec);
    EXPECT_EQ(Picture(p), (Rows{"###...", "###...", "###...", "......", "......"}));
    KillPoly(rec);
}

} // namespace
