// Image inputs that are not what they seem: pipes and folders, deep pictures at the limits,
// files cut short.
#include "image_test_util.h"
#include "imaging/image_file.h"

#include <sys/stat.h>

#include <array>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(uint8_t(v >> s));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Put32(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Put32(png, Crc32(png.data() + start, png.size() - start));
}

// A w × h PNG of 16 bits per channel (RGB), every channel 0x8080, its data in stored (not
// compressed) deflate blocks, so that no compressor is needed.
std::vector<uint8_t> Png16(uint32_t w, uint32_t h) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (1 + 6 * size_t(w)));
    for (uint32_t y = 0; y < h; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), 6 * size_t(w), 0x80);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    }
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, w);
    Put32(ihdr, h);
    ihdr.insert(ihdr.end(), {16, 2, 0, 0, 0}); // 16 bits, RGB
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

} // namespace

using Image_Hostile = Image_Test;

TEST_F(Image_Hostile, deep_pictures_meet_the_stated_limits) {
    // catches: a legal 16-bit picture refused because the decoder's own memory ceiling assumed
    // 4 bytes a pixel, or the pixel limit not applied to deep pictures
    Codec_Init(qt::Qt_Image_Codec(), a_codec_limits{2000, 2000, 1000 * 1000});
    Write_File_Bytes(Scratch("at.png"), Png16(1000, 1000));
    Write_File_Bytes(Scratch("over.png"), Png16(1000, 1001));
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_Quicktime(scan, Scratch("at.png")), 0);
    EXPECT_TRUE(EqualRect(scan.body->bounds, MakeRect(0, 0, 1000, 1000)));
    const uint8_t* px = PixMap_Row(scan.body->fore->pix, 999) + 999 * 4;
    EXPECT_EQ(px[0], 0x80);
    EXPECT_EQ(px[2], 0x80);
    EXPECT_FALSE(scan.damaged);
    Dispose_Scan(scan);
    EXPECT_EQ(Scan_Quicktime(scan, Scratch("over.png")), SCAN_TOO_LARGE);
    EXPECT_EQ(scan.body->fore, nullptr);
}

TEST_F(Image_Hostile, pipes_and_folders_are_refused_without_blocking) {
    // catches: a FIFO blocking the reader in open() (no writer ever comes), a folder or device
    // taken for a picture
    ASSERT_EQ(::mkfifo(Scratch("fifo.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Scratch("fifo.lbm").c_str(), 0600), 0);
    std::filesystem::create_directories(Scratch("folder.png"));
    for (const std::string& path : {Scratch("fifo.png"), Scratch("folder.png"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        a_picture_scan_rec scan;
        EXPECT_EQ(Scan_Quicktime(scan, path), SCAN_NO_IMPORTER);
    }
    a_picture_scan_rec scan;
    a_file_format format;
    EXPECT_EQ(Scan_ILBM(format, scan, Scratch("fifo.lbm")), ILBM_NO_OPEN);
}

TEST_F(Image_Hostile, a_file_cut_short_is_never_imported_silently) {
    // catches: a truncated picture imported as if whole: it must either fail or come with the
    // damaged flag and the decoder's words
    std::vector<uint8_t> jpeg = Pattern_Jpeg();
    ASSERT_FALSE(jpeg.empty());
    int partial = 0;
    for (size_t keep : {jpeg.size() - 40, jpeg.size() * 3 / 4, jpeg.size() / 2}) {
        SCOPED_TRACE(keep);
        Write_File_Bytes(Scratch("cut.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + long(keep)));
        a_picture_scan_rec scan;
        const int16_t r = Scan_Quicktime(scan, Scratch("cut.jpg"));
        if (r == 0) {
            EXPECT_TRUE(scan.damaged);
            EXPECT_FALSE(Codec_Decode_Warning().empty());
            ++partial;
        }
        Dispose_Scan(scan);
    }
    EXPECT_GT(partial, 0); // a partial picture is still offered, with its warning
    Write_File_Bytes(Scratch("whole.jpg"), jpeg);
    a_picture_scan_rec scan;
    ASSERT_EQ(Scan_Quicktime(scan, Scratch("whole.jpg")), 0);
    EXPECT_FALSE(scan.damaged);
    EXPECT_EQ(Codec_Decode_Warning(), "");
    Dispose_Scan(scan);
}

TEST_F(Image_Hostile, headers_the_png_library_refuses_still_get_the_size_message) {
    // catches: a PNG wider (or taller) than the PNG library's own limit of a million pixels
    // reported as an unreadable file, while a JPEG of the same width is "too large"
    auto header_only = [](uint32_t w, uint32_t h) {
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::vector<uint8_t> ihdr;
        Put32(ihdr, w);
        Put32(ihdr, h);
        ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
        Chunk(png, "IHDR", ihdr);
        Chunk(png, "IEND", {});
        return png;
    };
    Write_File_Bytes(Scratch("wide.png"), header_only(2000000, 1));
    Write_File_Bytes(Scratch("tall.png"), header_only(10, 2000000));
    a_picture_scan_rec scan;
    EXPECT_EQ(Scan_Quicktime(scan, Scratch("wide.png")), SCAN_TOO_WIDE);
    EXPECT_EQ(Scan_Quicktime(scan, Scratch("tall.png")), SCAN_TOO_LARGE);
}
