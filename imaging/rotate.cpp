#include "imaging/transform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "imaging/pix_rows.h"
#include "platform/fail.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void PixMap_Take_Over(PixMap& in, PixMap& out) {
    out = in;
    Null_PixMap(in);
}

void PixMap_Rotate_180(PixMap& pix) {
    PixMap_FlipX(pix);
    PixMap_FlipY(pix);
}

namespace {

// x / 16384 with halves rounded away from zero.
int32_t Unscale_Round(int32_t x) {
    return (x >= 0 ? x + 8192 : x - 8192) / 16384;
}

uint32_t Outside_Value(int depth) {
    switch (depth) {
    case 16:
        return 0x7FFF;
    case 32:
        return 0x00FFFFFF; // white, fourth byte 0
    default:
        return 0;
    }
}

// Halving rounds down, so that a map with negative bounds turns like any other (truncation
// toward zero would shift its left and top halves by one pixel and leave holes). For
// non-negative bounds this is the plain truncating division.
int32_t Half_Floor(int32_t x) {
    return x >= 0 ? x / 2 : -((-x + 1) / 2);
}

// Exact quarter turns: the general formula reduces
// to out(x, y) = in(w − 1 − y, x) for 900 and in(y, h − 1 − x) for 2700. Tiled for the cache.
template <int Bytes> void Quarter_Turn(const PixMap& in, PixMap& out, bool ccw) {
    const int32_t w = Pix_Width(in), h = Pix_Height(in);
    const int32_t W = h, H = w;
    const intptr_t stride = Pix_Row_Bytes(in);
    constexpr int32_t kTile = 32;
    for (int32_t ty = 0; ty < H; ty += kTile)
        for (int32_t tx = 0; tx < W; tx += kTile)
            for (int32_t y = ty; y < std::min(ty + kTile, H); ++y) {
                uint8_t* o = Pix_Row(out, y) + static_cast<size_t>(tx) * Bytes;
                // Along an output row the source walks down (900) or up (2700) one column.
                const int32_t sx = ccw ? w - 1 - y : y;
                const uint8_t* s = Pix_Row(in, ccw ? tx : h - 1 - tx) + static_cast<size_t>(sx) * Bytes;
                const intptr_t step = ccw ? stride : -stride;
                const int32_t n = std::min(tx + kTile, W) - tx;
                for (int32_t i = 0; i < n; ++i, o += Bytes)
                    std::memcpy(o, s + i * step, Bytes);
            }
}

} // namespace

OSErr PixMap_Rotate_Nearest(int32_t angle, PixMap& in, PixMap& out) {
    angle = Normalize_Angle(angle);
    const int depth = in.pixelSize;
    if (depth != 8 && depth != 16 && depth != 32) {
        Internal_Error("PixMap_Rotate_Nearest");
        Null_PixMap(out);
        return paramErr;
    }
    if (angle == 1800) {
        OSErr err = PixMap_Copy(in, out);
        if (err == noErr) PixMap_Rotate_180(out);
        return err;
    }
    const int32_t s = IntSin(angle), c = IntCos(angle);
    const int32_t w = Pix_Width(in), h = Pix_Height(in);
    const int32_t W = (w * std::abs(c) + h * std::abs(s) + 8192) / 16384;
    const int32_t H = (h * std::abs(c) + w * std::abs(s) + 8192) / 16384;
    OSErr err = New_PixMap(out, MakeRect(0, 0, W, H), depth, in.pmTable);
    if (err != noErr || W <= 0 || H <= 0 || !in.baseAddr) return err;
    if (angle == 900 || angle == 2700) {
        const bool ccw = angle == 900;
        if (depth == 8)
            Quarter_Turn<1>(in, out, ccw);
        else if (depth == 16)
            Quarter_Turn<2>(in, out, ccw);
        else
            Quarter_Turn<4>(in, out, ccw);
        return noErr;
    }
    // Doubled centres keep half pixels exact.
    const int32_t DH = W, DV = H;
    const int32_t SH = in.bounds.left + in.bounds.right, SV = in.bounds.top + in.bounds.bottom;
    const uint32_t outside = Outside_Value(depth);
    for (int32_t y = 0; y < H; ++y) {
        uint8_t* orow = Pix_Row(out, y);
        const int32_t dy = 2 * y + 1 - DV;
        for (int32_t x = 0; x < W; ++x) {
            const int32_t dx = 2 * x + 1 - DH;
            const int32_t u = Unscale_Round(dx * c - dy * s);
            const int32_t v = Unscale_Round(dy * c + dx * s);
            const int32_t sx = Half_Floor(u + SH), sy = Half_Floor(v + SV);
            uint32_t val = outside;
            if (sx >= in.bounds.left && sx < in.bounds.right && sy >= in.bounds.top && sy < in.bounds.bottom)
                val = Row_Get(Pix_Row(in, sy - in.bounds.top), sx - in.bounds.left, depth);
            Row_Put(orow, x, depth, val);
        }
    }
    return noErr;
}

OSErr PixMap1_Rotate(int32_t angle, PixMap& in, PixMap& out) {
    angle = Normalize_Angle(angle);
    if (angle == 0) {
        PixMap_Take_Over(in, out);
        return noErr;
    }
    if (angle != 900 && angle != 1800 && angle != 2700) {
        Internal_Error("PixMap1_Rotate");
        Null_PixMap(out);
        return paramErr;
    }
    const int32_t w = Pix_Width(in), h = Pix_Height(in);
    Rect ob = angle == 1800 ? in.bounds : MakeRect(0, 0, h, w);
    OSErr err = New_PixMap(out, ob, 1, in.pmTable);
    if (err != noErr || w <= 0 || h <= 0 || !in.baseAddr) return err;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* irow = Pix_Row(in, y);
        for (int32_t x = 0; x < w; ++x) {
            if (!Row_Get(irow, x, 1)) continue;
            int32_t ox, oy; // map-relative destination
            if (angle == 900) {
                ox = y;
                oy = w - 1 - x;
            } else if (angle == 2700) {
                ox = h - 1 - y;
                oy = x;
            } else {
                ox = w - 1 - x;
                oy = h - 1 - y;
            }
            Row_Put(Pix_Row(out, oy), ox, 1, 1);
        }
    }
    return noErr;
}

OSErr PixMap_Rotate(a_filtering_kind filter, bool zerof, int32_t angle, PixMap& in, PixMap& out) {
    angle = Normalize_Angle(angle);
    if (angle == 0) {
        PixMap_Take_Over(in, out);
        return noErr;
    }
    if (filter == BILINEAR && in.pixelSize >= 8) return PixMap_Rotate_Bilinear(zerof, angle, in, out);
    if (in.pixelSize == 1) return PixMap1_Rotate(angle, in, out);
    return PixMap_Rotate_Nearest(angle, in, out);
}

} // namespace tamrin::imaging
