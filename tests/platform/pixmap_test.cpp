#include <cstring>

#include "platform/pixel_cursor.h"
#include "platform/pixmap.h"
#include "platform/owner_internal.h"
#include "platform_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

class Pixel_Map : public Platform_Test {
  protected:
    void TearDown() override {
        Dispose_PixMap(pix);
        Dispose_PixMap(other);
        PixMap_Set_Alloc_Limit(0);
        Platform_Test::TearDown();
    }
    PixMap pix{};
    PixMap other{};
};

TEST_F(Pixel_Map, row_bytes_follow_the_row_rule_and_the_14_bit_limit) {
    // catches: rows not padded to 32 bits, or a row too long for 14 bits accepted (rows then overlap)
    struct Case {
        int32_t width;
        int16_t depth;
        OSErr err;
        int32_t rowbytes;
    } cases[] = {
        {1, 8, noErr, 4},         {33, 1, noErr, 8},       {4095, 32, noErr, 16380}, {4096, 32, paramErr, 0},
        {16380, 8, noErr, 16380}, {16381, 8, paramErr, 0}, // 16,384 bytes would mask to 0
        {8190, 16, noErr, 16380}, {8191, 16, paramErr, 0}, {5460, 24, noErr, 16380}, {3, 24, noErr, 12},
        {10, 12, paramErr, 0}, // unsupported depth
    };
    for (const Case& k : cases) {
        PixMap p{};
        OSErr err = New_PixMap(p, MakeRect(0, 0, k.width, 2), k.depth, nullptr);
        EXPECT_EQ(err, k.err) << k.width << "x" << k.depth;
        if (err == noErr) {
            EXPECT_EQ(PixMap_RowBytes(p), k.rowbytes & 0x3FFF) << k.width << "x" << k.depth;
            EXPECT_EQ(PixMap_Len(p), 2 * PixMap_RowBytes(p));
        } else {
            EXPECT_TRUE(Is_Null_PixMap(p));
        }
        Dispose_PixMap(p);
    }
}

TEST_F(Pixel_Map, empty_bounds_give_a_map_without_pixels) {
    // catches: whole-map operations or cursors touching memory of a map that has none
    ASSERT_EQ(New_PixMap(pix, MakeRect(5, 5, 5, 9), 32, nullptr), noErr);
    EXPECT_TRUE(Is_Null_PixMap(pix));
    PixMap32_Fill(pix, Make_Pixel32(1, 2, 3));
    PixMap_Invert(pix);
    PixMap_FlipX(pix);
    PixMap_FlipY(pix);
    a_pix_cursor c;
    c.Init(pix);
    c.Put32(5, 5, Make_Pixel32(1, 1, 1));
    EXPECT_EQ(c.Get32(5, 5).raw, 0u);
    ASSERT_EQ(PixMap_Resize(pix, MakeRect(0, 0, 2, 2)), noErr);
    EXPECT_EQ(PixMap_Len(pix), 16);
    ASSERT_EQ(PixMap_Resize(pix, MakeRect(0, 0, -4, 2)), noErr);
    EXPECT_TRUE(Is_Null_PixMap(pix));
}

TEST_F(Pixel_Map, header_fields_by_depth) {
    // catches: a direct-colour map described as indexed, or the format tag missing for the codec
    struct Case {
        int16_t depth, type, count, size;
        uint32_t tag;
    } cases[] = {{1, 0, 1, 1, 0},
                 {8, 0, 1, 8, 0},
                 {16, 16, 3, 5, PIXEL_FORMAT_L555},
                 {24, 16, 3, 8, 0},
                 {32, 16, 3, 8, PIXEL_FORMAT_BGRA}};
    for (const Case& k : cases) {
        PixMap p{};
        ASSERT_EQ(New_PixMap(p, MakeRect(0, 0, 4, 4), k.depth, gray_ctable), noErr);
        EXPECT_EQ(p.pixelType, k.type);
        EXPECT_EQ(p.cmpCount, k.count);
        EXPECT_EQ(p.cmpSize, k.size);
        EXPECT_EQ(p.planeBytes, k.tag);
        EXPECT_EQ(p.hRes, 72 << 16);
        for (int32_t i = 0; i < PixMap_Len(p); ++i)
            ASSERT_EQ(p.baseAddr[i], 0);
        Dispose_PixMap(p);
        EXPECT_TRUE(Is_Null_PixMap(p));
    }
}

TEST_F(Pixel_Map, offset_bounds_address_the_first_pixel) {
    // catches: addressing that ignores bounds.topLeft (writes land one row or column off)
    ASSERT_EQ(New_PixMap(pix, MakeRect(-20, -10, -16, -7), 8, nullptr), noErr);
    a_pix_cursor c;
    c.Init(pix);
    c.Put8(-20, -10, 7);
    c.Put8(-17, -8, 9);
    c.Put8(-16, -8, 99); // outside: ignored
    EXPECT_EQ(pix.baseAddr[0], 7);
    EXPECT_EQ(pix.baseAddr[2 * 4 + 3], 9);
    EXPECT_EQ(c.Get8(-20, -11), 0);
    int nonzero = 0;
    for (int32_t i = 0; i < PixMap_Len(pix); ++i)
        nonzero += pix.baseAddr[i] != 0;
    EXPECT_EQ(nonzero, 2);
}

TEST_F(Pixel_Map, fill_byte_and_unfilled_maps_keep_padding_and_tail_zero) {
    // catches: a fill missing some rows or the tail, or an unfilled map whose row padding or
    // tail slack holds stray bytes (whole-row copies and vector reads past the end then vary)
    PixMap_Set_Alloc_Limit(1000);
    EXPECT_EQ(New_PixMap(pix, MakeRect(0, 0, 100, 100), 8, nullptr, PIXMAP_UNFILLED), memFullErr);
    PixMap_Set_Alloc_Limit(0);
    ASSERT_EQ(New_PixMap(pix, MakeRect(3, 2, 8, 5), 8, nullptr, 0xFF), noErr);
    const int32_t len = PixMap_Len(pix);
    for (int32_t i = 0; i < len + PIXMAP_TAIL_SLACK; ++i)
        ASSERT_EQ(pix.baseAddr[i], 0xFF) << i;
    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 5, 3), 8, nullptr, PIXMAP_UNFILLED), noErr);
    const int32_t rb = other.rowBytes & 0x3FFF;
    ASSERT_EQ(rb, 8);
    for (int32_t v = 0; v < 3; ++v)
        for (int32_t x = 5; x < rb; ++x)
            EXPECT_EQ(other.baseAddr[v * rb + x], 0) << v << "," << x;
    for (int32_t i = 0; i < PIXMAP_TAIL_SLACK; ++i)
        EXPECT_EQ(other.baseAddr[3 * rb + i], 0) << i;
}

TEST_F(Pixel_Map, creation_failures_are_results_not_crashes) {
    // catches: a failed allocation ending the program or leaving a half-built map
    PixMap_Set_Alloc_Limit(1000);
    EXPECT_EQ(New_PixMap(pix, MakeRect(0, 0, 100, 100), 8, nullptr), memFullErr);
    EXPECT_TRUE(Is_Null_PixMap(pix));
    EXPECT_EQ(New_PixMap(pix, MakeRect(0, 0, 10, 10), 8, nullptr), noErr);
    EXPECT_EQ(PixMap_Resize(pix, MakeRect(0, 0, 100, 100)), memFullErr);
    EXPECT_TRUE(Is_Null_PixMap(pix));
    EXPECT_EQ(pix.pixelSize, 8); // depth kept for a later retry
    EXPECT_EQ(fails.out_of_memory, 0);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Pixel_Map, whole_map_operations_cover_alignment_bytes) {
    // catches: fills, inverts or remaps that stop at the last pixel and leave row padding stale
    ASSERT_EQ(New_PixMap(pix, MakeRect(0, 0, 3, 2), 8, nullptr), noErr); // rowBytes 4
    PixMap8_Fill(pix, 0x11);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pix.baseAddr[i], 0x11);
    PixMap_Invert(pix);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pix.baseAddr[i], 0xEE);
    a_8_to_8_mapping m;
    for (int i = 0; i < 256; ++i)
        m.m[i] = uint8_t(i / 2);
    PixMap8_To_8(pix, m);
    EXPECT_EQ(pix.baseAddr[7], 0x77);

    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 3, 1), 16, nullptr), noErr); // 6 bytes → 8
    PixMap16_Fill(other, 0x7C1F);
    const uint8_t want16[8] = {0x1F, 0x7C, 0x1F, 0x7C, 0x1F, 0x7C, 0x1F, 0x7C};
    EXPECT_EQ(std::memcmp(other.baseAddr, want16, 8), 0);
    Dispose_PixMap(other);
    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 2, 2), 32, nullptr), noErr);
    PixMap32_Fill(other, Make_Pixel32(1, 2, 3, 4));
    EXPECT_EQ(other.baseAddr[12], 3); // blue first
    EXPECT_EQ(other.baseAddr[14], 1);
    EXPECT_EQ(other.baseAddr[15], 4);
    PixMap_Zero(other);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(other.baseAddr[i], 0);
}

TEST_F(Pixel_Map, flips_mirror_pixels_not_bytes) {
    // catches: FlipX of a 1-bit map reversing whole bytes (padding bits move into the picture)
    ASSERT_EQ(New_PixMap(pix, MakeRect(0, 0, 10, 2), 1, nullptr), noErr);
    a_pix_cursor c;
    c.Init(pix);
    c.PutBit(0, 0, true);
    c.PutBit(3, 1, true);
    PixMap_FlipX(pix);
    EXPECT_TRUE(c.GetBit(9, 0));
    EXPECT_TRUE(c.GetBit(6, 1));
    EXPECT_FALSE(c.GetBit(0, 0));
    EXPECT_EQ(pix.baseAddr[1] & 0x3F, 0); // bits past the width stay clear
    PixMap_FlipY(pix);
    EXPECT_TRUE(c.GetBit(9, 1));
    EXPECT_TRUE(c.GetBit(6, 0));

    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 3, 1), 32, nullptr), noErr);
    a_pix_cursor d;
    d.Init(other);
    d.Put32(0, 0, Make_Pixel32(1, 2, 3, 4));
    d.Put32(2, 0, Make_Pixel32(9, 9, 9, 9));
    PixMap_FlipX(other);
    EXPECT_EQ(d.Get32(2, 0).raw, Make_Pixel32(1, 2, 3, 4).raw);
    EXPECT_EQ(d.Get32(0, 0).raw, Make_Pixel32(9, 9, 9, 9).raw);
}

TEST_F(Pixel_Map, bounding_box_of_non_empty_pixels) {
    // catches: an off-by-one at the exclusive right/bottom, or white 16-bit pixels counted as ink
    ASSERT_EQ(New_PixMap(pix, MakeRect(-5, -5, 15, 15), 8, nullptr), noErr);
    Rect b;
    PixMap_Bounding(pix, pix.bounds, b);
    EXPECT_TRUE(EqualRect(b, Rect{0, 0, 0, 0})); // all zero
    a_pix_cursor c;
    c.Init(pix);
    c.Put8(2, 3, 1);
    c.Put8(7, -1, 1);
    PixMap_Bounding(pix, pix.bounds, b);
    EXPECT_TRUE(EqualRect(b, MakeRect(2, -1, 8, 4)));
    PixMap_Bounding(pix, MakeRect(0, 0, 5, 5), b); // the search limits the scan
    EXPECT_TRUE(EqualRect(b, MakeRect(2, 3, 3, 4)));

    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 4, 4), 16, nullptr), noErr);
    PixMap16_Fill(other, WHITE_16);
    PixMap_Bounding(other, other.bounds, b);
    EXPECT_TRUE(EqualRect(b, Rect{0, 0, 0, 0}));
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Pixel_Map, conversion_to_one_bit_and_alpha_extraction) {
    // catches: near-white pixels treated as white, or the alpha flags reporting the wrong way round
    ASSERT_EQ(New_PixMap(pix, MakeRect(0, 0, 3, 1), 32, nullptr), noErr);
    a_pix_cursor c;
    c.Init(pix);
    c.Put32(0, 0, Make_Pixel32(255, 255, 255, 0));
    c.Put32(1, 0, Make_Pixel32(255, 255, 254, 255));
    c.Put32(2, 0, Make_Pixel32(0, 0, 0, 128));
    ASSERT_EQ(New_PixMap(other, pix.bounds, 1, nullptr), noErr);
    PixMap8_Fill(other, 0xFF); // cleared first
    PixMap32_To_1(pix, other);
    EXPECT_EQ(other.baseAddr[0], 0x60); // pixels 1 and 2 set

    PixMap alpha{};
    ASSERT_EQ(New_PixMap(alpha, pix.bounds, 8, gray_ctable), noErr);
    bool transp = false, opaque = false;
    Pix32_To_Alpha(pix, alpha, transp, opaque);
    EXPECT_EQ(alpha.baseAddr[0], 0);
    EXPECT_EQ(alpha.baseAddr[1], 255);
    EXPECT_EQ(alpha.baseAddr[2], 128);
    EXPECT_TRUE(transp);
    EXPECT_TRUE(opaque);
    Dispose_PixMap(alpha);
}

TEST_F(Pixel_Map, copy_refuses_a_destination_that_holds_pixels) {
    // catches: PixMap_Copy leaking or overwriting a destination that already owns memory
    ASSERT_EQ(New_PixMap(pix, MakeRect(2, 3, 7, 5), 16, nullptr), noErr);
    PixMap16_Fill(pix, 0x1234);
    ASSERT_EQ(PixMap_Copy(pix, other), noErr);
    EXPECT_TRUE(EqualRect(other.bounds, pix.bounds));
    EXPECT_EQ(std::memcmp(other.baseAddr, pix.baseAddr, size_t(PixMap_Len(pix))), 0);
    uint8_t* before = other.baseAddr;
    EXPECT_EQ(PixMap_Copy(pix, other), paramErr);
    EXPECT_EQ(other.baseAddr, before);
}

TEST_F(Pixel_Map, cursors_per_depth_and_generic_conversions) {
    // catches: 16-bit components widened by a plain shift, or a 24-bit cursor moving 4 bytes
    ASSERT_EQ(New_PixMap(pix, MakeRect(0, 0, 2, 1), 24, nullptr), noErr);
    a_pix_cursor c;
    c.Init(pix);
    c.Put32(1, 0, Make_Pixel32(10, 20, 30, 40));
    EXPECT_EQ(pix.baseAddr[3], 30); // b, g, r at byte 3
    EXPECT_EQ(pix.baseAddr[5], 10);
    EXPECT_EQ(c.Get32(1, 0).a, 0); // the fourth byte reads as 0
    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 1, 1), 16, nullptr), noErr);
    GenericPixB_Init(other);
    GenericPixB_PutDot32(0, 0, Make_Pixel32(255, 128, 7));
    EXPECT_EQ(Pix16B_GetDot(0, 0), 0); // the B cursor of the 16-bit family is not bound
    Pix16A_Init(other);
    EXPECT_EQ(Pix16A_GetDot(0, 0), (31 << 10) | (16 << 5) | 0);
    GenericPixA_Init(other);
    a_win_pixel32 p;
    GenericPixA_GetDot32(0, 0, p);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 132); // 16 × 8 + 16 div 4
    Dispose_PixMap(other);
    ASSERT_EQ(New_PixMap(other, MakeRect(0, 0, 1, 1), 8, nullptr), noErr);
    PixB_Init(other);
    PixB_PutDot(0, 0, 200);
    PixB_ScaleDot(0, 0, 128);
    EXPECT_EQ(PixB_GetDot(0, 0), 100); // 200 × 128 div 255
    Pix_Cursors_Reset();
}

} // namespace
