#pragma once
// Picture items: the 8-byte header (rowbytes, width, height, flags, pixel size) followed by the
// pixel data plain, PackBits (length least significant byte first), LZW (length big-endian) or
// JPEG.

#include "tools/art_generator/art_file_writer.h"

namespace tamrin::tools::art_generator {

enum class Encoding { None, PackBits, LZW, JPEG };

// Flag bits of the header.
constexpr uint8_t FLAG_TRANSPARENT = 1 << 1;
constexpr uint8_t FLAG_PACKBITS = 1 << 2;
constexpr uint8_t FLAG_LZW = 1 << 4;
constexpr uint8_t FLAG_JPEG = 1 << 5;
constexpr uint8_t FLAG_GRAY = 1 << 6;  // 8-bit index i shows gray 255 − i
constexpr uint8_t FLAG_GRAY2 = 1 << 7; // 8-bit index i shows gray i

// Expanded pixels as stored: `height` rows of `rowbytes` bytes; 8-bit indexes, 16-bit big-endian
// x555 values, or 32-bit alpha, red, green, blue.
struct Raster {
    int width = 0, height = 0, depth = 32;
    Bytes bits;
    int rowbytes() const { return width * depth / 8; }
};

// A picture item of `r` compressed with `enc` (not JPEG) and the extra flags `flags`
// (transparent, gray). Empty when the raster's size does not fit the header's fields.
Bytes Pixt_Item(const Raster& r, Encoding enc, uint8_t flags);

// A 32-bit picture item whose data is the JPEG stream `jpeg` of a width × height picture.
Bytes Pixt_Item_JPEG(int width, int height, const Bytes& jpeg, uint8_t flags);

// The palette item (class 4) of an 8-bit canvas picture whose pixel value i has colour rgb[i]
// (0xRRGGBB, 256 entries): 256 triples red, green, blue, triple i for value i except that
// triples 0 and 255 trade places. Empty unless there are 256 colours.
Bytes Palette_Item(const std::vector<uint32_t>& rgb);

} // namespace tamrin::tools::art_generator
