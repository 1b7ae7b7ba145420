// Whole-map operations: zero, invert, fill, remap, flips, bounding box, 1-bit conversion and
// alpha extraction. Operations over "every byte" include the alignment bytes at row ends.

#include <algorithm>
#include <cstring>

#include "platform/fail.h"
#include "platform/pixel_cursor.h"
#include "platform/pixmap.h"

namespace tamrin::platform {

namespace {
bool Same_Bounds(const PixMap& a, const PixMap& b) {
    return EqualRect(a.bounds, b.bounds);
}

// Reverses the order of the width pixels of one 1-bit row.
void Flip_Bits_Row(uint8_t* row, int32_t width) {
    for (int32_t i = 0, j = width - 1; i < j; ++i, --j) {
        bool a = (row[i >> 3] >> (7 - (i & 7))) & 1;
        bool b = (row[j >> 3] >> (7 - (j & 7))) & 1;
        auto put = [row](int32_t x, bool v) {
            uint8_t bit = uint8_t(0x80 >> (x & 7));
            row[x >> 3] = v ? uint8_t(row[x >> 3] | bit) : uint8_t(row[x >> 3] & ~bit);
        };
        put(i, b);
        put(j, a);
    }
}

template <int N> void Flip_Cells_Row(uint8_t* row, int32_t width) {
    for (int32_t i = 0, j = width - 1; i < j; ++i, --j) {
        uint8_t t[N];
        std::memcpy(t, row + i * N, N);
        std::memcpy(row + i * N, row + j * N, N);
        std::memcpy(row + j * N, t, N);
    }
}

// Repeats the first `filled` bytes of p over all n bytes by doubling copies (memcpy speed).
void Repeat_Prefix(uint8_t* p, size_t filled, size_t n) {
    while (filled < n) {
        size_t k = std::min(filled, n - filled);
        std::memcpy(p + filled, p, k);
        filled += k;
    }
}

bool Pixel_Nonempty(const a_pix_cursor& c, int16_t depth, int32_t col, int32_t row) {
    if (depth == 1) return c.GetBit(col, row);
    if (depth == 8) return c.Get8(col, row) != 0;
    return c.Get16(col, row) != 0x7FFF;
}
} // namespace

void PixMap_Zero(PixMap& pix) {
    if (pix.baseAddr) std::memset(pix.baseAddr, 0, size_t(PixMap_Len(pix)));
}

void PixMap_Invert(PixMap& pix) {
    if (!pix.baseAddr) return;
    int32_t n = PixMap_Len(pix);
    uint8_t* p = pix.baseAddr;
    int32_t words = n / 4;
    for (int32_t i = 0; i < words; ++i) {
        uint32_t w;
        std::memcpy(&w, p + 4 * i, 4);
        w = ~w;
        std::memcpy(p + 4 * i, &w, 4);
    }
    for (int32_t i = words * 4; i < n; ++i)
        p[i] = uint8_t(~p[i]);
}

void PixMap8_Fill(PixMap& pix, uint8_t value) {
    if (pix.baseAddr) std::memset(pix.baseAddr, value, size_t(PixMap_Len(pix)));
}

void PixMap16_Fill(PixMap& pix, uint16_t value) {
    if (!pix.baseAddr) return;
    int32_t n = PixMap_Len(pix) / 2;
    uint8_t lo = uint8_t(value), hi = uint8_t(value >> 8);
    uint8_t* p = pix.baseAddr;
    if (lo == hi) {
        std::memset(p, lo, size_t(n) * 2);
        return;
    }
    if (n == 0) return;
    p[0] = lo;
    p[1] = hi;
    Repeat_Prefix(p, 2, size_t(n) * 2);
}

void PixMap32_Fill(PixMap& pix, a_win_pixel32 value) {
    if (!pix.baseAddr) return;
    int32_t n = PixMap_Len(pix) / 4;
    uint8_t* p = pix.baseAddr;
    if (value.b == value.g && value.g == value.r && value.r == value.a) {
        std::memset(p, value.b, size_t(n) * 4);
        return;
    }
    if (n == 0) return;
    std::memcpy(p, &value.raw, 4);
    Repeat_Prefix(p, 4, size_t(n) * 4);
}

void PixMap8_To_8(PixMap& pix, const a_8_to_8_mapping& map) {
    if (!pix.baseAddr) return;
    int32_t n = PixMap_Len(pix);
    for (int32_t i = 0; i < n; ++i)
        pix.baseAddr[i] = map.m[pix.baseAddr[i]];
}

void PixMap_FlipX(PixMap& pix) {
    if (!pix.baseAddr) return;
    int32_t w = PixMap_Width(pix);
    for (int32_t row = pix.bounds.top; row < pix.bounds.bottom; ++row) {
        uint8_t* r = PixMap_Row(pix, row);
        switch (pix.pixelSize) {
        case 1:
            Flip_Bits_Row(r, w);
            break;
        case 8:
            std::reverse(r, r + w);
            break;
        case 16:
            Flip_Cells_Row<2>(r, w);
            break;
        case 32:
            Flip_Cells_Row<4>(r, w);
            break;
        default:
            Internal_Error("PixMap_FlipX: depth");
            return;
        }
    }
}

void PixMap_FlipY(PixMap& pix) {
    if (!pix.baseAddr) return;
    int32_t h = PixMap_Height(pix), rb = PixMap_RowBytes(pix);
    for (int32_t k = 0; k < h / 2; ++k)
        std::swap_ranges(pix.baseAddr + k * rb, pix.baseAddr + (k + 1) * rb, pix.baseAddr + (h - 1 - k) * rb);
}

void PixMap_Bounding(const PixMap& pix, const Rect& search, Rect& bounds) {
    bounds = Rect{0, 0, 0, 0};
    int16_t d = pix.pixelSize;
    if (d != 1 && d != 8 && d != 16) {
        Internal_Error("PixMap_Bounding: depth");
        return;
    }
    Rect s;
    if (!pix.baseAddr || !SectRect(search, pix.bounds, s)) return;
    a_pix_cursor c;
    c.Init(pix);
    auto row_has = [&](int32_t row, int32_t l, int32_t r) {
        for (int32_t col = l; col < r; ++col)
            if (Pixel_Nonempty(c, d, col, row)) return true;
        return false;
    };
    auto col_has = [&](int32_t col, int32_t t, int32_t b) {
        for (int32_t row = t; row < b; ++row)
            if (Pixel_Nonempty(c, d, col, row)) return true;
        return false;
    };
    int32_t top = s.top, bottom = s.bottom, left = s.left, right = s.right;
    while (top < bottom && !row_has(top, left, right))
        ++top;
    if (top == bottom) return;
    while (!row_has(bottom - 1, left, right))
        --bottom;
    while (!col_has(left, top, bottom))
        ++left;
    while (!col_has(right - 1, top, bottom))
        --right;
    bounds = MakeRect(left, top, right, bottom);
}

static void To_1(const PixMap& in, PixMap& out, int16_t depth, const char* who) {
    if (in.pixelSize != depth || out.pixelSize != 1 || !Same_Bounds(in, out)) {
        Internal_Error(who);
        return;
    }
    if (!in.baseAddr || !out.baseAddr) return;
    PixMap_Zero(out);
    a_pix_cursor src, dst;
    src.Init(in);
    dst.Init(out);
    for (int32_t row = in.bounds.top; row < in.bounds.bottom; ++row)
        for (int32_t col = in.bounds.left; col < in.bounds.right; ++col) {
            bool ink;
            if (depth == 16) {
                ink = src.Get16(col, row) != 0x7FFF;
            } else {
                a_win_pixel32 p = src.Get32(col, row);
                ink = !(p.r == 255 && p.g == 255 && p.b == 255);
            }
            if (ink) dst.PutBit(col, row, true);
        }
}

void PixMap16_To_1(const PixMap& in, PixMap& out) {
    To_1(in, out, 16, "PixMap16_To_1");
}
void PixMap32_To_1(const PixMap& in, PixMap& out) {
    To_1(in, out, 32, "PixMap32_To_1");
}

void Pix32_To_Alpha(const PixMap& src_pix, PixMap& dst_pix, bool& some_transp, bool& some_opaque) {
    some_transp = false;
    some_opaque = false;
    if (src_pix.pixelSize != 32 || dst_pix.pixelSize != 8 || !Same_Bounds(src_pix, dst_pix)) {
        Internal_Error("Pix32_To_Alpha");
        return;
    }
    if (!src_pix.baseAddr || !dst_pix.baseAddr) return;
    int32_t w = PixMap_Width(src_pix);
    for (int32_t row = src_pix.bounds.top; row < src_pix.bounds.bottom; ++row) {
        const uint8_t* s = PixMap_Row(src_pix, row);
        uint8_t* d = PixMap_Row(dst_pix, row);
        for (int32_t x = 0; x < w; ++x) {
            uint8_t a = s[4 * x + 3];
            d[x] = a;
            some_opaque |= a != 0;
            some_transp |= a < 255;
        }
    }
}

} // namespace tamrin::platform
