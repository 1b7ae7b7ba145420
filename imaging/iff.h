#pragma once
// Our reader of IFF pictures ("FORM" of type "ILBM", bit planes, or "PBM ", one byte per pixel),
// over a block of memory. The result is an 8-bit picture and its palette; Scan_ILBM
// (image_file.h) turns it into a world.
//
// Every size and count from the data is checked before use: chunks must lie inside the data,
// the colour map keeps at most 256 entries, PackBits runs stop at the row's end, and pictures
// over the limits are refused before any pixel memory is taken.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tamrin::imaging {

// Results (0 = success); the numbers are those the file commands report.
enum : int16_t {
    ILBM_OK = 0,
    ILBM_NO_OPEN = 1,         // the file cannot be opened
    ILBM_NO_HEADER = 2,       // the 12-byte form header cannot be read
    ILBM_NOT_ILBM = 3,        // the form type is neither "ILBM" nor "PBM "
    ILBM_BAD_CHUNK = 4,       // a chunk header cannot be read or its length leaves the data
    ILBM_BAD_BMHD = 5,        // the bitmap header is shorter than 20 bytes
    ILBM_TOO_MANY_PLANES = 6, // more than 8 planes
    ILBM_BODY_READ = 7,       // the body cannot be read whole
    ILBM_BAD_BODY = 8,        // no header or body, or a body that does not decode to the picture
    ILBM_TOO_LARGE = 9        // over the size limits (bit-plane pictures: 3,072 pixels wide)
};

// Largest pictures the reader accepts: width of the 32-bit worlds (4,095), height, area.
constexpr int32_t ILBM_MAX_WIDTH = 4095;
constexpr int32_t ILBM_MAX_PLANAR_WIDTH = 3072;
constexpr int32_t ILBM_MAX_HEIGHT = 16383;
constexpr int64_t ILBM_MAX_PIXELS = int64_t(4095) * 8190;

// The fields of "BMHD", in file order.
struct a_iff_bmhd {
    uint16_t width, height;
    int16_t x, y;
    uint8_t planes, masking, compression, pad;
    uint16_t transparent;
    uint8_t x_aspect, y_aspect;
    int16_t page_width, page_height;
};

struct a_iff_picture {
    bool pbm; // "PBM " (chunky) rather than "ILBM" (planes)
    a_iff_bmhd bmhd;
    int32_t width, height;
    std::vector<uint8_t> pixels; // height rows of width bytes, top row first
    uint8_t ctable[256][4];      // b, g, r, a (alpha 0); entries past the colour map are 0
    int32_t ncolors;             // entries the colour map held (at most 256)
};

// Progress: (-1, -1) at the start, (height, row + 1) per row decoded, (-2, -2) at the end.
using a_iff_progress = std::function<void(int32_t, int32_t)>;

// Decodes a whole IFF file held in memory. `pic` is cleared first.
int16_t Iff_Decode(const uint8_t* data, size_t len, a_iff_picture& pic, const a_iff_progress& progress = {});

// Unpacks one PackBits (ByteRun1) row of exactly `row_bytes` bytes from src[pos..len), moving pos.
// False when the data ends first or a run passes the row's end.
bool Iff_Unpack_Row(const uint8_t* src, size_t len, size_t& pos, uint8_t* row, int32_t row_bytes);

} // namespace tamrin::imaging
