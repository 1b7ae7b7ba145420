// Pixel maps and masked worlds in the chunk container.

#include "files/chunk.h"
#include "files/chunk_pixmap.h"
#include "files/chunk_values.h"
#include "files/chunk_world.h"
#include "platform/pixmap_owner.h"
#include "platform/byte_order.h"
#include "platform/platform_init.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::files;

namespace {

class Chunk_Pix : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform_Reset();
        Chunk_Reset();
        Chunk_Init_Memory(&mem_, 0);
    }
    void TearDown() override {
        Chunk_Reset();
        Platform_Reset();
    }
    std::vector<uint8_t> mem_;
};

// A map whose every byte differs (the value pattern is i * 7 + 3), so a misplaced byte shows.
a_pixmap_owner Patterned(const Rect& bounds, int16_t depth) {
    a_pixmap_owner pix;
    EXPECT_EQ(New_PixMap(pix, bounds, depth, nullptr), noErr);
    for (int32_t i = 0; i < PixMap_Len(*pix); ++i)
        pix->baseAddr[i] = uint8_t(i * 7 + 3);
    return pix;
}

// The value of pixel (row, col) as bytes of the map.
std::vector<uint8_t> Pixel_Bytes(const PixMap& pix, int32_t row, int32_t col) {
    const uint8_t* r = PixMap_Row(pix, row);
    int32_t c = col - pix.bounds.left;
    if (pix.pixelSize == 1) return {uint8_t((r[c >> 3] >> (7 - (c & 7))) & 1)};
    int32_t n = pix.pixelSize / 8;
    return std::vector<uint8_t>(r + c * n, r + c * n + n);
}

// A chunk body written by hand: version, compression, bounds, subset/depth, row bytes.
std::vector<uint8_t> Body(int16_t version, const Rect& bounds, const Rect& subset, int16_t depth,
                          size_t row_bytes) {
    a_byte_writer w;
    w.Write_S16BE(version);
    w.Write_S16BE(0);
    for (int16_t v : {bounds.top, bounds.left, bounds.bottom, bounds.right})
        w.Write_S16BE(v);
    if (version == 2)
        for (int16_t v : {subset.top, subset.left, subset.bottom, subset.right})
            w.Write_S16BE(v);
    w.Write_S16BE(depth);
    w.Write_Zeros(row_bytes);
    return w.Take();
}

} // namespace

TEST_F(Chunk_Pix, every_depth_round_trips_its_subset) {
    // catches: a pixel order or bit order that differs between writer and reader, rows of the
    // wrong length, pixels outside the subset not reading back as zero, negative bounds mishandled
    const Rect bounds{-10, -20, 7, 13}; // 17 rows × 33 columns, starting at (−10, −20)
    const Rect subset{-8, -19, 5, -10}; // 9 columns: a 1-bit row record of 2 bytes
    for (int16_t depth : {1, 8, 16, 32}) {
        SCOPED_TRACE(depth);
        mem_.clear();
        Chunk_Init_Memory(&mem_, 0);
        const a_pixmap_owner src_owner = Patterned(bounds, depth);
        const PixMap& src = *src_owner;
        Chunk_WritePix(Chunk_Label("PIXM"), depth, src, subset);
        a_pixmap_owner back_owner;
        PixMap& back = *back_owner;
        Chunk_ReadPix(Chunk_Label("PIXM"), depth, back);
        ASSERT_FALSE(Is_Null_PixMap(back));
        EXPECT_TRUE(EqualRect(back.bounds, bounds));
        EXPECT_EQ(back.pixelSize, depth);
        for (int32_t row = bounds.top; row < bounds.bottom; ++row)
            for (int32_t col = bounds.left; col < bounds.right; ++col) {
                bool inside =
                    row >= subset.top && row < subset.bottom && col >= subset.left && col < subset.right;
                std::vector<uint8_t> want = Pixel_Bytes(src, row, col);
                if (!inside) want.assign(want.size(), 0);
                ASSERT_EQ(Pixel_Bytes(back, row, col), want) << row << "," << col;
            }
        EXPECT_EQ(g_chunk.defects, 0);
    }
}

TEST_F(Chunk_Pix, stored_rows_have_the_file_layout) {
    // catches: 16-bit values written in memory order, 32-bit pixels not reordered to r, g, b, a,
    // a 1-bit row of width 9 taking other than 2 bytes
    a_pixmap_owner p32_owner, p16_owner, p1_owner;
    PixMap &p32 = *p32_owner, &p16 = *p16_owner, &p1 = *p1_owner;
    ASSERT_EQ(New_PixMap(p32_owner, Rect{0, 0, 1, 1}, 32, nullptr), noErr);
    ASSERT_EQ(New_PixMap(p16_owner, Rect{0, 0, 1, 1}, 16, nullptr), noErr);
    ASSERT_EQ(New_PixMap(p1_owner, Rect{0, 0, 1, 9}, 1, nullptr), noErr);
    p32.baseAddr[0] = 0xB0, p32.baseAddr[1] = 0x60, p32.baseAddr[2] = 0x70, p32.baseAddr[3] = 0xA0;
    Put_U16LE(p16.baseAddr, 0x7C1F);
    p1.baseAddr[0] = 0x81, p1.baseAddr[1] = 0x80;
    Chunk_WritePix(Chunk_Label("P32 "), 1, p32, p32.bounds);
    Chunk_WritePix(Chunk_Label("P16 "), 1, p16, p16.bounds);
    Chunk_WritePix(Chunk_Label("P1  "), 1, p1, p1.bounds);
    const std::vector<uint8_t> rows_at_22[] = {{0x70, 0x60, 0xB0, 0xA0}, {0x7C, 0x1F}, {0x81, 0x80}};
    size_t at = 0;
    for (const std::vector<uint8_t>& row : rows_at_22) {
        int32_t len = int32_t(Get_U32BE(mem_.data() + at + 8));
        EXPECT_EQ(len, 22 + int32_t(row.size()));
        EXPECT_EQ(std::vector<uint8_t>(mem_.begin() + long(at) + 12 + 22, mem_.begin() + long(at) + 12 + len),
                  row);
        at += 12 + size_t(len);
    }
    EXPECT_EQ(at, mem_.size());
}

TEST_F(Chunk_Pix, the_writer_cuts_the_subset_to_the_map) {
    // catches: a subset outside the map making the writer read outside the pixels
    const a_pixmap_owner src_owner = Patterned(Rect{0, 0, 4, 4}, 8);
    const PixMap& src = *src_owner;
    Chunk_WritePix(Chunk_Label("CUT "), 1, src, Rect{2, 2, 100, 100});
    a_pixmap_owner back_owner;
    PixMap& back = *back_owner;
    Chunk_ReadPix(Chunk_Label("CUT "), 1, back);
    ASSERT_FALSE(Is_Null_PixMap(back));
    EXPECT_EQ(Pixel_Bytes(back, 3, 3), Pixel_Bytes(src, 3, 3));
    EXPECT_EQ(Pixel_Bytes(back, 1, 1), std::vector<uint8_t>{0});
    // One 8-bit record of 2 pixels per row for rows 2 and 3: 22 + 4 body bytes.
    EXPECT_EQ(Get_U32BE(mem_.data() + 8), 26u);
}

TEST_F(Chunk_Pix, damaged_bodies_give_a_null_map_and_a_defect) {
    // catches: unchecked bounds, subsets, depths and row counts from a file leading to huge
    // allocations or writes outside the pixel map
    struct a_case {
        const char* what;
        std::vector<uint8_t> body;
    };
    const Rect b{0, 0, 4, 4};
    const a_case cases[] = {
        {"version 3", Body(3, b, b, 8, 16)},
        {"depth 4", Body(2, b, b, 4, 8)},
        {"depth 24", Body(2, b, b, 24, 48)},
        {"subset below the bounds", Body(2, b, Rect{2, 0, 6, 4}, 8, 16)},
        {"subset left of the bounds", Body(2, b, Rect{0, -3, 4, 2}, 8, 20)},
        {"empty bounds", Body(2, Rect{0, 0, 0, 4}, Rect{0, 0, 0, 0}, 8, 0)},
        {"huge bounds", Body(2, Rect{-32768, -32768, 32767, 32767}, Rect{0, 0, 1, 1}, 32, 4)},
        {"rows missing", Body(2, b, b, 32, 20)},
        {"header cut short", std::vector<uint8_t>{0, 2, 0, 0, 0, 0}},
        {"version 1 rows missing", Body(1, b, b, 8, 6)},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        mem_.clear();
        Chunk_Init_Memory(&mem_, 0);
        a_byte_writer w;
        w.Write_Bytes(reinterpret_cast<const uint8_t*>("BAD "), 4);
        w.Write_S32BE(1);
        w.Write_S32BE(int32_t(c.body.size()));
        w.Write_Bytes(c.body.data(), c.body.size());
        mem_ = w.Take();
        a_pixmap_owner back_owner;
        PixMap& back = *back_owner;
        Chunk_ReadPix(Chunk_Label("BAD "), 1, back);
        EXPECT_TRUE(Is_Null_PixMap(back));
        EXPECT_EQ(g_chunk.defects, 1);
    }
}

TEST_F(Chunk_Pix, version_1_rows_are_whole_words_with_0_and_255_exchanged) {
    // catches: version-1 rows read with the version-2 length, or the 0/255 exchange missing or
    // touching other values
    a_byte_writer w;
    w.Write_Bytes(reinterpret_cast<const uint8_t*>("OLD "), 4);
    w.Write_S32BE(1);
    const uint8_t rows[2][4] = {{0, 255, 7, 0xEE}, {1, 254, 0, 0xEE}}; // 3 pixels, 4-byte rows
    std::vector<uint8_t> body = Body(1, Rect{0, 0, 2, 3}, Rect{}, 8, 0);
    for (const auto& r : rows)
        body.insert(body.end(), r, r + 4);
    w.Write_S32BE(int32_t(body.size()));
    w.Write_Bytes(body.data(), body.size());
    mem_ = w.Take();
    a_pixmap_owner back_owner;
    PixMap& back = *back_owner;
    Chunk_ReadPix(Chunk_Label("OLD "), 1, back);
    ASSERT_FALSE(Is_Null_PixMap(back));
    EXPECT_EQ(back.pmTable, gray_ctable);
    const uint8_t want[2][3] = {{255, 0, 7}, {1, 254, 255}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(PixMap_Row(back, r)[c], want[r][c]) << r << c;
    EXPECT_EQ(g_chunk.err, CHUNK_NO_ERR);
}

TEST_F(Chunk_Pix, null_maps_and_empty_subsets) {
    // catches: a null map writing a chunk, or an empty subset writing rows / failing to read
    PixMap none;
    Null_PixMap(none);
    Chunk_WritePix(Chunk_Label("NONE"), 1, none, Rect{0, 0, 5, 5});
    EXPECT_TRUE(mem_.empty());
    const a_pixmap_owner src_owner = Patterned(Rect{0, 0, 3, 5}, 32);
    const PixMap& src = *src_owner;
    Chunk_WritePix(Chunk_Label("EMPT"), 1, src, Rect{2, 2, 2, 9});
    EXPECT_EQ(mem_.size(), 12u + 22u);
    a_pixmap_owner back_owner;
    PixMap& back = *back_owner;
    Chunk_ReadPix(Chunk_Label("EMPT"), 1, back);
    ASSERT_FALSE(Is_Null_PixMap(back));
    EXPECT_TRUE(EqualRect(back.bounds, src.bounds));
    for (int32_t i = 0; i < PixMap_Len(back); ++i)
        ASSERT_EQ(back.baseAddr[i], 0);
    a_pixmap_owner missing_owner;
    PixMap& missing = *missing_owner;
    Chunk_ReadPix(Chunk_Label("NONE"), 1, missing);
    EXPECT_TRUE(Is_Null_PixMap(missing));
}

TEST_F(Chunk_Pix, masked_worlds_round_trip_and_are_checked) {
    // catches: fore and mask stored under the wrong labels or bounds, or a stored mask of
    // another depth or size being accepted as the coverage of the fore world
    a_masked_gworld_owner mw;
    const Rect bounds{0, 0, 3, 5};
    ASSERT_EQ(New_MW(bounds, mw), noErr);
    for (int32_t i = 0; i < PixMap_Len(mw->fore->pix); ++i)
        mw->fore->pix.baseAddr[i] = uint8_t(i);
    for (int32_t i = 0; i < PixMap_Len(mw->mask->pix); ++i)
        mw->mask->pix.baseAddr[i] = uint8_t(200 - i);
    Chunk_WriteMW(Chunk_Label("CLIP"), Chunk_Label("CLIM"), 4, *mw);
    a_masked_gworld_owner back;
    Chunk_ReadMW(Chunk_Label("CLIP"), Chunk_Label("CLIM"), 4, back);
    ASSERT_NE(back->fore, nullptr);
    ASSERT_NE(back->mask, nullptr);
    EXPECT_TRUE(EqualRect(back->bounds, bounds));
    EXPECT_EQ(back->mask->pix.pmTable, gray_ctable);
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t col = 0; col < 5; ++col) {
            ASSERT_EQ(Pixel_Bytes(back->fore->pix, row, col), Pixel_Bytes(mw->fore->pix, row, col));
            ASSERT_EQ(Pixel_Bytes(back->mask->pix, row, col), Pixel_Bytes(mw->mask->pix, row, col));
        }

    // A "mask" that is a 32-bit map is refused with the whole masked world.
    mem_.clear();
    Chunk_Init_Memory(&mem_, 0);
    Chunk_WriteWorld(Chunk_Label("CLIP"), 5, mw->fore, bounds);
    Chunk_WriteWorld(Chunk_Label("CLIM"), 5, mw->fore, bounds);
    Chunk_ReadMW(Chunk_Label("CLIP"), Chunk_Label("CLIM"), 5, back);
    EXPECT_EQ(back->fore, nullptr);
    EXPECT_EQ(back->mask, nullptr);
    EXPECT_EQ(g_chunk.defects, 1);
}
