// The generator's item formats, checked against the independent reader.

#include "independent_reader.h"
#include "tools/art_generator/art_file_writer.h"
#include "tools/art_generator/pixel_codecs.h"
#include "tools/art_generator/pixt_item.h"
#include "tools/art_generator/sound_items.h"

#include <gtest/gtest.h>

using namespace tamrin::tools::art_generator;

namespace {

Bytes Pseudo_Random(size_t n, uint32_t seed) {
    Bytes b(n);
    for (auto& v : b) {
        seed = seed * 1103515245u + 12345u;
        v = uint8_t(seed >> 16);
    }
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(ArtGen_PackBits, round_trips_in_bounded_pieces) {
    // catches: runs or literals that cross a 32,000-byte piece or a wrong run header (129 copies)
    const struct {
        const char* what;
        Bytes in;
    } cases[] = {
        {"one byte", Bytes{7}},
        {"two equal bytes at the end", Bytes{1, 9, 9}},
        {"run of 129 then 71", Bytes(200, 0xAB)},
        {"literal of 300", Pseudo_Random(300, 1)},
        {"run across the piece boundary", Concat({Pseudo_Random(31990, 2), Bytes(40, 5)})},
        {"literal across the piece boundary", Pseudo_Random(64100, 3)},
    };
    for (const auto& c : cases) {
        const Bytes packed = PackBits_Encode(c.in);
        Bytes out;
        ASSERT_TRUE(indep::Unpack_Bits(packed.data(), packed.size(), c.in.size(), out)) << c.what;
        EXPECT_EQ(out, c.in) << c.what;
    }
    // 200 equal bytes: a run of 129 (header 128) and one of 71 (header 186).
    EXPECT_EQ(PackBits_Encode(Bytes(200, 0xAB)), (Bytes{128, 0xAB, 186, 0xAB}));
}

TEST(ArtGen_LZW, round_trips_through_width_changes_and_clears) {
    // catches: a code width that changes one code early or late, a table that overflows without
    // a clear code, or a wrong first code after a clear
    const struct {
        const char* what;
        Bytes in;
        int clear_every;
        bool expect_clear, expect_width12, expect_kwkwk;
    } cases[] = {
        {"random data fills the table", Pseudo_Random(120000, 4), 0, true, true, false},
        {"one repeated byte", Bytes(5000, 'a'), 0, false, false, true},
        {"forced early clears", Pseudo_Random(3000, 5), 100, true, false, false},
        {"single byte", Bytes{42}, 0, false, false, false},
    };
    for (const auto& c : cases) {
        const Bytes packed = LZW_Encode(c.in, c.clear_every);
        Bytes out;
        indep::LzwStats stats;
        ASSERT_TRUE(indep::Unlzw(packed.data(), packed.size(), c.in.size(), out, &stats)) << c.what;
        EXPECT_EQ(out, c.in) << c.what;
        EXPECT_EQ(stats.clears > 0, c.expect_clear) << c.what;
        EXPECT_EQ(stats.max_width == 12, c.expect_width12) << c.what;
        if (c.expect_kwkwk) {
            EXPECT_GT(stats.kwkwk, 0) << c.what;
        }
    }
}

TEST(ArtGen_Writer, header_map_and_order) {
    // catches: keys sorted unsigned, positions or lengths that do not match the items, a wrong
    // stored file size, or a duplicate key accepted
    ArtFileWriter w;
    EXPECT_TRUE(w.add({11, 0, 2, 0}, Bytes{1, 2, 3}));
    EXPECT_TRUE(w.add({11, 0, -1, 0}, Bytes{4}));
    EXPECT_TRUE(w.add({3, 7, 0, 0}, Bytes{5, 6}));
    EXPECT_FALSE(w.add({3, 7, 0, 0}, Bytes{9}));
    EXPECT_FALSE(w.add({4, 0, 0, 0}, Bytes{}));
    const Bytes f = w.build();
    ASSERT_EQ(f.size(), 14u + 3 * 20 + 6);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 14), (Bytes{'[', 'E', 'D', ']', 0, 0, 0, 3, 0, 0, 0, 80, 0, 3}));
    const indep::File parsed = indep::Parse(f);
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.items.size(), 3u);
    EXPECT_EQ(parsed.items[0].first.a, 3);
    EXPECT_EQ(parsed.items[1].first.c, -1); // signed: −1 sorts before 2
    EXPECT_EQ(parsed.items[1].second, Bytes{4});
    EXPECT_EQ(parsed.items[2].second, (Bytes{1, 2, 3}));
}

TEST(ArtGen_PixtItem, header_and_data_by_encoding) {
    // catches: a PackBits length stored big-endian, a JPEG header with the wrong depth or row
    // bytes, lost gray flags, or data that does not expand to rowbytes × height
    Raster r{5, 3, 8, {}};
    for (int i = 0; i < 15; ++i)
        r.bits.push_back(uint8_t(i < 8 ? 0 : i * 10));
    for (auto enc : {Encoding::None, Encoding::PackBits, Encoding::LZW}) {
        const Bytes item = Pixt_Item(r, enc, FLAG_GRAY);
        indep::Picture pic;
        std::string why;
        ASSERT_TRUE(indep::Decode_Picture(item, pic, why)) << why;
        EXPECT_EQ(pic.rowbytes, 5);
        EXPECT_EQ(pic.flags & FLAG_GRAY, FLAG_GRAY);
        EXPECT_EQ(pic.bits, r.bits);
    }
    const Bytes pb = Pixt_Item(r, Encoding::PackBits, 0);
    EXPECT_EQ((Bytes{pb[8], pb[9], pb[10], pb[11]}), (Bytes{15, 0, 0, 0}));

    const Bytes jpeg = Pixt_Item_JPEG(300, 2, Bytes{0xFF, 0xD8, 0xFF, 0xD9}, 0);
    EXPECT_EQ(Bytes(jpeg.begin(), jpeg.begin() + 8), (Bytes{0x04, 0xB0, 0x01, 0x2C, 0x00, 0x02, 1 << 5, 32}));

    Raster bad = r;
    bad.bits.pop_back();
    EXPECT_TRUE(Pixt_Item(bad, Encoding::None, 0).empty());
    Raster wide{4096, 1, 32, Bytes(4096 * 4)};
    EXPECT_TRUE(Pixt_Item(wide, Encoding::None, 0).empty()); // row ≥ 16,384
}

TEST(ArtGen_Sound, wave_images_of_every_sound_the_program_plays) {
    // catches: a missing sound id, or a RIFF header whose sizes disagree with the samples
    const int16_t played[] = {130, 131, 132, 133, 135, 136, 146, 147, 167,
                              170, 171, 172, 173, 174, 176, 177, 178};
    for (int16_t id : played) {
        const Bytes w = Sound_Wave(id);
        ASSERT_GT(w.size(), 44u) << id;
        auto le32 = [&](size_t at) {
            return uint32_t(w[at]) | uint32_t(w[at + 1]) << 8 | uint32_t(w[at + 2]) << 16 |
                   uint32_t(w[at + 3]) << 24;
        };
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF") << id;
        EXPECT_EQ(le32(4), w.size() - 8) << id;
        EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ") << id;
        EXPECT_EQ(w[20] | w[21] << 8, 1) << id; // PCM
        EXPECT_EQ(le32(40), w.size() - 44) << id;
    }
    EXPECT_TRUE(Sound_Wave(999).empty());
}

TEST(ArtGen_Palette, triples_zero_and_255_trade_places) {
    // catches: a palette item written in plain index order, which would show the colours of
    // pixel values 0 and 255 swapped
    std::vector<uint32_t> rgb(256, 0x808080);
    rgb[0] = 0xFF0000;
    rgb[1] = 0x00FF00;
    rgb[255] = 0x0000FF;
    const Bytes item = Palette_Item(rgb);
    ASSERT_EQ(item.size(), 768u);
    EXPECT_EQ(Bytes(item.begin(), item.begin() + 6), (Bytes{0, 0, 255, 0, 255, 0}));
    EXPECT_EQ(Bytes(item.end() - 3, item.end()), (Bytes{255, 0, 0}));
    EXPECT_TRUE(Palette_Item(std::vector<uint32_t>(255)).empty());
}
