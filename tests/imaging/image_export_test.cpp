// Writing worlds as image files: other readers open them, PICT bytes, atomic replacement.

#include "image_test_util.h"
#include "imaging/iff.h"
#include "imaging/image_file.h"
#include "imaging/image_file_writers.h"
#include "platform/byte_order.h"

#include <cstdio>
#include <sstream>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

// A 5 × 3 world: a 2 × 2 block at the top left 250,10,20 (a whole block, so that JPEG's
// shared colour samples keep it); pixel (row 2, column 4) 30,140,200; the rest grey 90; the
// fourth byte 0 as in ordinary pictures.
a_gworld_ptr Test_World() {
    a_gworld_ptr w;
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, 5, 3), 32, nullptr, w), noErr);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            uint8_t* p = PixMap_Row(w->pix, y) + 4 * x;
            p[0] = p[1] = p[2] = 90;
            p[3] = 0;
        }
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 2; ++x) {
            uint8_t* a = PixMap_Row(w->pix, y) + 4 * x;
            a[0] = 20, a[1] = 10, a[2] = 250;
        }
    uint8_t* b = PixMap_Row(w->pix, 2) + 16;
    b[0] = 200, b[1] = 140, b[2] = 30;
    return w;
}

std::string Run_Command(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

bool Near(const std::string& rgb, int r, int g, int b, int tolerance) {
    int R, G, B;
    if (std::sscanf(rgb.c_str(), "%d,%d,%d", &R, &G, &B) != 3) return false;
    return std::abs(R - r) <= tolerance && std::abs(G - g) <= tolerance && std::abs(B - b) <= tolerance;
}

} // namespace

using Image_Export = Image_Test;

TEST_F(Image_Export, another_reader_opens_every_format_at_its_resolution) {
    // catches: files other programs cannot open, channels swapped, the resolution not stored,
    // the fourth byte (0 in ordinary pictures) written as transparency
    const a_gworld_ptr world = Test_World();
    struct a_case {
        const char* name;
        a_file_format format;
        const char* pil_format;
        int dpi;         // what the reader reports
        int tolerance;   // colour difference allowed (lossy JPEG)
        bool lone_pixel; // the single pixel survives (JPEG blurs its colour into the others)
    };
    const a_case cases[] = {
        {"out.bmp", FMT_BMP, "BMP", 300, 0, true},   {"out.jpg", FMT_JPEG, "JPEG", 300, 80, false},
        {"out.tif", FMT_TIFF, "TIFF", 300, 0, true}, {"out.psd", FMT_PSD, "PSD", 0, 0, true},
        {"out.png", FMT_PNG, "PNG", 300, 0, true},
    };
    std::string command =
        "/usr/bin/python3 " + std::string(TAMRIN_SOURCE_DIR) + "/tests/imaging/check_exports.py";
    for (const a_case& c : cases) {
        ASSERT_EQ(Export_World(c.format, 300, Scratch(c.name), world.get()), 0) << c.name;
        command += " " + Scratch(c.name);
    }
    std::istringstream lines(Run_Command(command));
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name, format, px00, px42;
        int w = 0, h = 0, dpi = -1;
        ASSERT_TRUE(lines >> name >> format >> w >> h >> dpi >> px00 >> px42);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(format, c.pil_format);
        EXPECT_EQ(w, 5);
        EXPECT_EQ(h, 3);
        EXPECT_EQ(dpi, c.dpi);
        EXPECT_TRUE(Near(px00, 250, 10, 20, c.tolerance)) << px00;
        if (c.lone_pixel) {
            EXPECT_TRUE(Near(px42, 30, 140, 200, 0)) << px42;
        }
    }
}

TEST_F(Image_Export, psd_stores_its_resolution) {
    // catches: a PSD without the resolution resource, or with the wrong fixed-point value
    const a_gworld_ptr world = Test_World();
    ASSERT_EQ(Export_World(FMT_PSD, 300, Scratch("r.psd"), world.get()), 0);
    std::vector<uint8_t> f = Read_File_Bytes(Scratch("r.psd"));
    // header 26, colour mode data 4, resources length 4, "8BIM", id 0x03ED at 38.
    ASSERT_GE(f.size(), 60u);
    EXPECT_EQ(Get_U16BE(f.data() + 38), 0x03ED);
    EXPECT_EQ(Get_U32BE(f.data() + 46), 300u << 16);
    EXPECT_EQ(f.size(), 26u + 4 + 4 + 28 + 4 + 2 + 5 * 3 * 3);
}

TEST_F(Image_Export, pict_holds_packed_rgb_rows) {
    // catches: a PICT frame, resolution or opcode layout other readers reject, rows packed
    // with the components in the wrong order, an odd-aligned end opcode
    const a_gworld_ptr world = Test_World();
    ASSERT_EQ(Export_World(FMT_PICT, 300, Scratch("p.pict"), world.get()), 0);
    std::vector<uint8_t> f = Read_File_Bytes(Scratch("p.pict"));
    ASSERT_GT(f.size(), 620u);
    a_byte_reader r(f);
    r.Skip(512);
    EXPECT_EQ(r.Read_U16BE(), uint16_t(f.size() - 512));
    const uint16_t frame_and_header[] = {0, 0, 3, 5, 0x0011, 0x02FF, 0x0C00, 0xFFFE, 0};
    for (uint16_t v : frame_and_header)
        EXPECT_EQ(r.Read_U16BE(), v);
    EXPECT_EQ(r.Read_U32BE(), 300u << 16);
    r.Seek(512 + 2 + 8 + 4 + 26);
    EXPECT_EQ(r.Read_U16BE(), 0x0001); // clip
    r.Skip(10);
    EXPECT_EQ(r.Read_U16BE(), 0x009A);
    r.Skip(4);
    EXPECT_EQ(r.Read_U16BE(), 0x8000 | 20); // row bytes of 5 pixels
    r.Skip(8 + 2);
    EXPECT_EQ(r.Read_U16BE(), 4); // pack type
    r.Skip(4 + 8 + 2);
    EXPECT_EQ(r.Read_U16BE(), 32); // pixel size
    r.Skip(2 + 2 + 12 + 16 + 2);
    std::vector<uint8_t> rows[3];
    for (std::vector<uint8_t>& row : rows) {
        size_t n = r.Read_U8();
        row.resize(15);
        size_t pos = r.Position();
        ASSERT_TRUE(Iff_Unpack_Row(f.data(), pos + n, pos, row.data(), 15));
        EXPECT_EQ(pos, r.Position() + n);
        r.Skip(n);
    }
    EXPECT_EQ(rows[0], (std::vector<uint8_t>{250, 250, 90, 90, 90, 10, 10, 90, 90, 90, 20, 20, 90, 90, 90}));
    EXPECT_EQ(rows[2], (std::vector<uint8_t>{90, 90, 90, 90, 30, 90, 90, 90, 90, 140, 90, 90, 90, 90, 200}));
    if (r.Position() & 1) r.Skip(1);
    EXPECT_EQ(r.Read_U16BE(), 0x00FF);
    EXPECT_TRUE(r.At_End());
}

TEST_F(Image_Export, pack_bits_round_trips) {
    // catches: runs or literals longer than 128, or a trailing byte, packed wrongly
    std::vector<uint8_t> mixed;
    for (int i = 0; i < 300; ++i)
        mixed.push_back(uint8_t(i < 150 ? 7 : i));
    const std::vector<uint8_t> inputs[] = {
        {}, {5}, {1, 2}, {3, 3}, std::vector<uint8_t>(129, 9), std::vector<uint8_t>(131, 0), mixed};
    for (const std::vector<uint8_t>& in : inputs) {
        std::vector<uint8_t> packed, back(in.size());
        Pack_Bits(in.data(), in.size(), packed);
        size_t pos = 0;
        ASSERT_TRUE(Iff_Unpack_Row(packed.data(), packed.size(), pos, back.data(), int32_t(in.size())));
        EXPECT_EQ(back, in);
        EXPECT_EQ(pos, packed.size());
    }
}

TEST_F(Image_Export, the_old_file_is_replaced_only_by_a_complete_one) {
    // catches: an export that deletes the old file before it has a new one, leaves its
    // temporary file behind, or replaces a shared file with a private one
    const a_gworld_ptr world = Test_World();
    namespace fs = std::filesystem;
    Write_File_Bytes(Scratch("keep.bmp"), {'o', 'l', 'd'});
    const fs::perms shared =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(Scratch("keep.bmp"), shared);
    ASSERT_EQ(Export_World(FMT_BMP, 72, Scratch("keep.bmp"), world.get()), 0);
    std::vector<uint8_t> bytes = Read_File_Bytes(Scratch("keep.bmp"));
    EXPECT_EQ(fs::status(Scratch("keep.bmp")).permissions(), shared); // not the temporary's 0600
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');

    // The target is a folder: renaming over it fails, so the export fails and the folder stays.
    std::filesystem::create_directories(dir_ / "taken.psd" / "inside");
    EXPECT_NE(Export_World(FMT_PSD, 72, Scratch("taken.psd"), world.get()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "taken.psd" / "inside"));
    EXPECT_NE(Export_World(FMT_PSD, 72, Scratch("no/such/folder.psd"), world.get()), 0);

    // An 8-bit world is refused before anything is written.
    a_gworld_ptr grey;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 2, 2), 8, gray_ctable, grey), noErr);
    EXPECT_EQ(Export_World(FMT_BMP, 72, Scratch("keep.bmp"), grey.get()), paramErr);
    EXPECT_EQ(Read_File_Bytes(Scratch("keep.bmp")), bytes);

    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2u); // keep.bmp and the folder taken.psd
}
