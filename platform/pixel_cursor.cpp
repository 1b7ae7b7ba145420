#include "platform/pixel_cursor.h"

#include "platform/color.h"

namespace tamrin::platform {

a_pix_cursor g_pix_cursors[10];

void Pix_Cursors_Reset() {
    for (a_pix_cursor& c : g_pix_cursors)
        c = a_pix_cursor{};
}

void a_pix_cursor::Init(const PixMap& pix) {
    base = pix.baseAddr;
    rowbytes = PixMap_RowBytes(pix);
    bounds = pix.baseAddr ? pix.bounds : Rect{0, 0, 0, 0};
    pixelSize = pix.pixelSize;
}

void a_pix_cursor::Scale16(int32_t col, int32_t row, uint8_t val) const {
    if (!Inside(col, row)) return;
    uint16_t p = Get16(col, row);
    uint16_t r = uint16_t(((p >> 10) & 31) * val / 255);
    uint16_t g = uint16_t(((p >> 5) & 31) * val / 255);
    uint16_t b = uint16_t((p & 31) * val / 255);
    Put16(col, row, uint16_t((r << 10) | (g << 5) | b));
}

void a_pix_cursor::Scale32(int32_t col, int32_t row, uint8_t val) const {
    if (!Inside(col, row)) return;
    a_win_pixel32 p = Get32(col, row);
    p.b = uint8_t(p.b * val / 255);
    p.g = uint8_t(p.g * val / 255);
    p.r = uint8_t(p.r * val / 255);
    p.a = uint8_t(p.a * val / 255);
    Put32(col, row, p);
}

a_win_pixel32 a_pix_cursor::GetDot32(int32_t col, int32_t row) const {
    a_win_pixel32 p;
    p.raw = 0;
    switch (pixelSize) {
    case 1:
        p.r = GetBit(col, row) ? 255 : 0;
        break;
    case 8:
        p.r = Get8(col, row);
        break;
    case 16:
        p = RGB16_To_RGB32(Get16(col, row));
        break;
    case 24:
    case 32:
        p = Get32(col, row);
        break;
    default:
        break;
    }
    return p;
}

void a_pix_cursor::PutDot32(int32_t col, int32_t row, a_win_pixel32 v) const {
    switch (pixelSize) {
    case 1:
        PutBit(col, row, v.r >= 128);
        break;
    case 8:
        Put8(col, row, v.r);
        break;
    case 16:
        Put16(col, row, RGB32_To_RGB16(v));
        break;
    case 24:
    case 32:
        Put32(col, row, v);
        break;
    default:
        break;
    }
}

} // namespace tamrin::platform
