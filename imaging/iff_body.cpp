#include "imaging/iff.h"

// Expansion of an IFF body into 8-bit pixels: chunky rows ("PBM ") or bit planes ("ILBM"),
// plain or PackBits-packed, each row bounded by its own length.

#include <cstring>

namespace tamrin::imaging {

bool Iff_Expand_Body(const uint8_t* body, size_t len, a_iff_picture& pic, const a_iff_progress& progress);

bool Iff_Unpack_Row(const uint8_t* src, size_t len, size_t& pos, uint8_t* row, int32_t row_bytes) {
    int32_t out = 0;
    while (out < row_bytes) {
        if (pos >= len) return false;
        int n = src[pos++];
        if (n < 128) {
            int32_t count = n + 1;
            if (count > row_bytes - out || size_t(count) > len - pos) return false;
            std::memcpy(row + out, src + pos, size_t(count));
            pos += size_t(count);
            out += count;
        } else if (n > 128) {
            int32_t count = 257 - n;
            if (count > row_bytes - out || pos >= len) return false;
            std::memset(row + out, src[pos++], size_t(count));
            out += count;
        }
        // 128 is a no-op.
    }
    return true;
}

namespace {

// One stored row (a plane row or a chunky row) of row_bytes bytes, plain or packed.
bool Next_Row(const uint8_t* body, size_t len, size_t& pos, bool packed, uint8_t* row, int32_t row_bytes) {
    if (packed) return Iff_Unpack_Row(body, len, pos, row, row_bytes);
    if (size_t(row_bytes) > len - pos) return false;
    std::memcpy(row, body + pos, size_t(row_bytes));
    pos += size_t(row_bytes);
    return true;
}

void Planes_To_Pixels(const uint8_t* plane_row, int32_t plane, int32_t width, uint8_t* pixels) {
    for (int32_t x = 0; x < width; ++x)
        if (plane_row[x >> 3] & (0x80 >> (x & 7))) pixels[x] |= uint8_t(1 << plane);
}

} // namespace

bool Iff_Expand_Body(const uint8_t* body, size_t len, a_iff_picture& pic, const a_iff_progress& progress) {
    const int32_t w = pic.width, h = pic.height;
    const bool packed = pic.bmhd.compression == 1;
    const int32_t chunky_bytes = (w + 1) & ~1;
    const int32_t plane_bytes = (((w + 7) >> 3) + 1) & ~1;
    const int32_t planes = pic.bmhd.planes;
    const bool mask_plane = pic.bmhd.masking == 1;

    // The body must hold at least what its rows need (a packed row takes at least 2 bytes per
    // 128), so that a small file cannot make us allocate a large picture for nothing.
    const int64_t stored_rows = int64_t(h) * (pic.pbm ? 1 : planes + (mask_plane ? 1 : 0));
    const int32_t stored_bytes = pic.pbm ? chunky_bytes : plane_bytes;
    const int64_t least =
        packed ? stored_rows * 2 * ((stored_bytes + 127) / 128) : stored_rows * stored_bytes;
    if (int64_t(len) < least) return false;

    pic.pixels.assign(size_t(w) * size_t(h), 0);
    std::vector<uint8_t> row(size_t(pic.pbm ? chunky_bytes : plane_bytes));
    size_t pos = 0;
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* pixels = pic.pixels.data() + size_t(y) * size_t(w);
        if (pic.pbm) {
            if (!Next_Row(body, len, pos, packed, row.data(), chunky_bytes)) return false;
            std::memcpy(pixels, row.data(), size_t(w));
        } else {
            for (int32_t p = 0; p < planes + (mask_plane ? 1 : 0); ++p) {
                if (!Next_Row(body, len, pos, packed, row.data(), plane_bytes)) return false;
                if (p < planes) Planes_To_Pixels(row.data(), p, w, pixels);
            }
        }
        if (progress) progress(h, y + 1);
    }
    // The rows must use the body up (one byte of slack for a pad).
    return len - pos <= 1;
}

} // namespace tamrin::imaging
