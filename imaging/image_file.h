#pragma once
// Image files: recognising file kinds by name, reading pictures (through the platform codec or
// our own IFF reader) into a 32-bit or 8-bit world plus a coverage mask, and writing a world
// as BMP, JPEG, TIFF, PNG (platform codec) or PICT and PSD (our own writers). Every export is
// atomic: the old file is replaced only by a complete new one.

#include "imaging/iff.h"
#include "platform/gworld_owner.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tamrin::imaging {

enum a_file_format : int16_t {
    FMT_TAMRIN = 0,
    FMT_PICT = 1,
    FMT_BMP = 2,
    FMT_BMP2 = 3,
    FMT_ILBM = 4,
    FMT_GIF_INT = 5,
    FMT_GIF = 6,
    FMT_JPEG = 7,
    FMT_TIFF = 8,
    FMT_PSD = 9,
    FMT_TEXT = 10,
    FMT_PNG = 11, // written for the command-line tool; not a kind the program offers
    FMT_COUNT
};

extern const char* const FINDER_TYPES[FMT_COUNT];
extern const char* const FILE_SUFFIXES[FMT_COUNT];

// The four-character type code of a file from its name: "BMP ", "ILBM", "GIFf", "JPEG",
// "TIFF", "KORA", or "????". Only names longer than four characters count.
std::string File_GetInfo(const std::string& name);

// The export format for an output name's suffix (.bmp, .jpg/.jpeg, .tif/.tiff, .pict/.pct,
// .psd, .png; letter case ignored), or FMT_COUNT when there is none.
a_file_format Export_Format_For_Name(const std::string& name);

// Results of the readers besides the IFF codes and 0.
enum : int16_t {
    SCAN_NO_SERVICE = -1, // the codec is not available
    SCAN_NO_IMPORTER = -2,
    SCAN_NO_BOUNDS = -3,
    SCAN_DECODE_FAILED = -4, // the data did not decode (damaged, or refused by the codec's limit)
    SCAN_NO_MEMORY = -100,   // the world cannot be made
    SCAN_TOO_WIDE = -110,    // wider than 4,095 pixels
    SCAN_TOO_LARGE = -111    // taller, or more pixels, than the decode limits allow
};

inline constexpr int32_t SCAN_MAX_WIDTH = 4095;
inline constexpr const char* SCAN_TOO_WIDE_TEXT =
    "Sorry, this image is too large to import.  Please reduce the image so that its width is "
    "less than 4096 pixels.";
inline constexpr const char* SCAN_NO_MEMORY_TEXT = "Sorry, there is not enough memory to do this. ";
inline constexpr const char* SCAN_TOO_LARGE_TEXT =
    "Sorry, this image is too large to import.  Please reduce the image so that it has at most "
    "33,538,050 pixels (4095 by 8190) and is at most 16383 pixels high.";
// Shown when a picture was imported from a damaged file (scan.damaged); the decoder's own words
// (Codec_Decode_Warning) follow it.
inline constexpr const char* SCAN_DAMAGED_TEXT =
    "The image file is damaged or incomplete: part of the picture may be missing.";

struct a_scan_key {
    int16_t a, b, c, d;
};

// A picture read from a file or from data. body.bounds is (0, 0, height, width); body.fore the
// picture (32-bit, or 8-bit for IFF pictures); body.mask its 8-bit coverage or nullptr.
struct a_picture_scan_rec {
    platform::a_masked_gworld_owner body;
    platform::a_win_pixel32 ctable[256]{}; // the palette of an 8-bit picture
    a_scan_key canvas_key{};
    bool canvas_flipx = false, canvas_flipy = false;
    uint16_t canvas_nrot = 0;
    bool transp = false;
    uint8_t transpx = 0;
    char codec[4]{};      // the format code the codec reported; first byte 0 when none
    bool damaged = false; // the file was damaged or cut short: the picture may be partly missing
};

// Back to the empty record; the worlds it held are disposed of.
void Clear_Scan(a_picture_scan_rec& scan);
void Dispose_Scan(a_picture_scan_rec& scan);

// Reads an image file through the platform codec. 0, or a negative result above; on failure
// the record holds no worlds. The caller shows SCAN_TOO_WIDE_TEXT / SCAN_TOO_LARGE_TEXT /
// SCAN_NO_MEMORY_TEXT, and SCAN_DAMAGED_TEXT for a picture read with `damaged` set.
int16_t Scan_Quicktime(a_picture_scan_rec& scan, const std::string& path);
// Reads picture data held in memory whose format is `codec` (zero bytes: found from the data).
bool Scan_Quicktime_Hdl(const char codec[4], const uint8_t* data, size_t len, a_picture_scan_rec& scan);

// The transparency mask of a decoded 32-bit picture: the fourth byte (alpha) of every pixel.
// Fully transparent pixels also become white (all four bytes 255), so that they stay white
// wherever the mask is not applied. The mask is kept only when the picture has both
// transparent and opaque pixels; otherwise `mask` is nullptr. A mask that cannot be made is
// left out (nullptr).
void GWorld_To_Mask(platform::a_gworld_rec* src, platform::a_gworld_ptr& mask);

// Reads an IFF ILBM/PBM file with our own reader: 0 or an ILBM_* code (SCAN_NO_MEMORY when the
// world cannot be made). format := FMT_ILBM; body.fore is an 8-bit world, ctable the palette.
int16_t Scan_ILBM(a_file_format& format, a_picture_scan_rec& scan, const std::string& path,
                  const a_iff_progress& progress = {});

// The file of an export could not be saved; errno says why.
inline constexpr int32_t EXPORT_SAVE_FAILED = -120;

// Writes a 32-bit world to path at dpi dots per inch: 0, or an error number (CODEC_* of the
// platform codec, EXPORT_SAVE_FAILED, or paramErr for a world that is not 32-bit).
int32_t Export_World(a_file_format format, int32_t dpi, const std::string& path,
                     platform::a_gworld_rec* world);

} // namespace tamrin::imaging
