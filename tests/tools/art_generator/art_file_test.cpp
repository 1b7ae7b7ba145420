// The art file the build ships, read by the independent reader (and, for the interface table,
// by the program's own reader).

#include "art/art_file.h"
#include "art/artwork_table.h"
#include "art/pixt_item.h"
#include "independent_reader.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

using namespace tamrin::art;
using namespace tamrin::tools::art_generator;

namespace {

indep::Bytes Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return indep::Bytes(std::istreambuf_iterator<char>(in), {});
}

const indep::File& Shipped() {
    static const indep::File f = indep::Parse(Read_All(TAMRIN_ART_FILE));
    return f;
}

std::map<indep::Key, const indep::Bytes*> Index() {
    std::map<indep::Key, const indep::Bytes*> m;
    for (const auto& [k, v] : Shipped().items)
        m[k] = &v;
    return m;
}

bool Is_Picture(int16_t a) {
    return a != 3 && a != 4 && a != 6;
}

indep::Picture Decode(const indep::Bytes& item) {
    indep::Picture p;
    std::string why;
    EXPECT_TRUE(indep::Decode_Picture(item, p, why)) << why;
    return p;
}

// The 32-bit pixel (alpha, red, green, blue as stored) at x, y.
uint32_t Px(const indep::Picture& p, int x, int y) {
    const uint8_t* q = p.bits.data() + size_t(y) * size_t(p.rowbytes) + size_t(x) * 4;
    return uint32_t(q[1]) << 16 | uint32_t(q[2]) << 8 | q[3];
}

} // namespace

TEST(ArtGen_File, decodes_completely_with_an_independent_reader) {
    // catches: any item the file format does not describe exactly (bad lengths, streams that do
    // not expand to rowbytes × height, JPEG of the wrong size), and an encoding or depth that no
    // item exercises
    const indep::File& f = Shipped();
    ASSERT_EQ(f.error, "");
    std::set<std::string> encodings;
    std::set<int> depths;
    std::map<int16_t, int> per_class;
    for (const auto& [k, item] : f.items) {
        ++per_class[k.a];
        if (!Is_Picture(k.a)) continue;
        indep::Picture p;
        std::string why;
        ASSERT_TRUE(indep::Decode_Picture(item, p, why))
            << k.a << "." << k.b << "." << k.c << "." << k.d << ": " << why;
        if (p.encoding == "jpeg") {
            const QImage img = QImage::fromData(item.data() + 8, int(item.size() - 8), "JPG");
            EXPECT_EQ(img.size(), QSize(p.width, p.height));
        }
        encodings.insert(p.encoding);
        depths.insert(p.depth);
    }
    EXPECT_EQ(encodings, (std::set<std::string>{"none", "packbits", "lzw", "jpeg"}));
    EXPECT_EQ(depths, (std::set<int>{8, 16, 32}));
    EXPECT_GE(per_class[3], 40); // gradients
    EXPECT_GE(per_class[7], 20); // borders
    EXPECT_GE(per_class[8], 80); // stamps
    EXPECT_EQ(per_class[9], per_class[8]);
    EXPECT_GE(per_class[10], 40);  // patterns
    EXPECT_GE(per_class[11], 200); // symbols
}

TEST(ArtGen_File, canvases_of_every_family_start_white) {
    // catches: a family without canvases, a first canvas that is not the white key (item and
    // variant 1) or that has a picture, pictures smaller than the family needs, thumbnails too
    // big for the canvas bar, and 8-bit canvas pictures without their palette
    const auto index = Index();
    const int min_size[7][2] = {{640, 640}, {640, 640},  {810, 640}, {1280, 870},
                                {596, 870}, {1280, 870}, {1}};
    for (int16_t fam = 0; fam <= 6; ++fam) {
        std::vector<indep::Key> canvases;
        for (const auto& [k, v] : index)
            if (k.a == 2 && k.b == fam) canvases.push_back(k);
        ASSERT_GE(canvases.size(), 9u) << fam;
        EXPECT_EQ(canvases[0].c, 1) << fam;
        EXPECT_EQ(canvases[0].d, 1) << fam;
        EXPECT_FALSE(index.count({1, fam, 1, 1})) << fam;
        for (const indep::Key& k : canvases) {
            const indep::Picture thumb = Decode(*index.at(k));
            EXPECT_LE(thumb.width, 98);
            EXPECT_LE(thumb.height, 98);
            if (k.c == 1 && k.d == 1) continue;
            const auto full = index.find({1, k.b, k.c, k.d});
            ASSERT_NE(full, index.end()) << fam << "." << k.c;
            indep::Picture p;
            std::string why;
            ASSERT_TRUE(indep::Decode_Picture(*full->second, p, why)) << why;
            EXPECT_GE(p.width, min_size[fam][0]) << fam << "." << k.c;
            EXPECT_GE(p.height, min_size[fam][1]) << fam << "." << k.c;
            if (p.depth == 8) {
                const auto pal = index.find({4, k.b, k.c, k.d});
                ASSERT_NE(pal, index.end()) << fam << "." << k.c;
                EXPECT_EQ(pal->second->size(), 768u);
            }
        }
    }
}

TEST(ArtGen_File, borders_follow_the_marker_rules) {
    // catches: border pictures whose marker lines do not cut out a corner and a side, pieces of
    // unequal thickness, or a class row that does not code a class
    int borders = 0;
    for (const auto& [k, item] : Shipped().items) {
        if (k.a != 7) continue;
        ++borders;
        const indep::Picture p = Decode(item);
        ASSERT_EQ(p.depth, 32);
        const uint32_t marker = Px(p, 0, 0);
        // Walk row 0 (column 0) from 1 while marker, up to the first tick into row 1 (column 1).
        auto walk_right = [&](int from) {
            for (int x = from; x < p.width && Px(p, x, 0) == marker; ++x)
                if (Px(p, x, 1) == marker) return x;
            return 0;
        };
        int b = 0;
        for (int y = 1; y < p.height && Px(p, 0, y) == marker; ++y)
            if (Px(p, 1, y) == marker) {
                b = y;
                break;
            }
        const int r = walk_right(1);
        ASSERT_GT(r, 1) << k.d;
        ASSERT_GT(b, 1) << k.d;
        EXPECT_EQ(r, b) << k.d; // a square corner: sides and corners share the thickness
        const int r2 = walk_right(r + 1);
        EXPECT_GT(r2, r + 1) << k.d;
        // Class row: white, magenta (as 16-bit 0x7FFF, 0x7C1F), then black at 1 + class.
        const int last = p.height - 1;
        EXPECT_EQ(Px(p, 0, last), 0xFFFFFFu) << k.d;
        EXPECT_EQ(Px(p, 1, last), 0xFF00FFu) << k.d;
        int cls = 0;
        for (int i = 2; i <= 5 && !cls; ++i)
            if (Px(p, i, last) == 0) cls = i - 1;
        EXPECT_GE(cls, 1) << k.d;
    }
    EXPECT_GE(borders, 20);
}

TEST(ArtGen_File, stamps_symbols_gradients_and_sounds) {
    // catches: a stamp without its bar preview, symbols that are not gray coverage, gradient
    // items whose length disagrees with their band count, and sounds that are not WAVE images
    const auto index = Index();
    for (const auto& [k, item] : index) {
        if (k.a == 8) {
            ASSERT_TRUE(index.count({9, k.b, k.c, k.d}));
            const indep::Picture prev = Decode(*index.at({9, k.b, k.c, k.d}));
            EXPECT_LE(prev.width, 48);
        } else if (k.a == 11) {
            const indep::Picture p = Decode(*item);
            EXPECT_EQ(p.depth, 8);
            EXPECT_TRUE(p.flags & (1 << 6));
        } else if (k.a == 3) {
            ASSERT_GE(item->size(), 2u);
            const size_t n = size_t((*item)[0]) << 8 | (*item)[1];
            EXPECT_GE(n, 2u);
            EXPECT_EQ(item->size(), 2 + 4 * n);
        } else if (k.a == 6) {
            EXPECT_EQ(std::string(item->begin(), item->begin() + 4), "RIFF");
            EXPECT_EQ(std::string(item->begin() + 8, item->begin() + 12), "WAVE");
        }
    }
    for (int16_t id : {130, 131, 132, 136})
        EXPECT_TRUE(index.count({6, 0, id, 0})) << id;
}

TEST(ArtGen_Artwork, every_rectangle_lies_in_its_picture) {
    // catches: the shared artwork table drifting from the pictures in the file (a row outside its
    // picture, a picture missing, rows out of enumeration order)
    OP_Init();
    ASSERT_EQ(OP_OpenFile(TAMRIN_ART_FILE), OPEN_OKAY);
    std::map<int16_t, a_kpixt_header> headers;
    for (const a_artwork_picture& pic : ARTWORK_PICTURES) {
        uint32_t len = 0;
        uint8_t* item = OP_Lock(a_keyset{12, pic.number, 0, 0}, &len);
        ASSERT_NE(item, nullptr) << pic.number;
        a_kpixt_header h;
        EXPECT_TRUE(Pixt_Read_Header(item, len, h)) << pic.number;
        EXPECT_EQ(h.width, pic.width) << pic.number;
        EXPECT_EQ(h.height, pic.height) << pic.number;
        headers[pic.number] = h;
        OP_Unlock(item);
    }
    for (int i = 0; i < ARTWORK_COUNT; ++i) {
        const a_artwork_rect& r = ARTWORK_TABLE[i];
        EXPECT_EQ(r.id, i) << r.purpose;
        ASSERT_TRUE(headers.count(r.picture)) << r.purpose;
        const a_kpixt_header& h = headers[r.picture];
        EXPECT_GE(r.left, 0) << r.purpose;
        EXPECT_GE(r.top, 0) << r.purpose;
        EXPECT_LE(r.left + r.width, h.width) << r.purpose;
        EXPECT_LE(r.top + r.height, h.height) << r.purpose;
    }
    EXPECT_TRUE(OP_Exists(a_keyset{12, PIXT_ABOUT, 0, 0}));
    OP_Stop();
}

TEST(ArtGen_File, same_bytes_every_run) {
    // catches: output that depends on time, hash order or unseeded randomness
    const std::string again = std::string(TAMRIN_BINARY_DIR) + "/art-generator-rerun.ART4";
    const std::string cmd = std::string(TAMRIN_ART_GENERATOR) + " --out " + again;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const indep::Bytes a = Read_All(TAMRIN_ART_FILE), b = Read_All(again);
    std::filesystem::remove(again);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b);
}
