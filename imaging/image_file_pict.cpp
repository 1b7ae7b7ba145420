#include "imaging/image_file_writers.h"

// PICT version 2: a 512-byte empty file header, the picture size and frame, the version and
// extended header opcodes, a clip region, one DirectBitsRect of 32-bit pixels packed per row
// as red, green and blue component runs (pack type 4), and the end opcode.

#include "platform/byte_order.h"

#include <algorithm>

using namespace tamrin::platform;

namespace tamrin::imaging {

void Pack_Bits(const uint8_t* src, size_t len, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < len) {
        size_t run = 1;
        while (i + run < len && run < 128 && src[i + run] == src[i])
            ++run;
        if (run >= 2) {
            out.push_back(uint8_t(257 - run));
            out.push_back(src[i]);
            i += run;
            continue;
        }
        // A literal stretch, up to the next run of two or more equal bytes.
        size_t start = i, n = 0;
        while (i < len && n < 128 && !(i + 1 < len && src[i + 1] == src[i])) {
            ++i;
            ++n;
        }
        if (n == 0) { // the stretch begins with a run; take one byte so progress is made
            ++i;
            n = 1;
        }
        out.push_back(uint8_t(n - 1));
        out.insert(out.end(), src + start, src + start + n);
    }
}

namespace {

void Rect_BE(a_byte_writer& w, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    w.Write_S16BE(int16_t(top));
    w.Write_S16BE(int16_t(left));
    w.Write_S16BE(int16_t(bottom));
    w.Write_S16BE(int16_t(right));
}

void Pixel_Data(a_byte_writer& w, const PixMap& pix, int32_t width, int32_t height) {
    const int32_t row_bytes = width * 4;
    std::vector<uint8_t> planes(size_t(width) * 3);
    std::vector<uint8_t> packed;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* p = PixMap_Row(pix, pix.bounds.top + y);
        if (row_bytes < 8) { // rows under 8 bytes are stored unpacked: pad, red, green, blue
            for (int32_t x = 0; x < width; ++x, p += 4) {
                w.Write_U8(0);
                w.Write_U8(p[2]);
                w.Write_U8(p[1]);
                w.Write_U8(p[0]);
            }
            continue;
        }
        for (int32_t x = 0; x < width; ++x, p += 4) {
            planes[size_t(x)] = p[2];
            planes[size_t(width + x)] = p[1];
            planes[size_t(2 * width + x)] = p[0];
        }
        packed.clear();
        Pack_Bits(planes.data(), planes.size(), packed);
        if (row_bytes > 250)
            w.Write_U16BE(uint16_t(packed.size()));
        else
            w.Write_U8(uint8_t(packed.size()));
        w.Write_Bytes(packed.data(), packed.size());
    }
}

} // namespace

void Encode_PICT(const PixMap& pix, int32_t dpi, std::vector<uint8_t>& out) {
    const int32_t width = PixMap_Width(pix), height = PixMap_Height(pix);
    const uint32_t res = uint32_t(dpi) << 16;
    a_byte_writer w;
    w.Write_Zeros(512);
    w.Write_U16BE(0); // picture size, patched below
    Rect_BE(w, 0, 0, height, width);
    w.Write_U16BE(0x0011); // version
    w.Write_U16BE(0x02FF);
    w.Write_U16BE(0x0C00); // extended version-2 header
    w.Write_S16BE(-2);
    w.Write_U16BE(0);
    w.Write_U32BE(res);
    w.Write_U32BE(res);
    Rect_BE(w, 0, 0, height, width);
    w.Write_U32BE(0);
    w.Write_U16BE(0x0001); // clip region: the frame
    w.Write_U16BE(10);
    Rect_BE(w, 0, 0, height, width);
    w.Write_U16BE(0x009A); // DirectBitsRect
    w.Write_U32BE(0x000000FF);
    w.Write_U16BE(uint16_t(0x8000 | (width * 4)));
    Rect_BE(w, 0, 0, height, width);
    w.Write_U16BE(0); // pmVersion
    w.Write_U16BE(4); // packType: component runs
    w.Write_U32BE(0); // packSize
    w.Write_U32BE(res);
    w.Write_U32BE(res);
    w.Write_U16BE(16);               // pixelType: direct colour
    w.Write_U16BE(32);               // pixelSize
    w.Write_U16BE(3);                // cmpCount
    w.Write_U16BE(8);                // cmpSize
    w.Write_U32BE(0);                // planeBytes
    w.Write_U32BE(0);                // pmTable
    w.Write_U32BE(0);                // pmReserved
    Rect_BE(w, 0, 0, height, width); // source
    Rect_BE(w, 0, 0, height, width); // destination
    w.Write_U16BE(0);                // mode: copy
    Pixel_Data(w, pix, width, height);
    if (w.Size() & 1) w.Write_U8(0); // opcodes start on even offsets
    w.Write_U16BE(0x00FF);           // end of picture
    w.Patch_U16BE(512, uint16_t((w.Size() - 512) & 0xFFFF));
    out = w.Take();
}

} // namespace tamrin::imaging
