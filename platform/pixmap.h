#pragma once
// Pixel maps of 1, 8, 16, 24 and 32 bits over plain memory, their colour tables, and the
// whole-map operations. Rows are top to bottom, each rowBytes = ((width × depth + 31) div 32)
// × 4 long; the row length must fit 14 bits (at most 16,383 bytes), so creation refuses a
// 32-bit map wider than 4,095 pixels or an 8-bit map wider than 16,383.

#include "platform/pixel.h"
#include "platform/types.h"

namespace tamrin::platform {

struct ColorSpec {
    int16_t value; // the index
    RGBColor rgb;
};

struct ColorTable {
    int32_t ctSeed;
    int16_t ctFlags;
    int16_t ctSize; // entries − 1 (255)
    ColorSpec ctTable[256];
};

// Tables are shared records; a map refers to one and never owns it.
using CTabHandle = const ColorTable*;

inline constexpr uint16_t ROWBYTES_MASK = 0x3FFF;
inline constexpr int32_t MAX_ROWBYTES = 0x3FFF;
inline constexpr uint32_t PIXEL_FORMAT_BGRA = 0x42475241; // 'BGRA'
inline constexpr uint32_t PIXEL_FORMAT_L555 = 0x4C353535; // 'L555'

struct PixMap {
    uint8_t* baseAddr; // first byte of the top row; nullptr for a null map
    uint16_t rowBytes; // low 14 bits: bytes per row; the top two bits are flags
    Rect bounds;
    int16_t pmVersion;
    int16_t packType;
    int32_t packSize;
    int32_t hRes; // 72 dpi in 16.16 fixed point
    int32_t vRes;
    int16_t pixelType; // 0 indexed (1, 8), 16 direct (16, 24, 32)
    int16_t pixelSize; // bits per pixel
    int16_t cmpCount;
    int16_t cmpSize;
    uint32_t planeBytes; // the pixel format tag ('BGRA', 'L555' or 0)
    CTabHandle pmTable;
    int32_t pmReserved;
    bool pmOwnsPixels; // baseAddr was allocated here and is freed with the map's owner
};

// The standard tables and the system palette (the colours of an 8-bit map without a table).
// gray_ctable: index i shows gray 255 − i (coverage masks); gray_ctable2: index i shows gray
// i; mono_ctable: 0 white, 1 black. Valid between Pixels_Init and Pixels_Shutdown.
extern CTabHandle gray_ctable;
extern CTabHandle gray_ctable2;
extern CTabHandle mono_ctable;
const a_8_to_32_mapping& System_Palette();

// system_palette may be nullptr: the default palette (index 0 black, 255 white, a 6 × 6 × 6
// colour cube and grays between) is used. Also calls Keep_Pixel_Memory.
void Pixels_Init(const a_8_to_32_mapping* system_palette);
// Pixel maps come and go by the thousand (every effect stage makes new worlds), many of them
// megabytes large: the process keeps memory it freed for the next map instead of handing it
// back to the system and taking fresh pages again (each first touch of a page costs a fault
// and the clearing of the page). Maps of up to 32 MB are served from the heap and up to
// 128 MB of free heap is kept. Only where the C library has these settings.
void Keep_Pixel_Memory();
void Pixels_Reset();
void Pixels_Shutdown();
const a_8_to_32_mapping& Default_System_Palette();

// A ceiling on the bytes of one pixel allocation (0 = none). Larger requests fail with
// memFullErr, so that sizes read from files cannot take the machine's memory; the default is
// none (the 14-bit row length and 16-bit bounds already cap a map near 1 GB).
void PixMap_Set_Alloc_Limit(int64_t max_bytes);

// Bytes per row by the row rule (not masked; may exceed MAX_ROWBYTES), or −1 for a depth
// other than 1, 8, 16, 24, 32 or a negative width.
int32_t Calc_RowBytes(int32_t width, int16_t depth);

// Fills every header field and allocates height × rowBytes bytes for the map's owner to free
// (fill the record of an a_pixmap_owner, pixmap_owner.h), each byte set to fill (0..255),
// or left as they come for PIXMAP_UNFILLED (for callers that write every pixel; the bytes past
// each row's last pixel are zeroed all the same, so whole-row copies stay repeatable). Empty
// bounds give a map without pixels. paramErr for an unsupported depth or a row longer than
// 16,383 bytes, memFullErr when the memory cannot be had; on failure pix is a null map.
// PIXMAP_TAIL_SLACK readable bytes (zero) follow the last row, so a vector load that starts on
// a pixel of the map stays inside the allocation.
inline constexpr int32_t PIXMAP_UNFILLED = -1;
inline constexpr int32_t PIXMAP_TAIL_SLACK = 32;
OSErr New_PixMap(PixMap& pix, const Rect& nbounds, int16_t depth, CTabHandle ctab, int32_t fill = 0);
// The header of a map with no pixels (baseAddr nullptr, rowBytes 0, empty bounds).
void New_Empty_PixMap(PixMap& pix, int16_t depth, CTabHandle ctab);
// Attaches caller-owned pixels to a map made by New_Empty_PixMap (never freed by its owner).
// paramErr when rowbytes is below the row rule or above 16,383.
OSErr PixMap_Attach(PixMap& pix, uint8_t* base, int32_t rowbytes, const Rect& nbounds);
// Disposes the pixels; unless newbounds is empty, allocates new zeroed pixels of the same
// depth and table (old content lost). Errors as New_PixMap (the map is then null).
OSErr PixMap_Resize(PixMap& pix, const Rect& newbounds);
bool Is_Null_PixMap(const PixMap& pix);
void Null_PixMap(PixMap& pix);
int32_t PixMap_RowBytes(const PixMap& pix); // rowBytes AND 0x3FFF
int32_t PixMap_Len(const PixMap& pix);      // height × masked row length
int32_t PixMap_Width(const PixMap& pix);
int32_t PixMap_Height(const PixMap& pix);
// First byte of the map row `row` (in map coordinates); nullptr outside the bounds.
uint8_t* PixMap_Row(const PixMap& pix, int32_t row);

// Whole-map operations over height × row length bytes, alignment bytes included.
void PixMap_Zero(PixMap& pix);
void PixMap_Invert(PixMap& pix);
// dst becomes a new map with src's depth, table, bounds and bytes; dst must hold no pixels
// (paramErr otherwise, dst untouched). Errors as New_PixMap.
OSErr PixMap_Copy(const PixMap& src, PixMap& dst);
void PixMap8_Fill(PixMap& pix, uint8_t value);
void PixMap16_Fill(PixMap& pix, uint16_t value);
void PixMap32_Fill(PixMap& pix, a_win_pixel32 value);
void PixMap8_To_8(PixMap& pix, const a_8_to_8_mapping& map);
// Mirror / swap rows; depths 1, 8, 16, 32 (FlipX of another depth is an internal error).
void PixMap_FlipX(PixMap& pix);
void PixMap_FlipY(PixMap& pix);
// The smallest rectangle inside search holding every non-empty pixel (1, 8: non-zero;
// 16: not 0x7FFF); (0,0,0,0) when none. Other depths: internal error, result (0,0,0,0).
void PixMap_Bounding(const PixMap& pix, const Rect& search, Rect& bounds);
// out: a 1-bit map over the same bounds; cleared, then a bit set for every non-white pixel.
void PixMap16_To_1(const PixMap& in, PixMap& out);
void PixMap32_To_1(const PixMap& in, PixMap& out);
// Copies the fourth byte of every 32-bit pixel into the 8-bit dst_pix (same bounds).
void Pix32_To_Alpha(const PixMap& src_pix, PixMap& dst_pix, bool& some_transp, bool& some_opaque);

} // namespace tamrin::platform
