#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/transfer.h"
#include "pix_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

using V = std::vector<uint32_t>;

class TransferTest : public ImagingTest {
  protected:
    void SetUp() override {
        ImagingTest::SetUp();
        ASSERT_EQ(New_GWorld(MakeRect(0, 0, 4, 4), 32, nullptr, world), noErr);
        Set_GWorld(world.get());
    }
    void TearDown() override {
        Set_GWorld(nullptr);
        ImagingTest::TearDown();
    }
    a_gworld_ptr world;
};

Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}

using Transfer_Blend = TransferTest;
using Transfer_Convert = TransferTest;
using Transfer_Geometry = TransferTest;
using Transfer_Modes = TransferTest;
using Transfer_Scale = TransferTest;
using Transfer_Table = TransferTest;

} // namespace

TEST_F(Transfer_Modes, boolean_modes_on_bits) {
    // catches: a boolean mode computing the wrong bit operation, or 1-bit copies that ignore the bit offset
    struct Case {
        a_transfer_mode mode;
        V expected;
    };
    const Case cases[] = {
        {srcCopy, {1, 1, 0, 0}},   {srcOr, {1, 1, 1, 0}},      {srcXor, {0, 1, 1, 0}},
        {srcBic, {0, 0, 1, 0}},    {notSrcCopy, {0, 0, 1, 1}}, {notSrcOr, {1, 0, 1, 1}},
        {notSrcXor, {1, 0, 0, 1}}, {notSrcBic, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        a_test_map src(1, 4, 1, 3, 0); // bounds start at column 3
        src.Set({1, 1, 0, 0});
        a_test_map dst(1, 12, 1);
        dst.Set({1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1}); // destination bits 1,0,1,0 at columns 5..8
        Pix_To_Pix(src.pix, dst.pix, R(3, 0, 7, 1), R(5, 0, 9, 1), c.mode, nullptr);
        V row = dst.Row(0);
        EXPECT_EQ(V(row.begin() + 5, row.begin() + 9), c.expected) << "mode " << c.mode;
        EXPECT_EQ(V(row.begin(), row.begin() + 5), V(5, 1)) << "bits left of the rectangle changed";
        EXPECT_EQ(V(row.begin() + 9, row.end()), V(3, 1)) << "bits right of the rectangle changed";
    }
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Transfer_Modes, index_modes_and_transparent) {
    // catches: transparent copying white pixels (255, 0x7FFF, 32-bit white with any fourth byte), or skipping
    // near-white ones
    struct Case {
        int depth;
        a_transfer_mode mode;
        V src, dst, expected;
    };
    const uint32_t d32 = Bgra(10, 20, 30, 4);
    const Case cases[] = {
        {8, srcCopy, {10, 255, 0x0F}, {0xF0, 7, 0x3C}, {10, 255, 0x0F}},
        {8, transparent, {10, 255, 0x0F}, {0xF0, 7, 0x3C}, {10, 7, 0x0F}},
        {8, notSrcBic, {10, 255, 0x0F}, {0xF0, 7, 0x3C}, {0, 7, 0x0C}},
        {16, transparent, {0x7FFF, 0x7FFE, 0}, {0x1234, 0x1234, 0x1234}, {0x1234, 0x7FFE, 0}},
        {32,
         transparent,
         {Bgra(255, 255, 255), Bgra(255, 255, 254), Bgra(255, 255, 255, 7)},
         {d32, d32, d32},
         {d32, Bgra(255, 255, 254), d32}},
        {24, transparent, {0xFFFFFF, 0xFEFFFF, 0}, {0x123456, 0x123456, 0x123456}, {0x123456, 0xFEFFFF, 0}},
    };
    for (const Case& c : cases) {
        a_test_map src(c.depth, 3, 1), dst(c.depth, 3, 1);
        src.Set(c.src);
        dst.Set(c.dst);
        Pix_To_Pix(src.pix, dst.pix, R(0, 0, 3, 1), R(0, 0, 3, 1), c.mode, nullptr);
        EXPECT_EQ(dst.Row(0), c.expected) << "depth " << c.depth << " mode " << c.mode;
    }
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Transfer_Blend, arithmetic) {
    // catches: blends that divide by 255, that darken at 100 % or touch the destination at 0 %, or that
    // change the fourth byte
    struct Case {
        int percent;
        uint32_t src, dst, expected;
    };
    const Case cases[] = {
        {100, Bgra(255, 255, 255), Bgra(0, 0, 0, 0x40), Bgra(255, 255, 255)}, // exact copy, not 254
        {100, Bgra(255, 255, 255), Bgra(255, 255, 255), Bgra(255, 255, 255)},
        {0, Bgra(255, 255, 255), Bgra(1, 2, 3, 4), Bgra(1, 2, 3, 4)},
        // opacity 127: (200·127) ≫ 8 = 99, (100·127 + 100·128) ≫ 8 = 99, (255·128) ≫ 8 = 127
        {50, Bgra(200, 100, 0), Bgra(0, 100, 255, 9), Bgra(99, 99, 127, 9)},
    };
    for (const Case& c : cases) {
        Set_Blend_Value(c.percent);
        a_test_map src(32, 1, 1), dst(32, 1, 1);
        src.Set({c.src});
        dst.Set({c.dst});
        Pix_To_Pix(src.pix, dst.pix, R(0, 0, 1, 1), R(0, 0, 1, 1), blend, nullptr);
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.percent << " %";
    }
    // 16-bit: red over blue at 127, widened (31 → 255), mixed, shifted right by 11 → 15 and 15.
    Set_Blend_Value(50);
    a_test_map s16(16, 1, 1), d16(16, 1, 1);
    s16.Set({0x7C00});
    d16.Set({0x001F});
    Pix_To_Pix(s16.pix, d16.pix, R(0, 0, 1, 1), R(0, 0, 1, 1), blend, nullptr);
    EXPECT_EQ(d16.At(0, 0), (15u << 10) | 15u);
}

TEST_F(Transfer_Blend, set_blend_value_truncates) {
    // catches: rounding the percentage instead of truncating (50 % must give 127), or out-of-range
    // percentages wrapping
    const std::pair<int, int> cases[] = {{50, 127}, {100, 255}, {0, 0}, {1, 2}, {150, 255}, {-20, 0}};
    for (auto [percent, opacity] : cases) {
        Set_Blend_Value(percent);
        EXPECT_EQ(Current_Shadow()->opacity, opacity) << percent;
    }
}

TEST_F(Transfer_Blend, alpha_uses_each_pixels_fourth_byte) {
    // catches: ALPHA mixing at 0 or 255 instead of the exact cases, or writing the destination's fourth byte
    const uint32_t d = Bgra(0, 100, 255, 9);
    a_test_map src(32, 3, 1), dst(32, 3, 1);
    src.Set({Bgra(200, 100, 0, 0), Bgra(200, 100, 0, 128), Bgra(200, 100, 0, 255)});
    dst.Set({d, d, d});
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 3, 1), R(0, 0, 3, 1), ALPHA, nullptr);
    // (s·128 + d·127) ≫ 8: red 100, green 99, blue 126; the destination keeps its fourth byte.
    EXPECT_EQ(dst.Row(0), (V{d, Bgra(100, 99, 126, 9), Bgra(200, 100, 0, 255)}));
}

TEST_F(Transfer_Convert, depth_pairs) {
    // catches: wrong widening or narrowing between depths, or a converted 32-bit pixel keeping an old fourth
    // byte
    Current_Shadow()->fore_color.raw = 0;
    Current_Shadow()->fore_color.r = 255; // red
    Current_Shadow()->back_color.raw = 0;
    Current_Shadow()->back_color.g = 255; // green
    Current_Shadow()->fore_colorx = 9;
    Current_Shadow()->back_colorx = 4;
    struct Case {
        int sd, dd;
        a_transfer_mode mode;
        CTabHandle ctab;
        V src, dst, expected;
    };
    const Case cases[] = {
        {16,
         32,
         srcCopy,
         nullptr,
         {0x7C1F, 0x0000},
         {0xFF000000, 0xFF000000},
         {Bgra(255, 0, 255), Bgra(0, 0, 0)}},
        {32,
         16,
         srcCopy,
         nullptr,
         {Bgra(255, 128, 7), Bgra(8, 16, 255)},
         {0, 0},
         {0x7E00, (1u << 10) | (2u << 5) | 31u}},
        {8, 32, srcCopy, gray_ctable, {10, 255}, {0, 0}, {Bgra(245, 245, 245), Bgra(0, 0, 0)}},
        {8, 32, transparent, gray_ctable, {10, 255}, {7, 7}, {Bgra(245, 245, 245), 7}},
        {24, 16, srcCopy, nullptr, {0xF81008, 0}, {5, 5}, {(31u << 10) | (2u << 5) | 1u, 0}},
        {32, 24, srcCopy, nullptr, {Bgra(1, 2, 3, 99), Bgra(4, 5, 6)}, {0, 0}, {0x010203, 0x040506}},
        {1, 32, srcCopy, nullptr, {1, 0}, {5, 5}, {Bgra(255, 0, 0), Bgra(0, 255, 0)}},
        {1, 32, srcOr, nullptr, {1, 0}, {5, 5}, {Bgra(255, 0, 0), 5}},
        {1, 32, srcBic, nullptr, {1, 0}, {5, 5}, {Bgra(0, 255, 0), 5}},
        {1, 8, srcCopy, nullptr, {1, 0}, {7, 7}, {9, 4}},
        {1, 8, srcOr, nullptr, {1, 0}, {7, 7}, {9, 7}},
        {1, 16, srcCopy, nullptr, {1, 0}, {5, 5}, {0x7C00, 0x03E0}},
    };
    for (const Case& c : cases) {
        a_test_map src(c.sd, 2, 1, 0, 0, c.ctab), dst(c.dd, 2, 1);
        src.Set(c.src);
        dst.Set(c.dst);
        Pix_To_Pix(src.pix, dst.pix, R(0, 0, 2, 1), R(0, 0, 2, 1), c.mode, nullptr);
        EXPECT_EQ(dst.Row(0), c.expected) << c.sd << " → " << c.dd << " mode " << c.mode;
    }
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Transfer_Scale, nearest_and_half_quarter_paths) {
    // catches: wrong nearest stepping, or the half/quarter paths not taking the last pixel of each block
    struct Case {
        int depth;
        a_transfer_mode mode;
        int size;
        int (*expected)(int);
    };
    const Case cases[] = {
        {8, srcCopy, 50, [](int j) { return 2 * j + 1; }},
        {8, srcCopy, 25, [](int j) { return 4 * j + 3; }},
        {8, srcCopy, 40, [](int j) { return j * 100 / 40; }},
        {8, transparent, 50, [](int j) { return 2 * j; }}, // only srcCopy has the half path
        {16, srcCopy, 50, [](int j) { return 2 * j + 1; }},
        {32, srcCopy, 50, [](int j) { return 2 * j; }}, // 32-bit has no half path
        {8, srcCopy, 300, [](int j) { return j / 3; }},
    };
    for (const Case& c : cases) {
        // Two sources: one holding the column number, one the row number.
        a_test_map by_col(c.depth, 100, 100), by_row(c.depth, 100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                Row_Put(Pix_Row(by_col.pix, y), x, c.depth, x);
                Row_Put(Pix_Row(by_row.pix, y), x, c.depth, y);
            }
        a_test_map dc(c.depth, c.size, c.size), dr(c.depth, c.size, c.size);
        Pix_To_Pix(by_col.pix, dc.pix, R(0, 0, 100, 100), R(0, 0, c.size, c.size), c.mode, nullptr);
        Pix_To_Pix(by_row.pix, dr.pix, R(0, 0, 100, 100), R(0, 0, c.size, c.size), c.mode, nullptr);
        for (int j = 0; j < c.size; ++j) {
            ASSERT_EQ(dc.At(j, c.size / 2), static_cast<uint32_t>(c.expected(j)))
                << c.depth << "-bit to " << c.size << " col " << j;
            ASSERT_EQ(dr.At(c.size / 3, j), static_cast<uint32_t>(c.expected(j)))
                << c.depth << "-bit to " << c.size << " row " << j;
        }
    }
}

TEST_F(Transfer_Scale, sixteen_to_thirty_two_halves_like_sixteen_bit) {
    // catches: a scaled 16 → 32 copy skipping the 16-bit half path it is built on (it must read odd columns)
    a_test_map src(16, 4, 4), dst(32, 2, 2);
    src.Set({0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3});
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 4, 4), R(0, 0, 2, 2), srcCopy, nullptr);
    EXPECT_EQ(dst.Row(0), (V{Bgra(0, 0, 8), Bgra(0, 0, 24)})); // blue 1 and 3 widened
}

TEST_F(Transfer_Scale, one_bit_steps_on_strict_excess) {
    // catches: the 1-bit scaler advancing when the error equals the destination size
    a_test_map src(1, 2, 1), dst(1, 4, 1);
    src.Set({1, 0});
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 2, 1), R(0, 0, 4, 1), srcCopy, nullptr);
    EXPECT_EQ(dst.Row(0), (V{1, 1, 1, 0})); // nearest would give 1, 1, 0, 0
}

TEST_F(Transfer_Geometry, rectangles_cut_to_both_maps) {
    // catches: reading outside the source map for a crafted subset, or drawing shifted when the destination
    // starts off the map
    a_test_map src(8, 10, 1);
    src.Set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    a_test_map dst(8, 10, 1);
    dst.Fill(0xEE);
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 10, 1), R(-5, 0, 5, 1), srcCopy, nullptr);
    EXPECT_EQ(dst.Row(0), (V{5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));

    // A source rectangle hanging over the source map's left and bottom edges.
    a_test_map s4(8, 4, 4), d4(8, 4, 4);
    s4.Set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    d4.Fill(0xEE);
    Pix_To_Pix(s4.pix, d4.pix, R(-2, 2, 2, 6), R(0, 0, 4, 4), srcCopy, nullptr);
    EXPECT_EQ(d4.All(),
              (V{0xEE, 0xEE, 9, 10, 0xEE, 0xEE, 13, 14, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    // Entirely outside: nothing drawn. Scaled and hanging over: only readable pixels drawn.
    d4.Fill(0xEE);
    Pix_To_Pix(s4.pix, d4.pix, R(100, 100, 104, 104), R(0, 0, 4, 4), srcCopy, nullptr);
    Pix_To_Pix(s4.pix, d4.pix, R(2, 0, 6, 1), R(0, 0, 4, 2), transparent, nullptr);
    EXPECT_EQ(d4.All(),
              (V{3, 4, 0xEE, 0xEE, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST_F(Transfer_Geometry, copies_within_one_map_do_not_smear) {
    // catches: a downward copy inside one map reading rows it has already overwritten
    for (a_transfer_mode mode : {srcCopy, transparent}) {
        a_test_map m(8, 2, 4);
        m.Set({1, 2, 3, 4, 5, 6, 7, 8});
        Pix_To_Pix(m.pix, m.pix, R(0, 0, 2, 3), R(0, 1, 2, 4), mode, nullptr);
        EXPECT_EQ(m.All(), (V{1, 2, 1, 2, 3, 4, 5, 6})) << mode;
    }
}

TEST_F(Transfer_Geometry, extreme_rectangles_stay_inside) {
    // catches: overflow or runaway loops on rectangles at the 16-bit limits (crafted crops)
    a_test_map src(32, 4, 4), dst(32, 4, 4);
    src.Fill(Bgra(1, 2, 3));
    const Rect huge = R(-32768, -32768, 32767, 32767);
    for (a_transfer_mode mode : {srcCopy, transparent, ditherCopy}) {
        Pix_To_Pix(src.pix, dst.pix, huge, R(0, 0, 4, 4), mode, nullptr);
        Pix_To_Pix(src.pix, dst.pix, R(0, 0, 4, 4), huge, mode, nullptr);
        Pix_To_Pix(src.pix, dst.pix, huge, huge, mode, nullptr);
    }
    EXPECT_EQ(dst.At(3, 3), Bgra(1, 2, 3));
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Transfer_Geometry, clipped_scaled_copy_keeps_its_place) {
    // catches: a clip trimming a scaled source by destination pixel counts, which shifts the picture inside
    // the clip
    a_test_map src(8, 4, 1), dst(8, 8, 1);
    src.Set({10, 20, 30, 40});
    dst.Fill(0);
    a_region clip;
    clip.rgnBBox = R(3, 0, 8, 1);
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 4, 1), R(0, 0, 8, 1), srcCopy, &clip);
    EXPECT_EQ(dst.Row(0), (V{0, 0, 0, 20, 30, 30, 40, 40}));
}

TEST_F(Transfer_Table, combinations_outside_the_table) {
    // catches: reachable depth pairs ending the program, or programming errors drawing anyway
    a_test_map s8(8, 2, 1, 0, 0, gray_ctable), d16(16, 2, 1), d32(32, 4, 1);
    s8.Set({0, 255}); // white, black
    Pix_To_Pix(s8.pix, d16.pix, R(0, 0, 2, 1), R(0, 0, 2, 1), srcCopy, nullptr);
    EXPECT_EQ(d16.Row(0), (V{0x7FFF, 0}));
    Pix_To_Pix(s8.pix, d32.pix, R(0, 0, 2, 1), R(0, 0, 4, 1), srcCopy, nullptr); // scaled 8 → 32
    EXPECT_EQ(d32.Row(0), (V{Bgra(255, 255, 255), Bgra(255, 255, 255), 0, 0}));
    EXPECT_EQ(fails.internal_errors, 0);

    a_test_map s32(32, 1, 1), t32(32, 1, 1), t16(16, 1, 1);
    s32.Set({Bgra(1, 2, 3)});
    t32.Set({Bgra(9, 9, 9)});
    Pix_To_Pix(s32.pix, t32.pix, R(0, 0, 1, 1), R(0, 0, 1, 1), srcOr, nullptr);
    Pix_To_Pix(t16.pix, t16.pix, R(0, 0, 1, 1), R(0, 0, 1, 1), ALPHA, nullptr);
    EXPECT_EQ(fails.internal_errors, 2);
    EXPECT_EQ(t32.At(0, 0), Bgra(9, 9, 9));
}

TEST_F(Transfer_Table, every_combination_stays_inside_its_rectangle) {
    // catches: any depth pair or mode writing outside the destination rectangle (bit neighbours included) or
    // reading outside the source
    const a_transfer_mode modes[] = {srcCopy,   srcOr,     srcXor, srcBic,      notSrcCopy, notSrcOr,
                                     notSrcXor, notSrcBic, blend,  transparent, ditherCopy, ALPHA};
    const Rect dst_rects[] = {R(2, 1, 6, 5), R(1, 1, 7, 4), R(3, 2, 5, 3)}; // same size, larger, smaller
    for (int sd : {1, 8, 16, 24, 32})
        for (int dd : {1, 8, 16, 24, 32})
            for (a_transfer_mode mode : modes)
                for (const Rect& dr : dst_rects) {
                    a_test_map src(sd, 4, 4), dst(dd, 9, 6);
                    for (int i = 0; i < 16; ++i)
                        Row_Put(Pix_Row(src.pix, i / 4), i % 4, sd, 0x5A3C96u * (i + 1));
                    for (int i = 0; i < 54; ++i)
                        Row_Put(Pix_Row(dst.pix, i / 9), i % 9, dd, 0x3355AAu * (i + 3));
                    const V before = dst.All();
                    Pix_To_Pix(src.pix, dst.pix, R(-1, -1, 3, 3), dr, mode, nullptr);
                    const V after = dst.All();
                    for (int i = 0; i < 54; ++i) {
                        int x = i % 9, y = i / 9;
                        bool inside = x >= dr.left && x < dr.right && y >= dr.top && y < dr.bottom;
                        if (inside) continue;
                        ASSERT_EQ(after[i], before[i])
                            << sd << " → " << dd << " mode " << mode << " at " << x << "," << y;
                    }
                }
}

TEST_F(Transfer_Scale, dither_copy_resamples_only_when_scaled) {
    // catches: ditherCopy resampling a same-size copy (it must be an exact srcCopy)
    a_test_map src(32, 3, 1), dst(32, 3, 1);
    src.Set({Bgra(0, 0, 0), Bgra(255, 255, 255), Bgra(0, 0, 0)});
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 3, 1), R(0, 0, 3, 1), ditherCopy, nullptr);
    EXPECT_EQ(dst.All(), src.All());
}
