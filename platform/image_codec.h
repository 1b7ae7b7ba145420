#pragma once
// The platform image codec: decodes image files and blocks of image data into 32-bit pixels
// (memory order blue, green, red, alpha, the layout of our 32-bit worlds) and encodes 32-bit
// pixels as BMP, JPEG, TIFF or PNG with a resolution. The readers and writers are an
// implementation that Codec_Init installs (platform/qt/qt_image_codec.h has the one over Qt), so
// that the folders which decode pictures need no Qt; nothing here names a Qt type.
//
// Decoding is two steps, so that the caller can refuse a picture and allocate its world (which
// may fail) before any pixel is decoded: Codec_Probe_* answers the natural size, the stored depth
// and the format code; Codec_Decode_* then writes the pixels into the caller's buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::platform {

// A four-character format code in reading order: "JPEG", "PNGf", "GIFf", "TIFF", "BMPf", "8BPS".
// An all-zero code means "unknown".
struct a_codec_code {
    char c[4];
};
a_codec_code Codec_Code(const char* four); // the first four characters of a literal
bool Codec_Code_Equal(a_codec_code a, a_codec_code b);

// Results of the codec. 0 is success; the negative numbers are the import service's own results.
enum : int16_t {
    CODEC_OK = 0,
    CODEC_NO_EXPORTER = -1,   // no writer for the requested format
    CODEC_NO_IMPORTER = -2,   // no reader recognises the file or data
    CODEC_NO_BOUNDS = -3,     // the reader cannot tell the picture's size
    CODEC_DECODE_FAILED = -4, // damaged pixels, a size that differs from the target, or a refusal
    CODEC_WRITE_FAILED = -5,  // the writer failed
    CODEC_TOO_LARGE = -100,   // over the decode limits: no memory is taken for it
    CODEC_DAMAGED = -6        // decoded, but the data is damaged or cut short: the picture may be
                              // partly missing (Codec_Decode_Warning says what the decoder found)
};

// The largest image file the readers open: a picture at the decode limits stored uncompressed
// at 16 bits a channel fits in it.
inline constexpr uint64_t CODEC_MAX_FILE_BYTES = uint64_t(1) << 30;

// Limits that protect decoding: a picture over them is refused before its pixels are decoded,
// and the reader's own allocation limit is set from max_pixels.
struct a_codec_limits {
    int32_t max_width;
    int32_t max_height;
    int64_t max_pixels;
};

// The limits the program runs with: rows the 14-bit row length can hold at 8 bits per pixel, and
// at most 4,095 × 8,190 pixels (128 MB at 32 bits).
inline constexpr a_codec_limits CODEC_DEFAULT_LIMITS = {16383, 16383, int64_t(4095) * 8190};

// What a reader tells about a picture without decoding it.
struct a_codec_info {
    int32_t width;
    int32_t height;
    int16_t depth;     // bits per pixel of the stored picture (8 or less: palette or grey)
    a_codec_code code; // the format found in the data; zero when the reader cannot tell
};

// A caller-owned 32-bit buffer: rows top to bottom, row_bytes apart, pixels b, g, r, a.
struct a_codec_pixels {
    uint8_t* base;
    int32_t row_bytes;
    int32_t width;
    int32_t height;
};

// A caller-owned 32-bit picture to encode. Without alpha the fourth byte is ignored and the file
// holds an opaque RGB picture; with alpha (PNG, TIFF) it is written as straight opacity.
struct a_codec_image {
    const uint8_t* base;
    int32_t row_bytes;
    int32_t width;
    int32_t height;
    bool alpha;
};

// The readers and writers behind the Codec_* calls below, which check availability first.
// An implementation keeps to Codec_Limits() and to the contracts stated on those calls.
class a_image_codec {
  public:
    virtual ~a_image_codec() = default;
    // Called by Codec_Init and Codec_Reset: the limits now in force, for the reader's own caps.
    virtual void Apply_Limits(const a_codec_limits& limits) const = 0;
    virtual int16_t Probe_File(const std::string& path, a_codec_info& info) const = 0;
    virtual int16_t Probe_Data(const uint8_t* data, size_t len, a_codec_code hint,
                               a_codec_info& info) const = 0;
    virtual int16_t Decode_File(const std::string& path, const a_codec_pixels& dst) const = 0;
    virtual int16_t Decode_Data(const uint8_t* data, size_t len, a_codec_code hint,
                                const a_codec_pixels& dst) const = 0;
    virtual int16_t Encode(a_codec_code code, const a_codec_image& src, int32_t dpi, int32_t quality,
                           std::vector<uint8_t>& out) const = 0;
    // What the decoder reported about damaged data during the last decode; empty when nothing.
    virtual std::string Decode_Warning() const { return {}; }
};

// The codec's global state: its implementation and its limits. Codec_Init installs both
// (`codec` must outlive the matching Codec_Shutdown), Codec_Reset returns to the state just after
// Codec_Init, Codec_Shutdown makes the codec unavailable until the next Codec_Init.
void Codec_Init(const a_image_codec& codec, const a_codec_limits& limits);
void Codec_Reset();
void Codec_Shutdown();
bool Codec_Available();
a_codec_limits Codec_Limits();

// Size, depth and format of an image file or of a block of image data. `hint` names the format
// the data is said to have (zero: find out from the data); the data's own signature wins.
// A picture over the limits answers CODEC_TOO_LARGE with `info` filled.
int16_t Codec_Probe_File(const std::string& path, a_codec_info& info);
int16_t Codec_Probe_Data(const uint8_t* data, size_t len, a_codec_code hint, a_codec_info& info);

// Decodes into `dst`, whose width and height must equal the probed size. Every pixel of dst is
// written: colour and straight alpha (255 for pictures without transparency; 0 at the
// transparent colour of palette pictures). `dst` is left unspecified on failure. CODEC_DAMAGED:
// dst holds what could be decoded (the rest as the decoder filled it). A file is opened only
// when it is a regular file of at most CODEC_MAX_FILE_BYTES.
int16_t Codec_Decode_File(const std::string& path, const a_codec_pixels& dst);
int16_t Codec_Decode_Data(const uint8_t* data, size_t len, a_codec_code hint, const a_codec_pixels& dst);
// The decoder's own words about damaged data in the last decode (empty when it said nothing).
std::string Codec_Decode_Warning();

// Encodes `src` in the format `code` ("BMPf", "JPEG", "TIFF", "PNGf") into `out`, with the
// resolution `dpi` stored in the file and, for JPEG, `quality` 0..100.
int16_t Codec_Encode(a_codec_code code, const a_codec_image& src, int32_t dpi, int32_t quality,
                     std::vector<uint8_t>& out);

} // namespace tamrin::platform
