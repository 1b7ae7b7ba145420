// Reading image files through the platform codec: sizes, masks, limits, file kinds.

#include "image_test_util.h"
#include "imaging/image_file.h"

#include <cstring>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

const uint8_t* Px(const a_gworld_rec* w, int32_t row, int32_t col) {
    return PixMap_Row(w->pix, row) + col * 4;
}

uint8_t Mask_At(const a_gworld_rec* m, int32_t row, int32_t col) {
    return PixMap_Row(m->pix, row)[col];
}

// A w × h opaque grey picture written as PNG through the codec.
void Write_Png(const std::string& path, int32_t w, int32_t h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 128), bytes;
    ASSERT_EQ(Codec_Encode(Codec_Code("PNGf"), a_codec_image{px.data(), w * 4, w, h, false}, 72, 0, bytes),
              CODEC_OK);
    Write_File_Bytes(path, bytes);
}

} // namespace

using Image_Scan = Image_Test;

TEST_F(Image_Scan, real_files_import_with_their_size_mask_and_code) {
    // catches: a reader that loses the size, the format code, or the transparency of a format,
    // or invents a mask for an opaque picture
    struct a_case {
        const char* file;
        int32_t w, h;
        bool mask;
        const char* code;
    };
    const a_case cases[] = {
        {"alpha.png", 4, 3, true, "PNGf"},   {"palette.gif", 5, 3, true, "GIFf"},
        {"grey.tif", 6, 4, false, "TIFF"},   {"cmyk.jpg", 8, 8, false, "JPEG"},
        {"opaque.png", 3, 2, false, "PNGf"},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.file);
        a_picture_scan_rec scan;
        ASSERT_EQ(Scan_Quicktime(scan, Fixture(c.file)), 0);
        ASSERT_NE(scan.body->fore, nullptr);
        EXPECT_TRUE(EqualRect(scan.body->bounds, MakeRect(0, 0, c.w, c.h)));
        EXPECT_EQ(Get_GWorld_PixelSize(scan.body->fore), 32);
        EXPECT_TRUE(EqualRect(Get_GWorld_Bounds(scan.body->fore), scan.body->bounds));
        EXPECT_EQ(scan.body->mask != nullptr, c.mask);
        EXPECT_EQ(0, std::memcmp(scan.codec, c.code, 4));
        Dispose_Scan(scan);
    }
}

TEST_F(Image_Scan, palette_transparency_comes_from_the_decoder) {
    // catches: pure green pixels of a palette picture being taken for transparency, or the
    // transparent colour not becoming white with mask 0
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_Quicktime(scan, Fixture("palette.gif")), 0);
    ASSERT_NE(scan.body->mask, nullptr);
    struct a_px {
        int32_t row, col;
        uint8_t b, g, r, mask;
    };
    const a_px want[] = {
        {0, 0, 0, 0, 255, 255},     // red
        {0, 1, 0, 255, 0, 255},     // pure green stays, opaque
        {0, 2, 255, 255, 255, 0},   // transparent: white
        {1, 3, 255, 255, 255, 0},   // transparent: white
        {2, 4, 255, 255, 255, 255}, // real white, opaque
    };
    for (const a_px& p : want) {
        SCOPED_TRACE(testing::Message() << p.row << "," << p.col);
        const uint8_t* px = Px(scan.body->fore, p.row, p.col);
        EXPECT_EQ(px[0], p.b);
        EXPECT_EQ(px[1], p.g);
        EXPECT_EQ(px[2], p.r);
        EXPECT_EQ(Mask_At(scan.body->mask, p.row, p.col), p.mask);
    }
    EXPECT_EQ(Px(scan.body->fore, 0, 2)[3], 255);
    Dispose_Scan(scan);
}

TEST_F(Image_Scan, alpha_becomes_the_mask_and_colours_stay) {
    // catches: partial alpha flattened to 0/255, or colours premultiplied by alpha
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_Quicktime(scan, Fixture("alpha.png")), 0);
    ASSERT_NE(scan.body->mask, nullptr);
    EXPECT_EQ(Mask_At(scan.body->mask, 0, 0), 0);
    EXPECT_EQ(Mask_At(scan.body->mask, 0, 1), 128);
    EXPECT_EQ(Mask_At(scan.body->mask, 2, 3), 255);
    const uint8_t* half = Px(scan.body->fore, 0, 1);
    EXPECT_EQ(half[0], 50);
    EXPECT_EQ(half[1], 100);
    EXPECT_EQ(half[2], 200);
    const uint8_t* opaque = Px(scan.body->fore, 2, 3);
    EXPECT_EQ(opaque[0], 30);
    EXPECT_EQ(opaque[2], 10);
    Dispose_Scan(scan);
}

TEST_F(Image_Scan, cmyk_and_grey_pictures_decode_to_rgb) {
    // catches: CMYK data read as RGB (or inverted), grey levels mapped through a wrong palette
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_Quicktime(scan, Fixture("cmyk.jpg")), 0);
    const uint8_t* cyan = Px(scan.body->fore, 4, 4);
    EXPECT_LT(cyan[2], 40);  // red
    EXPECT_GT(cyan[1], 200); // green
    EXPECT_GT(cyan[0], 200); // blue
    Dispose_Scan(scan);
    ASSERT_EQ(Scan_Quicktime(scan, Fixture("grey.tif")), 0);
    for (int32_t i : {0, 7, 23}) {
        const uint8_t* g = Px(scan.body->fore, i / 6, i % 6);
        EXPECT_EQ(g[0], i * 10);
        EXPECT_EQ(g[1], i * 10);
        EXPECT_EQ(g[2], i * 10);
    }
    Dispose_Scan(scan);
}

TEST_F(Image_Scan, limits_and_failures_give_their_results) {
    // catches: a too-wide picture being read, a huge picture being allocated, a non-picture or
    // a missing file answering success, a failed read leaving a world behind
    Write_Png(Scratch("w4095.png"), 4095, 1);
    Write_Png(Scratch("w4096.png"), 4096, 1);
    Write_File_Bytes(Scratch("junk.png"), {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'g'});
    std::vector<uint8_t> cut = Read_File_Bytes(Fixture("opaque.png"));
    cut.resize(cut.size() - 20);
    Write_File_Bytes(Scratch("cut.png"), cut);
    struct a_case {
        std::string path;
        int16_t result;
    };
    const a_case cases[] = {
        {Scratch("w4095.png"), 0},
        {Scratch("w4096.png"), SCAN_TOO_WIDE},
        {Fixture("huge.png"), SCAN_TOO_LARGE},
        {Scratch("junk.png"), SCAN_NO_IMPORTER},
        {Scratch("missing.png"), SCAN_NO_IMPORTER},
        {Scratch("cut.png"), SCAN_DECODE_FAILED},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.path);
        a_picture_scan_rec scan;
        EXPECT_EQ(Scan_Quicktime(scan, c.path), c.result);
        EXPECT_EQ(scan.body->fore != nullptr, c.result == 0);
        Dispose_Scan(scan);
    }
    Codec_Shutdown();
    a_picture_scan_rec scan;
    EXPECT_EQ(Scan_Quicktime(scan, Fixture("opaque.png")), SCAN_NO_SERVICE);
}

TEST_F(Image_Scan, picture_data_in_memory) {
    // catches: the memory path ignoring its data, or answering true for damaged data
    std::vector<uint8_t> jpeg = Read_File_Bytes(Fixture("cmyk.jpg"));
    a_picture_scan_rec scan;
    ASSERT_TRUE(Scan_Quicktime_Hdl("JPEG", jpeg.data(), jpeg.size(), scan));
    EXPECT_TRUE(EqualRect(scan.body->bounds, MakeRect(0, 0, 8, 8)));
    Dispose_Scan(scan);
    std::vector<uint8_t> half(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 3));
    EXPECT_FALSE(Scan_Quicktime_Hdl("JPEG", half.data(), half.size(), scan));
    EXPECT_EQ(scan.body->fore, nullptr);
    EXPECT_FALSE(Scan_Quicktime_Hdl("JPEG", nullptr, 0, scan));
}

TEST_F(Image_Scan, mask_is_kept_only_for_mixed_pictures) {
    // catches: a mask kept for an all-opaque or all-transparent picture, a fully transparent
    // pixel keeping its stored colour (black where the mask is ignored), or the whitening
    // touching partly transparent pixels
    struct a_case {
        const char* what;
        uint8_t alpha[3];
        bool mask;
        uint8_t first_red; // red byte of pixel 0 afterwards (it starts at 40)
    };
    const a_case cases[] = {
        {"opaque", {255, 255, 255}, false, 40},
        {"transparent", {0, 0, 0}, false, 255},
        {"mixed", {0, 9, 255}, true, 255},
        {"partial", {9, 0, 255}, true, 40},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        a_gworld_ptr w;
        ASSERT_EQ(New_GWorld(MakeRect(0, 0, 3, 1), 32, nullptr, w), noErr);
        for (int i = 0; i < 3; ++i) {
            uint8_t* p = PixMap_Row(w->pix, 0) + 4 * i;
            p[0] = 20, p[1] = 30, p[2] = 40, p[3] = c.alpha[i];
        }
        a_gworld_ptr mask;
        GWorld_To_Mask(w.get(), mask);
        EXPECT_EQ(mask != nullptr, c.mask);
        if (mask) {
            EXPECT_EQ(PixMap_Row(mask->pix, 0)[1], c.alpha[1]);
        }
        EXPECT_EQ(PixMap_Row(w->pix, 0)[2], c.first_red);
    }
}

TEST(File_Kind, type_codes_and_export_formats_by_name) {
    // catches: suffixes matched case-sensitively, a bare ".BMP" counted, a missing JPEG spelling
    const std::pair<const char*, const char*> types[] = {
        {"a.jpeg", "JPEG"}, {"B.JFIF", "JPEG"}, {"c.Jpe", "JPEG"}, {"d.jpg", "JPEG"}, {"e.tif", "TIFF"},
        {"f.TIFF", "TIFF"}, {"g.bmp", "BMP "},  {".BMP", "????"},  {"h.lbm", "ILBM"}, {"i.gif", "GIFf"},
        {"j.cd4", "KORA"},  {"k.psd", "????"},  {"l.pct", "????"}, {"m", "????"},
    };
    for (const auto& [name, type] : types)
        EXPECT_EQ(File_GetInfo(name), type) << name;
    const std::pair<const char*, a_file_format> exports[] = {
        {"x.BMP", FMT_BMP},  {"x.jpg", FMT_JPEG},  {"x.jpeg", FMT_JPEG},
        {"x.tif", FMT_TIFF}, {"x.pict", FMT_PICT}, {"x.psd", FMT_PSD},
        {"x.png", FMT_PNG},  {"x.gif", FMT_COUNT}, {".png", FMT_COUNT},
    };
    for (const auto& [name, format] : exports)
        EXPECT_EQ(Export_Format_For_Name(name), format) << name;
}
