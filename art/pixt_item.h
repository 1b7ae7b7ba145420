#pragma once
// Picture items of the art database: the 8-byte header and the expansion of the pixel data into
// rows in the byte order of the in-memory pixel maps. Items are checked against their own length
// before anything is allocated or expanded; a picture that fails a check is corrupt.

#include <cstddef>
#include <cstdint>

namespace tamrin::art {

enum a_pixt_flag {
    PIXT_CYCLE = 0,
    PIXT_TRANSPARENT = 1, // drawn in transparent mode
    PIXT_PACKBITS = 2,
    PIXT_CONFORMED = 3,
    PIXT_LZW = 4,
    PIXT_JPEG = 5,
    PIXT_GRAY = 6,  // 8-bit: index i shows gray level 255 − i
    PIXT_GRAY2 = 7, // 8-bit: index i shows gray level i
};

constexpr bool Pixt_Has(uint8_t flags, a_pixt_flag f) {
    return (flags >> f) & 1;
}

enum a_pixt_encoding { PIXT_ENC_NONE, PIXT_ENC_PACKBITS, PIXT_ENC_LZW, PIXT_ENC_JPEG };

constexpr size_t PIXT_HEADER_SIZE = 8;
constexpr int PIXT_MAX_ROWBYTES = 16383; // rows hold at most 14 bits of length
constexpr int PIXT_MODE_COPY = 0;
constexpr int PIXT_MODE_TRANSPARENT = 36;

struct a_kpixt_header {
    int16_t rowbytes = 0; // bytes per row of the expanded pixels
    int16_t width = 0;
    int16_t height = 0;
    uint8_t flags = 0;     // set of a_pixt_flag
    uint8_t pixelsize = 0; // 8, 16 or 32
};

// The compression, tested in the order JPEG, PackBits, LZW.
a_pixt_encoding Pixt_Encoding(uint8_t flags);
const char* Pixt_Encoding_Name(a_pixt_encoding enc); // "none", "packbits", "lzw", "jpeg"

// Reads the header of an item of `len` bytes. True only when width and height are at least 1, the
// depth is 8, 16 or 32 (32 for JPEG), rowbytes holds a row and stays below 16,384, and the item is
// long enough for its data (plain: rowbytes × height bytes; PackBits and LZW: a stored expanded
// length equal to rowbytes × height and enough input to produce it; JPEG: data the image codec
// reads as a picture of exactly width × height).
bool Pixt_Read_Header(const uint8_t* item, size_t len, a_kpixt_header& header);

// Bytes of the expanded pixels: rowbytes × height.
size_t Pixt_Bits_Len(const a_kpixt_header& header);

// Expands the data of an item whose header passed Pixt_Read_Header into `bits`
// (Pixt_Bits_Len bytes): rows top to bottom; 16-bit pixels in machine order, 32-bit pixels as
// blue, green, red, alpha. False when the data is corrupt.
bool Pixt_Expand(const uint8_t* item, size_t len, const a_kpixt_header& header, uint8_t* bits);

// Whether JPEG data (read through the image codec without decoding it) holds a picture of
// exactly width × height pixels.
bool Pixt_JPEG_Fits(const uint8_t* data, size_t len, const a_kpixt_header& header);

// Decodes JPEG data into `bits`: `header.height` rows of `header.rowbytes` bytes, each starting
// with width pixels blue, green, red, 0. False when the data does not decode to exactly
// width × height pixels.
bool Pixt_Expand_JPEG(const uint8_t* data, size_t len, const a_kpixt_header& header, uint8_t* bits);

} // namespace tamrin::art
