#pragma once
// Pixel cursors: small records bound to one map that address its pixels in map coordinates.
// Addresses outside the bound map read 0 and ignore writes. The process-wide cursors A and B
// of each depth family (PixA_Init … Pix32B_Stop) let one loop read through A while writing
// through B; a_pix_cursor itself can also be used as a local.

#include "platform/pixmap.h"

namespace tamrin::platform {

struct a_pix_cursor {
    uint8_t* base = nullptr;
    int32_t rowbytes = 0; // masked row length
    Rect bounds = {0, 0, 0, 0};
    int16_t pixelSize = 0;

    void Init(const PixMap& pix);
    void Stop() {
        base = nullptr;
        bounds = {0, 0, 0, 0};
    }
    bool Inside(int32_t col, int32_t row) const {
        return base && row >= bounds.top && row < bounds.bottom && col >= bounds.left && col < bounds.right;
    }
    uint8_t* Addr(int32_t col, int32_t row, int32_t bytes_per_pixel) const {
        return base + (row - bounds.top) * rowbytes + (col - bounds.left) * bytes_per_pixel;
    }

    // 1-bit: the most significant bit is the leftmost pixel.
    bool GetBit(int32_t col, int32_t row) const;
    void PutBit(int32_t col, int32_t row, bool set) const;
    uint8_t Get8(int32_t col, int32_t row) const;
    void Put8(int32_t col, int32_t row, uint8_t v) const;
    void Scale8(int32_t col, int32_t row, uint8_t val) const; // p := (p × val) div 255
    uint16_t Get16(int32_t col, int32_t row) const;
    void Put16(int32_t col, int32_t row, uint16_t v) const;
    void Scale16(int32_t col, int32_t row, uint8_t val) const; // each component
    // 32-bit cells; bound to a 24-bit map it moves three bytes and reads the fourth as 0.
    a_win_pixel32 Get32(int32_t col, int32_t row) const;
    void Put32(int32_t col, int32_t row, a_win_pixel32 v) const;
    void Scale32(int32_t col, int32_t row, uint8_t val) const; // each of the four bytes
    // Any depth as a 32-bit pixel: 1-bit red 255 or 0; 8-bit the value in red; 16-bit the
    // components widened to 8 bits; 24/32-bit the pixel.
    a_win_pixel32 GetDot32(int32_t col, int32_t row) const;
    // The reverse: 1-bit set when red ≥ 128; 8-bit the red byte; 16-bit (r div 8) × 1024 +
    // (g div 8) × 32 + b div 8; 24/32-bit the pixel.
    void PutDot32(int32_t col, int32_t row, a_win_pixel32 v) const;
};

// Inline bodies: these are the inner loops of painting and rendering.
inline bool a_pix_cursor::GetBit(int32_t col, int32_t row) const {
    if (!Inside(col, row)) return false;
    int32_t x = col - bounds.left;
    return (base[(row - bounds.top) * rowbytes + (x >> 3)] >> (7 - (x & 7))) & 1;
}
inline void a_pix_cursor::PutBit(int32_t col, int32_t row, bool set) const {
    if (!Inside(col, row)) return;
    int32_t x = col - bounds.left;
    uint8_t& byte = base[(row - bounds.top) * rowbytes + (x >> 3)];
    uint8_t bit = uint8_t(0x80 >> (x & 7));
    byte = set ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
}
inline uint8_t a_pix_cursor::Get8(int32_t col, int32_t row) const {
    return Inside(col, row) ? *Addr(col, row, 1) : 0;
}
inline void a_pix_cursor::Put8(int32_t col, int32_t row, uint8_t v) const {
    if (Inside(col, row)) *Addr(col, row, 1) = v;
}
inline void a_pix_cursor::Scale8(int32_t col, int32_t row, uint8_t val) const {
    if (!Inside(col, row)) return;
    uint8_t* p = Addr(col, row, 1);
    *p = uint8_t((*p * val) / 255);
}
inline uint16_t a_pix_cursor::Get16(int32_t col, int32_t row) const {
    if (!Inside(col, row)) return 0;
    const uint8_t* p = Addr(col, row, 2);
    return uint16_t(p[0] | (p[1] << 8));
}
inline void a_pix_cursor::Put16(int32_t col, int32_t row, uint16_t v) const {
    if (!Inside(col, row)) return;
    uint8_t* p = Addr(col, row, 2);
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline a_win_pixel32 a_pix_cursor::Get32(int32_t col, int32_t row) const {
    a_win_pixel32 px;
    px.raw = 0;
    if (!Inside(col, row)) return px;
    if (pixelSize == 24) {
        const uint8_t* p = Addr(col, row, 3);
        px.b = p[0];
        px.g = p[1];
        px.r = p[2];
    } else {
        const uint8_t* p = Addr(col, row, 4);
        px.b = p[0];
        px.g = p[1];
        px.r = p[2];
        px.a = p[3];
    }
    return px;
}
inline void a_pix_cursor::Put32(int32_t col, int32_t row, a_win_pixel32 v) const {
    if (!Inside(col, row)) return;
    int32_t n = pixelSize == 24 ? 3 : 4;
    uint8_t* p = Addr(col, row, n);
    p[0] = v.b;
    p[1] = v.g;
    p[2] = v.r;
    if (n == 4) p[3] = v.a;
}

enum a_pix_range { PIX1A = 0, PIX1B, PIX8A, PIX8B, PIX16A, PIX16B, PIX32A, PIX32B, PIXGENA, PIXGENB };
extern a_pix_cursor g_pix_cursors[10];
void Pix_Cursors_Reset(); // unbinds every cursor

// clang-format off
inline void BitA_Init(const PixMap& p) { g_pix_cursors[PIX1A].Init(p); }
inline void BitB_Init(const PixMap& p) { g_pix_cursors[PIX1B].Init(p); }
inline void BitA_Stop() { g_pix_cursors[PIX1A].Stop(); }
inline void BitB_Stop() { g_pix_cursors[PIX1B].Stop(); }
inline bool BitA_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX1A].GetBit(c, r); }
inline bool BitB_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX1B].GetBit(c, r); }
inline void BitA_PutDot(int32_t c, int32_t r, bool v) { g_pix_cursors[PIX1A].PutBit(c, r, v); }
inline void BitB_PutDot(int32_t c, int32_t r, bool v) { g_pix_cursors[PIX1B].PutBit(c, r, v); }

inline void PixA_Init(const PixMap& p) { g_pix_cursors[PIX8A].Init(p); }
inline void PixB_Init(const PixMap& p) { g_pix_cursors[PIX8B].Init(p); }
inline void PixA_Stop() { g_pix_cursors[PIX8A].Stop(); }
inline void PixB_Stop() { g_pix_cursors[PIX8B].Stop(); }
inline uint8_t PixA_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX8A].Get8(c, r); }
inline uint8_t PixB_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX8B].Get8(c, r); }
inline void PixA_PutDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX8A].Put8(c, r, v); }
inline void PixB_PutDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX8B].Put8(c, r, v); }
inline void PixA_ScaleDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX8A].Scale8(c, r, v); }
inline void PixB_ScaleDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX8B].Scale8(c, r, v); }

inline void Pix16A_Init(const PixMap& p) { g_pix_cursors[PIX16A].Init(p); }
inline void Pix16B_Init(const PixMap& p) { g_pix_cursors[PIX16B].Init(p); }
inline void Pix16A_Stop() { g_pix_cursors[PIX16A].Stop(); }
inline void Pix16B_Stop() { g_pix_cursors[PIX16B].Stop(); }
inline uint16_t Pix16A_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX16A].Get16(c, r); }
inline uint16_t Pix16B_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX16B].Get16(c, r); }
inline void Pix16A_PutDot(int32_t c, int32_t r, uint16_t v) { g_pix_cursors[PIX16A].Put16(c, r, v); }
inline void Pix16B_PutDot(int32_t c, int32_t r, uint16_t v) { g_pix_cursors[PIX16B].Put16(c, r, v); }
inline void Pix16A_ScaleDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX16A].Scale16(c, r, v); }
inline void Pix16B_ScaleDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX16B].Scale16(c, r, v); }

inline void Pix32A_Init(const PixMap& p) { g_pix_cursors[PIX32A].Init(p); }
inline void Pix32B_Init(const PixMap& p) { g_pix_cursors[PIX32B].Init(p); }
inline void Pix32A_Stop() { g_pix_cursors[PIX32A].Stop(); }
inline void Pix32B_Stop() { g_pix_cursors[PIX32B].Stop(); }
inline a_win_pixel32 Pix32A_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX32A].Get32(c, r); }
inline a_win_pixel32 Pix32B_GetDot(int32_t c, int32_t r) { return g_pix_cursors[PIX32B].Get32(c, r); }
inline void Pix32A_PutDot(int32_t c, int32_t r, a_win_pixel32 v) { g_pix_cursors[PIX32A].Put32(c, r, v); }
inline void Pix32B_PutDot(int32_t c, int32_t r, a_win_pixel32 v) { g_pix_cursors[PIX32B].Put32(c, r, v); }
inline void Pix32A_ScaleDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX32A].Scale32(c, r, v); }
inline void Pix32B_ScaleDot(int32_t c, int32_t r, uint8_t v) { g_pix_cursors[PIX32B].Scale32(c, r, v); }

inline void GenericPixA_Init(const PixMap& p) { g_pix_cursors[PIXGENA].Init(p); }
inline void GenericPixB_Init(const PixMap& p) { g_pix_cursors[PIXGENB].Init(p); }
inline void GenericPixA_Stop() { g_pix_cursors[PIXGENA].Stop(); }
inline void GenericPixB_Stop() { g_pix_cursors[PIXGENB].Stop(); }
inline void GenericPixA_GetDot32(int32_t c, int32_t r, a_win_pixel32& p) { p = g_pix_cursors[PIXGENA].GetDot32(c, r); }
inline void GenericPixB_PutDot32(int32_t c, int32_t r, a_win_pixel32 p) { g_pix_cursors[PIXGENB].PutDot32(c, r, p); }
// clang-format on

} // namespace tamrin::platform
