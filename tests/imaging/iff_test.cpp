// Our IFF ILBM/PBM reader on hand-made files.

#include "image_test_util.h"
#include "imaging/iff.h"
#include "imaging/image_file.h"
#include "platform/byte_order.h"

#include <string>

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

struct a_iff_chunk {
    std::string type;
    std::vector<uint8_t> body;
};

// A FORM of the given type holding the chunks (odd bodies padded).
std::vector<uint8_t> Form(const char* form_type, const std::vector<a_iff_chunk>& chunks) {
    a_byte_writer inner;
    inner.Write_Bytes(reinterpret_cast<const uint8_t*>(form_type), 4);
    for (const a_iff_chunk& c : chunks) {
        inner.Write_Bytes(reinterpret_cast<const uint8_t*>(c.type.data()), 4);
        inner.Write_U32BE(uint32_t(c.body.size()));
        inner.Write_Bytes(c.body.data(), c.body.size());
        if (c.body.size() & 1) inner.Write_U8(0);
    }
    a_byte_writer w;
    w.Write_Bytes(reinterpret_cast<const uint8_t*>("FORM"), 4);
    w.Write_U32BE(uint32_t(inner.Size()));
    w.Write_Bytes(inner.Bytes().data(), inner.Size());
    return w.Take();
}

std::vector<uint8_t> Bmhd(uint16_t w, uint16_t h, uint8_t planes, uint8_t masking = 0,
                          uint8_t compression = 0, size_t len = 20) {
    a_byte_writer b;
    b.Write_U16BE(w);
    b.Write_U16BE(h);
    b.Write_U32BE(0);
    b.Write_U8(planes);
    b.Write_U8(masking);
    b.Write_U8(compression);
    b.Write_U8(0);
    b.Write_U16BE(0);
    b.Write_U8(1);
    b.Write_U8(1);
    b.Write_U32BE(0);
    std::vector<uint8_t> out = b.Take();
    out.resize(len);
    return out;
}

std::vector<uint8_t> Cmap(int entries) {
    std::vector<uint8_t> c;
    for (int i = 0; i < entries; ++i) {
        c.push_back(uint8_t(i));
        c.push_back(uint8_t(i * 2));
        c.push_back(uint8_t(255 - i));
    }
    return c;
}

// Bit-plane body of a picture 3 pixels wide whose row y holds the values v0..v2, planes planes,
// each plane row 2 bytes (3 pixels rounded to whole words); an optional mask plane of 0xFF.
std::vector<uint8_t> Planar_Body(const std::vector<std::vector<uint8_t>>& rows, int planes, bool mask_plane) {
    std::vector<uint8_t> body;
    for (const std::vector<uint8_t>& row : rows) {
        for (int p = 0; p < planes; ++p) {
            uint8_t bits = 0;
            for (size_t x = 0; x < row.size(); ++x)
                if (row[x] & (1 << p)) bits |= uint8_t(0x80 >> x);
            body.push_back(bits);
            body.push_back(0);
        }
        if (mask_plane) {
            body.push_back(0xFF);
            body.push_back(0xFF);
        }
    }
    return body;
}

} // namespace

using Iff = Image_Test;

TEST_F(Iff, five_planes_give_values_to_31_and_a_32_entry_palette) {
    // catches: plane bits assembled in the wrong order, the mask plane read as a colour plane,
    // palette entries past the colour map not black
    const std::vector<std::vector<uint8_t>> rows = {{0, 31, 17}, {5, 16, 1}};
    for (bool mask_plane : {false, true}) {
        SCOPED_TRACE(mask_plane);
        std::vector<uint8_t> file = Form("ILBM", {{"BMHD", Bmhd(3, 2, 5, mask_plane ? 1 : 0)},
                                                  {"CMAP", Cmap(32)},
                                                  {"CRNG", std::vector<uint8_t>(8, 1)},
                                                  {"BODY", Planar_Body(rows, 5, mask_plane)}});
        a_iff_picture pic;
        ASSERT_EQ(Iff_Decode(file.data(), file.size(), pic), ILBM_OK);
        EXPECT_EQ(pic.width, 3);
        EXPECT_EQ(pic.height, 2);
        EXPECT_EQ(pic.pixels, (std::vector<uint8_t>{0, 31, 17, 5, 16, 1}));
        EXPECT_EQ(pic.ncolors, 32);
        // Entry 31: r 31, g 62, b 224, stored b, g, r, a.
        EXPECT_EQ(pic.ctable[31][0], 224);
        EXPECT_EQ(pic.ctable[31][1], 62);
        EXPECT_EQ(pic.ctable[31][2], 31);
        EXPECT_EQ(pic.ctable[32][0] | pic.ctable[32][1] | pic.ctable[32][2], 0);
    }
}

TEST_F(Iff, chunky_rows_plain_and_packed) {
    // catches: PBM rows not rounded to an even length, PackBits runs decoded with the wrong
    // count (128 is a no-op, 255 repeats twice)
    const std::vector<uint8_t> plain = {1, 2, 3, 0, 4, 5, 6, 0}; // 3 pixels, rows of 4 bytes
    // Row 1: literal 1,2,3, then the pad byte as a literal of one. Row 2: no-op, a run of 2 × 4,
    // literal 6 and pad.
    const std::vector<uint8_t> packed = {2, 1, 2, 3, 0, 0, 128, 255, 4, 1, 6, 0};
    struct a_case {
        const char* what;
        uint8_t compression;
        std::vector<uint8_t> body;
        std::vector<uint8_t> pixels;
    };
    const a_case cases[] = {
        {"plain", 0, plain, {1, 2, 3, 4, 5, 6}},
        {"packed", 1, packed, {1, 2, 3, 4, 4, 6}},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file =
            Form("PBM ", {{"BMHD", Bmhd(3, 2, 8, 0, c.compression)}, {"BODY", c.body}});
        a_iff_picture pic;
        ASSERT_EQ(Iff_Decode(file.data(), file.size(), pic), ILBM_OK);
        EXPECT_EQ(pic.pixels, c.pixels);
    }
}

TEST_F(Iff, damaged_files_give_their_codes) {
    // catches: a too-short BMHD read past its chunk, a run overrunning its row, a chunk length
    // beyond the file, pictures over the size limits being allocated, missing headers accepted
    const std::vector<uint8_t> body = {1, 2, 3, 0, 4, 5, 6, 0};
    auto pbm = [](std::vector<uint8_t> bmhd, std::vector<uint8_t> b) {
        return Form("PBM ", {{"BMHD", bmhd}, {"BODY", b}});
    };
    std::vector<uint8_t> truncated = pbm(Bmhd(3, 2, 8), body);
    truncated.resize(truncated.size() - 3);
    std::vector<uint8_t> bad_chunk = Form("PBM ", {{"BMHD", Bmhd(3, 2, 8)}});
    bad_chunk.insert(bad_chunk.end(), {'A', 'N', 'N', 'O', 0x7F, 0xFF, 0xFF, 0xFF});
    Put_U32BE(bad_chunk.data() + 4, uint32_t(bad_chunk.size() - 8));
    struct a_case {
        const char* what;
        std::vector<uint8_t> file;
        int16_t result;
    };
    const a_case cases[] = {
        {"not a form", {'F', 'O', 'R', 'X', 0, 0, 0, 4, 'I', 'L', 'B', 'M'}, ILBM_NO_HEADER},
        {"short header", {'F', 'O', 'R', 'M', 0, 0}, ILBM_NO_HEADER},
        {"other form type", Form("ACBM", {}), ILBM_NOT_ILBM},
        {"nine planes", Form("ILBM", {{"BMHD", Bmhd(3, 2, 9)}}), ILBM_TOO_MANY_PLANES},
        {"short BMHD", pbm(Bmhd(3, 2, 8, 0, 0, 10), body), ILBM_BAD_BMHD},
        {"chunk past the end", bad_chunk, ILBM_BAD_CHUNK},
        {"body past the end", truncated, ILBM_BODY_READ},
        {"run past the row", pbm(Bmhd(3, 2, 8, 0, 1), {253, 7, 2, 4, 5, 6}), ILBM_BAD_BODY},
        {"body too short", pbm(Bmhd(3, 2, 8), {1, 2, 3, 0}), ILBM_BAD_BODY},
        {"body too long", pbm(Bmhd(3, 2, 8), std::vector<uint8_t>(12, 0)), ILBM_BAD_BODY},
        {"body without header", Form("PBM ", {{"BODY", body}}), ILBM_BAD_BODY},
        {"no body", Form("PBM ", {{"BMHD", Bmhd(3, 2, 8)}}), ILBM_BAD_BODY},
        {"zero height", pbm(Bmhd(3, 0, 8), {}), ILBM_BAD_BODY},
        {"chunky 4096 wide", pbm(Bmhd(4096, 1, 8), std::vector<uint8_t>(4096)), ILBM_TOO_LARGE},
        {"tall", pbm(Bmhd(2, 20000, 8), {}), ILBM_TOO_LARGE},
        {"planar 3073 wide", Form("ILBM", {{"BMHD", Bmhd(3073, 1, 1)}, {"BODY", {}}}), ILBM_TOO_LARGE},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        a_iff_picture pic;
        EXPECT_EQ(Iff_Decode(c.file.data(), c.file.size(), pic), c.result);
    }
}

TEST_F(Iff, a_header_after_the_body_changes_nothing) {
    // catches: a second BMHD changing the picture's size after its pixels were decoded, so
    // that width × height no longer matches the pixels (reads past them)
    std::vector<uint8_t> file = Form(
        "PBM ", {{"BMHD", Bmhd(3, 2, 8)}, {"BODY", {1, 2, 3, 0, 4, 5, 6, 0}}, {"BMHD", Bmhd(300, 200, 8)}});
    a_iff_picture pic;
    ASSERT_EQ(Iff_Decode(file.data(), file.size(), pic), ILBM_OK);
    EXPECT_EQ(pic.width, 3);
    EXPECT_EQ(pic.height, 2);
    EXPECT_EQ(pic.pixels.size(), 6u);
}

TEST_F(Iff, long_colour_maps_keep_256_entries) {
    // catches: a colour map of more than 256 entries written past the end of the palette
    std::vector<uint8_t> file =
        Form("PBM ", {{"BMHD", Bmhd(1, 1, 8)}, {"CMAP", Cmap(300)}, {"BODY", {9, 0}}});
    a_iff_picture pic;
    ASSERT_EQ(Iff_Decode(file.data(), file.size(), pic), ILBM_OK);
    EXPECT_EQ(pic.ncolors, 256);
    EXPECT_EQ(pic.ctable[255][2], 255);
    EXPECT_EQ(pic.ctable[255][0], 0);
}

TEST_F(Iff, scan_ilbm_reads_a_file_into_an_8_bit_world) {
    // catches: the file reader losing rows, the palette not reaching the scan record, progress
    // not reported as start, each row and end
    std::vector<uint8_t> file =
        Form("PBM ", {{"BMHD", Bmhd(3, 2, 8)}, {"CMAP", Cmap(4)}, {"BODY", {1, 2, 3, 0, 4, 5, 6, 0}}});
    Write_File_Bytes(Scratch("pic.lbm"), file);
    std::vector<std::pair<int32_t, int32_t>> progress;
    a_file_format format = FMT_JPEG;
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_ILBM(format, scan, Scratch("pic.lbm"),
                        [&](int32_t a, int32_t b) { progress.emplace_back(a, b); }),
              ILBM_OK);
    EXPECT_EQ(format, FMT_ILBM);
    ASSERT_NE(scan.body->fore, nullptr);
    EXPECT_EQ(Get_GWorld_PixelSize(scan.body->fore), 8);
    EXPECT_EQ(scan.body->mask, nullptr);
    EXPECT_EQ(PixMap_Row(scan.body->fore->pix, 1)[2], 6);
    EXPECT_EQ(scan.ctable[3].r, 3);
    EXPECT_EQ(scan.ctable[3].b, 252);
    EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{-1, -1}, {2, 1}, {2, 2}, {-2, -2}}));
    Dispose_Scan(scan);
    EXPECT_EQ(Scan_ILBM(format, scan, Scratch("none.lbm")), ILBM_NO_OPEN);
    EXPECT_EQ(scan.body->fore, nullptr);
}
