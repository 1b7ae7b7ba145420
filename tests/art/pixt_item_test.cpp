#include "art/pixt_item.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "tests/art/art_image.h"

#include <gtest/gtest.h>

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::art;

namespace {

constexpr int PB = 1 << PIXT_PACKBITS;
constexpr int LZ = 1 << PIXT_LZW;
constexpr int JP = 1 << PIXT_JPEG;

std::vector<uint8_t> LE32(uint32_t n) {
    return {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
}

std::vector<uint8_t> BE32(uint32_t n) {
    return {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
}

std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.resize(a.size() + b.size());
    std::copy(b.begin(), b.end(), a.end() - std::ptrdiff_t(b.size()));
    return a;
}

} // namespace

TEST(Pixt_Header, refuses_headers_that_do_not_fit) {
    // catches: a picture whose header, rows or data do not fit its item reaching allocation or expansion
    std::vector<uint8_t> plain12(12, 0); // 4 rows of 3 bytes
    struct {
        const char* what;
        std::vector<uint8_t> item;
        bool ok;
    } rows[] = {
        {"plain 8-bit", Build_Pixt(3, 3, 4, 0, 8, plain12), true},
        {"plain one byte short", Build_Pixt(3, 3, 4, 0, 8, std::vector<uint8_t>(11)), false},
        {"padded rows", Build_Pixt(4, 3, 3, 0, 8, plain12), true},
        {"rowbytes below the width", Build_Pixt(5, 3, 2, 0, 16, plain12), false},
        {"32-bit rowbytes below 4 × width", Build_Pixt(11, 3, 1, 0, 32, plain12), false},
        {"width 0", Build_Pixt(3, 0, 4, 0, 8, plain12), false},
        {"negative height", Build_Pixt(3, 3, -4, 0, 8, plain12), false},
        {"negative rowbytes", Build_Pixt(-3, 3, 4, 0, 8, plain12), false},
        {"depth 24", Build_Pixt(9, 3, 1, 0, 24, plain12), false},
        {"depth 1", Build_Pixt(3, 3, 4, 0, 1, plain12), false},
        {"rowbytes 16384", Build_Pixt(16384, 1, 1, 0, 8, std::vector<uint8_t>(16384)), false},
        {"shorter than a header", std::vector<uint8_t>(7), false},
        {"packbits length matches", Build_Pixt(3, 3, 4, PB, 8, Join(LE32(12), {139, 0})), true},
        {"packbits length stored big-endian", Build_Pixt(3, 3, 4, PB, 8, Join(BE32(12), {139, 0})), false},
        {"packbits length not rowbytes × height", Build_Pixt(3, 3, 4, PB, 8, Join(LE32(13), {139, 0})),
         false},
        {"packbits without data", Build_Pixt(3, 3, 4, PB, 8, LE32(12)), false},
        {"lzw length matches", Build_Pixt(3, 3, 4, LZ, 8, Join(BE32(12), std::vector<uint8_t>(12))), true},
        {"lzw length too large for its data", Build_Pixt(3, 3, 4, LZ, 8, Join(BE32(12), {0, 0, 0})), false},
        {"lzw without length", Build_Pixt(3, 3, 4, LZ, 8, {0, 0, 0}), false},
        {"jpeg at depth 8", Build_Pixt(3, 3, 4, JP, 8, plain12), false},
        {"jpeg without data", Build_Pixt(12, 3, 4, JP, 32, {}), false},
    };
    for (const auto& r : rows) {
        a_kpixt_header h;
        EXPECT_EQ(Pixt_Read_Header(r.item.data(), r.item.size(), h), r.ok) << r.what;
    }
}

TEST(Pixt_Header, encoding_is_chosen_jpeg_then_packbits_then_lzw) {
    // catches: the compression tested in the wrong order when several flags are set
    EXPECT_EQ(Pixt_Encoding(JP | PB | LZ), PIXT_ENC_JPEG);
    EXPECT_EQ(Pixt_Encoding(PB | LZ), PIXT_ENC_PACKBITS);
    EXPECT_EQ(Pixt_Encoding(LZ | (1 << PIXT_GRAY)), PIXT_ENC_LZW);
    EXPECT_EQ(Pixt_Encoding((1 << PIXT_TRANSPARENT) | (1 << PIXT_CONFORMED)), PIXT_ENC_NONE);
}

TEST(Pixt_Expand, pixels_in_memory_byte_order) {
    // catches: 16-bit values left big-endian, 32-bit pixels not turned into blue, green, red, alpha,
    // or row padding rewritten
    struct {
        const char* what;
        std::vector<uint8_t> item;
        std::vector<uint8_t> want;
    } rows[] = {
        {"8-bit as it is", Build_Pixt(2, 2, 1, 0, 8, {7, 9}), {7, 9}},
        {"16-bit, one pad byte",
         Build_Pixt(5, 2, 1, 0, 16, {0x7C, 0x00, 0x12, 0x34, 0xEE}),
         {0x00, 0x7C, 0x34, 0x12, 0xEE}},
        {"32-bit ARGB, two rows",
         Build_Pixt(4, 1, 2, 0, 32, {1, 2, 3, 4, 5, 6, 7, 8}),
         {4, 3, 2, 1, 8, 7, 6, 5}},
        {"32-bit from packbits",
         Build_Pixt(8, 2, 1, PB, 32, Join(LE32(8), {252, 0xFF, 2, 0x10, 0x20, 0x30})),
         {0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0x20, 0x10, 0xFF}},
        {"16-bit from lzw",
         Build_Pixt(2, 1, 1, LZ, 16,
                    Join(BE32(2),
                         [] {
                             a_code_packer p;
                             p.Put(0x01, 9);
                             p.Put(0x02, 9);
                             p.Put(257, 9);
                             return p.bytes;
                         }())),
         {0x02, 0x01}},
    };
    for (const auto& r : rows) {
        a_kpixt_header h;
        ASSERT_TRUE(Pixt_Read_Header(r.item.data(), r.item.size(), h)) << r.what;
        std::vector<uint8_t> bits(Pixt_Bits_Len(h));
        ASSERT_TRUE(Pixt_Expand(r.item.data(), r.item.size(), h, bits.data())) << r.what;
        EXPECT_EQ(bits, r.want) << r.what;
    }
}

TEST(Pixt_Expand, jpeg_data_through_the_image_codec) {
    // catches: JPEG rows copied with the wrong row length, a size other than the header's
    // accepted, or damaged JPEG data accepted
    Codec_Init(Qt_Image_Codec(), a_codec_limits{4096, 4096, 4096 * 4096});
    // A 5 × 3 picture, left part red, right column blue, encoded by the codec.
    std::vector<uint8_t> src(5 * 3 * 4);
    for (int i = 0; i < 15; ++i) {
        bool right = i % 5 == 4;
        src[size_t(4 * i) + 0] = right ? 255 : 0; // blue
        src[size_t(4 * i) + 2] = right ? 0 : 255; // red
        src[size_t(4 * i) + 3] = 255;
    }
    std::vector<uint8_t> jpeg;
    ASSERT_EQ(Codec_Encode(Codec_Code("JPEG"), a_codec_image{src.data(), 20, 5, 3, false}, 72, 100, jpeg),
              CODEC_OK);
    struct {
        const char* what;
        int rowbytes, width, height;
        bool ok;
    } rows[] = {
        {"padded rows", 24, 5, 3, true},
        {"tight rows", 20, 5, 3, true},
        {"width differs", 24, 6, 3, false},
        {"height differs", 24, 5, 2, false},
    };
    for (const auto& r : rows) {
        std::vector<uint8_t> item = Build_Pixt(r.rowbytes, r.width, r.height, JP, 32, jpeg);
        a_kpixt_header h;
        ASSERT_EQ(Pixt_Read_Header(item.data(), item.size(), h), r.ok) << r.what;
        if (!r.ok) {
            // Expanding anyway still answers false without writing outside the rows.
            std::vector<uint8_t> bits(Pixt_Bits_Len(h) + 8, 0xEE);
            EXPECT_FALSE(Pixt_Expand_JPEG(jpeg.data(), jpeg.size(), h, bits.data())) << r.what;
            EXPECT_EQ(bits[Pixt_Bits_Len(h)], 0xEE) << r.what;
            continue;
        }
        std::vector<uint8_t> bits(Pixt_Bits_Len(h) + 8, 0xEE);
        EXPECT_TRUE(Pixt_Expand(item.data(), item.size(), h, bits.data())) << r.what;
        EXPECT_EQ(bits[Pixt_Bits_Len(h)], 0xEE) << r.what;
        for (int y = 0; y < 3; ++y) {
            const uint8_t* row = bits.data() + y * r.rowbytes;
            EXPECT_GT(row[2], 200) << r.what; // red at the left
            EXPECT_LT(row[0], 60) << r.what;
            EXPECT_GT(row[4 * 4 + 0], 160) << r.what; // blue in the right column
            EXPECT_EQ(row[3], 0) << r.what;           // no alpha in JPEG pictures
        }
    }
    // A JPEG whose header is sound but whose data is cut short: refused at the header or decode.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2));
    std::vector<uint8_t> damaged = Build_Pixt(20, 5, 3, JP, 32, cut);
    a_kpixt_header h;
    std::vector<uint8_t> bits(20 * 3);
    EXPECT_FALSE(Pixt_Read_Header(damaged.data(), damaged.size(), h) &&
                 Pixt_Expand(damaged.data(), damaged.size(), h, bits.data()));
    Codec_Shutdown();
}
