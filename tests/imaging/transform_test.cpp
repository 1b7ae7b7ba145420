#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/transform.h"
#include "pix_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

using Rotate = ImagingTest;
using Skew = ImagingTest;
using Bend = ImagingTest;
using Darkness = ImagingTest;
using ColorShift = ImagingTest;

using V = std::vector<uint32_t>;

// The first column of row y holding a non-background value, or −1.
int First_Ink(const a_test_map& m, int y, uint32_t background) {
    for (int x = 0; x < Pix_Width(m.pix); ++x)
        if (m.At(x, y) != background) return x;
    return -1;
}

// An output map adopted by the test (transforms allocate it).
struct a_out_map : a_test_map {
    a_out_map() : a_test_map(8, 0, 0) {}
};

} // namespace

TEST_F(Rotate, nearest_places_pixels) {
    // catches: rotating the wrong way, off-by-one half-pixel centres, or a wrong output size
    struct Case {
        int32_t angle;
        int w, h;
        V expected;
    };
    const Case cases[] = {
        {900, 2, 3, {3, 6, 2, 5, 1, 4}}, // counter-clockwise: the top-right pixel lands top-left
        {2700, 2, 3, {4, 1, 5, 2, 6, 3}},
        {1800, 3, 2, {6, 5, 4, 3, 2, 1}},
        {-900, 2, 3, {4, 1, 5, 2, 6, 3}},
    };
    // Bounds away from the origin, positive (quarter turns take a direct path) and negative.
    for (int origin : {5, 0, -4})
        for (int depth : {8, 16, 32})
            for (const Case& c : cases) {
                a_test_map in(depth, 3, 2, origin, origin + 2);
                in.Set({1, 2, 3, 4, 5, 6});
                a_out_map out;
                ASSERT_EQ(PixMap_Rotate(NEAREST, false, c.angle, in.pix, out.pix), noErr);
                EXPECT_EQ(Pix_Width(out.pix), c.w);
                EXPECT_EQ(Pix_Height(out.pix), c.h);
                EXPECT_EQ(out.All(), c.expected) << depth << "-bit by " << c.angle;
            }
}

TEST_F(Rotate, sizes_background_and_identity) {
    // catches: wrong rotated sizes, wrong fill outside the source per depth, or full turns copying instead of
    // handing over
    struct Case {
        int depth;
        uint32_t outside;
    };
    for (Case c : {Case{8, 0u}, Case{16, 0x7FFFu}, Case{32, 0x00FFFFFFu}}) {
        a_test_map in(c.depth, 100, 50);
        in.Fill(1);
        a_out_map out;
        ASSERT_EQ(PixMap_Rotate(NEAREST, false, 450, in.pix, out.pix), noErr);
        EXPECT_EQ(Pix_Width(out.pix), 106);
        EXPECT_EQ(Pix_Height(out.pix), 106);
        EXPECT_EQ(out.At(0, 0), c.outside) << c.depth;
        EXPECT_EQ(out.At(53, 53), 1u);
    }
    for (int32_t angle : {3600, -3600, 0}) {
        a_test_map in(8, 100, 50);
        uint8_t* pixels = in.pix.baseAddr;
        a_out_map out;
        ASSERT_EQ(PixMap_Rotate(NEAREST, false, angle, in.pix, out.pix), noErr);
        EXPECT_EQ(out.pix.baseAddr, pixels) << angle;
        EXPECT_TRUE(Is_Null_PixMap(in.pix)) << angle;
    }
}

TEST_F(Rotate, bilinear_colour_keeps_its_colour) {
    // catches: the edge-keeping divisor applied to the fourth byte, or colour channels dimmed at the edges
    for (int depth : {16, 32}) {
        const uint32_t colour = depth == 16 ? 0x1234u : Bgra(10, 20, 30, 255);
        a_test_map in(depth, 12, 9);
        in.Fill(colour);
        a_out_map out;
        ASSERT_EQ(PixMap_Rotate(BILINEAR, false, 200, in.pix, out.pix), noErr);
        EXPECT_EQ(out.At(Pix_Width(out.pix) / 2, Pix_Height(out.pix) / 2), colour);
        int faded = 0;
        for (uint32_t v : out.All()) {
            if (v == 0) continue;
            ASSERT_EQ(v & 0xFFFFFF, colour & 0xFFFFFF) << depth;
            faded += depth == 32 && (v >> 24) < 255;
        }
        if (depth == 32) {
            EXPECT_GT(faded, 0) << "the fourth byte always divides by 1024²";
        }
    }
}

TEST_F(Rotate, result_does_not_depend_on_bounds_origin) {
    // catches: truncating halves toward zero for maps with negative bounds, which shifts pixels and leaves
    // holes
    for (int32_t angle : {450, 300, 1350}) {
        V results[2];
        const int origins[2] = {0, -9};
        for (int k = 0; k < 2; ++k) {
            a_test_map in(8, 7, 5, origins[k], origins[k] - 3);
            for (int i = 0; i < 35; ++i)
                Row_Put(Pix_Row(in.pix, i / 7), i % 7, 8, i + 1);
            a_out_map out;
            ASSERT_EQ(PixMap_Rotate(NEAREST, false, angle, in.pix, out.pix), noErr);
            results[k] = out.All();
        }
        EXPECT_EQ(results[0], results[1]) << angle;
    }
}

TEST_F(Rotate, one_bit_quarter_turns_only) {
    // catches: 1-bit turns misplacing bits, or an unsupported angle producing a map instead of an internal
    // error
    a_test_map in(1, 3, 2);
    in.Set({0, 0, 1, 0, 0, 0});
    a_out_map out;
    ASSERT_EQ(PixMap_Rotate(NEAREST, false, 900, in.pix, out.pix), noErr);
    EXPECT_EQ(out.All(), (V{1, 0, 0, 0, 0, 0}));
    a_out_map bad;
    EXPECT_NE(PixMap_Rotate(NEAREST, false, 450, in.pix, bad.pix), noErr);
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_TRUE(Is_Null_PixMap(bad.pix));
}

TEST_F(Rotate, bilinear_edges) {
    // catches: zerof not fading the edges, or the edge-keeping divisor dimming an opaque picture
    for (bool zerof : {true, false}) {
        a_test_map in(8, 20, 20);
        in.Fill(255);
        a_out_map out;
        ASSERT_EQ(PixMap_Rotate(BILINEAR, zerof, 300, in.pix, out.pix), noErr);
        EXPECT_EQ(Pix_Width(out.pix), 28); // trunc(20 cos 30° + 20 sin 30° + 0.999)
        EXPECT_EQ(out.At(14, 14), 255u);
        int partial = 0;
        for (uint32_t v : out.All())
            partial += v != 0 && v != 255;
        if (zerof) {
            EXPECT_GT(partial, 0);
        } else {
            EXPECT_EQ(partial, 0);
        }
    }
}

TEST_F(Skew, shifts_rows_and_columns) {
    // catches: wrong interpolation of the shear, the wrong end moving for negative values, or a 16-bit
    // background that is not transparent white
    struct Case {
        int32_t val;
        bool along_x;
        int size_w, size_h;
        int probe[3];
        int expected[3];
    };
    const Case cases[] = {
        {10, true, 220, 100, {0, 50, 99}, {20, 10, 1}},
        {-10, true, 220, 100, {0, 50, 99}, {0, 10, 19}},
    };
    for (int depth : {8, 16})
        for (const Case& c : cases) {
            a_test_map in(depth, 200, 100);
            in.Fill(7);
            a_out_map out;
            ASSERT_EQ(PixMap_SkewX(c.val, in.pix, out.pix), noErr);
            EXPECT_EQ(Pix_Width(out.pix), c.size_w);
            EXPECT_EQ(Pix_Height(out.pix), c.size_h);
            const uint32_t background = depth == 16 ? 0x7FFF : 0;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(First_Ink(out, c.probe[k], background), c.expected[k])
                    << depth << " val " << c.val << " row " << c.probe[k];
        }
    a_test_map tall(8, 100, 200);
    tall.Fill(7);
    a_out_map out;
    ASSERT_EQ(PixMap_SkewY(10, tall.pix, out.pix), noErr);
    EXPECT_EQ(Pix_Height(out.pix), 220);
    EXPECT_EQ(out.At(0, 19), 0u);
    EXPECT_EQ(out.At(0, 20), 7u);
    EXPECT_EQ(out.At(99, 1), 7u);
    EXPECT_EQ(out.At(99, 0), 0u);
}

TEST_F(Bend, parabola) {
    // catches: a wrong parabola, the sign rule moving the middle instead of the edges, or a division by zero
    // on an empty map
    struct Case {
        int32_t val;
        int expected[3];
    };
    for (Case c : {Case{20, {0, 20, 1}}, Case{-20, {20, 0, 19}}}) {
        a_test_map in(8, 100, 100);
        in.Fill(7);
        a_out_map out;
        ASSERT_EQ(PixMap_BendX(c.val, in.pix, out.pix), noErr);
        EXPECT_EQ(Pix_Width(out.pix), 120);
        const int rows[3] = {0, 50, 99};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(First_Ink(out, rows[k], 0), c.expected[k]) << c.val;
    }
    a_test_map in(16, 100, 100);
    in.Fill(0);
    a_out_map out;
    ASSERT_EQ(PixMap_BendY(20, in.pix, out.pix), noErr);
    EXPECT_EQ(out.At(50, 19), 0x7FFFu);
    EXPECT_EQ(out.At(50, 20), 0u);
    EXPECT_EQ(out.At(0, 0), 0u);

    a_test_map empty(8, 100, 0);
    a_out_map kept;
    EXPECT_EQ(PixMap_BendX(20, empty.pix, kept.pix), noErr);
    EXPECT_EQ(PixMap_BendY(-20, empty.pix, kept.pix), noErr);
    EXPECT_EQ(Calc_Parabola(0, 20, 0), 0);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Darkness, by_depth) {
    // catches: wrong darkness formulas, a neutral value that changes pixels, or a darkened fourth byte
    struct Case {
        int32_t val;
        uint16_t in, out;
    };
    const auto rgb16 = [](int r, int g, int b) { return static_cast<uint16_t>(r * 1024 + g * 32 + b); };
    const Case cases16[] = {
        {75, rgb16(31, 0, 0), rgb16(31, 15, 15)},
        {50, 0x1234, 0x1234},
        {0, 0x7FFF, 0},
        {25, 0x7FFF, rgb16(15, 15, 15)}, // transparent white turns grey
    };
    for (const Case& c : cases16) {
        a_test_map m(16, 3, 1);
        m.Fill(c.in);
        PixMap_Darkness(m.pix, c.val);
        EXPECT_EQ(m.All(), V(3, c.out)) << c.val;
    }
    a_8_to_8_mapping map;
    Calc_Darkness_Map(75, map);
    EXPECT_EQ(map.m[0], 127);
    EXPECT_EQ(map.m[255], 255);
    Calc_Darkness_Map(25, map);
    EXPECT_EQ(map.m[255], 127);
    EXPECT_EQ(map.m[100], 50);

    a_test_map m32(32, 1, 1);
    m32.Set({Bgra(255, 100, 0, 77)});
    PixMap_Darkness(m32.pix, 25);
    EXPECT_EQ(m32.At(0, 0), Bgra(127, 50, 0, 77));

    // 8-bit: 100 is neutral, 0 clears everything, index 255 survives other factors.
    a_test_map m8(8, 3, 1);
    m8.Set({0, 77, 255});
    PixMap_Darkness(m8.pix, 100);
    EXPECT_EQ(m8.All(), (V{0, 77, 255}));
    PixMap_Darkness(m8.pix, 40);
    EXPECT_EQ(m8.At(2, 0), 255u);
    const a_win_pixel32 before = System_Palette().c[77], after = System_Palette().c[m8.At(1, 0)];
    EXPECT_LE(after.r + after.g + after.b, before.r + before.g + before.b);
    PixMap_Darkness(m8.pix, 0);
    EXPECT_EQ(m8.All(), (V{0, 0, 0}));
}

TEST_F(ColorShift, rotates_hue) {
    // catches: a wrong hue wrap, greys changing, the fourth byte lost, or a depth without a shift silently
    // changing pixels
    a_test_map m16(16, 2, 1);
    m16.Set({0x7C00, 0x7FFF});
    PixMap_ColorShift(m16.pix, 120);
    EXPECT_EQ(m16.All(), (V{0x03E0, 0x7FFF})); // red → green; white stays

    a_test_map m32(32, 1, 1);
    m32.Set({Bgra(255, 0, 0, 77)});
    PixMap_ColorShift(m32.pix, -120); // 0 − 120 + 360 = 240: blue
    EXPECT_EQ(m32.At(0, 0), Bgra(0, 0, 255, 77));

    a_test_map m8(8, 1, 1);
    m8.Set({5});
    PixMap_ColorShift(m8.pix, 30);
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_EQ(m8.At(0, 0), 5u);
}
