// Painting the spans of a region into the current target with a pattern and a pen mode.

#include <algorithm>
#include <cstring>

#include "platform/draw_internal.h"

namespace tamrin::platform {

namespace {
struct a_span_painter {
    PixMap* pix;
    const Pattern* pat;
    int16_t mode;
    uint32_t fore, back;
    bool solid; // the pattern is all ones: every pixel takes the set-bit rule

    // The new value of one pixel d under pattern bit `bit`.
    uint32_t Apply(uint32_t d, bool bit) const {
        switch (mode) {
        case patCopy:
            return bit ? fore : back;
        case notPatCopy:
            return bit ? back : fore;
        case patOr:
            return bit ? d | fore : d;
        case notPatOr:
            return bit ? d : d | fore;
        case patXor:
            return bit ? d ^ fore : d;
        case notPatXor:
            return bit ? d : d ^ fore;
        default:
            return d;
        }
    }

    bool Bit(int32_t x, int32_t y) const { return solid || ((pat->pat[y & 7] >> (7 - (x & 7))) & 1); }

    void Row(int32_t y, int32_t l, int32_t r) const {
        uint8_t* row = PixMap_Row(*pix, y);
        int32_t x0 = l - pix->bounds.left, n = r - l;
        switch (pix->pixelSize) {
        case 1:
            Row1(row, y, l, x0, n);
            break;
        case 8:
            Row8(row + x0, y, l, n);
            break;
        case 16:
            Row16(row + 2 * x0, y, l, n);
            break;
        case 24:
            Row24(row + 3 * x0, y, l, n);
            break;
        case 32:
            Row32(row + 4 * x0, y, l, n);
            break;
        default:
            break;
        }
    }

    // Rows t..bo of one span. A solid copy paints the first row and copies it to the others.
    void Band(int32_t t, int32_t bo, int32_t l, int32_t r) const {
        if (!(solid && mode == patCopy) || pix->pixelSize < 8) {
            for (int32_t y = t; y < bo; ++y)
                Row(y, l, r);
            return;
        }
        Row(t, l, r);
        int32_t bpp = pix->pixelSize / 8;
        const uint8_t* first = PixMap_Row(*pix, t) + (l - pix->bounds.left) * bpp;
        size_t n = size_t(r - l) * size_t(bpp);
        for (int32_t y = t + 1; y < bo; ++y)
            std::memcpy(PixMap_Row(*pix, y) + (l - pix->bounds.left) * bpp, first, n);
    }

    void Row1(uint8_t* row, int32_t y, int32_t l, int32_t x0, int32_t n) const {
        for (int32_t i = 0; i < n; ++i) {
            int32_t x = x0 + i;
            uint8_t mask = uint8_t(0x80 >> (x & 7));
            uint8_t& byte = row[x >> 3];
            uint32_t v = Apply((byte & mask) ? 1u : 0u, Bit(l + i, y)) & 1u;
            byte = v ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
        }
    }

    void Row8(uint8_t* p, int32_t y, int32_t l, int32_t n) const {
        if (solid && mode == patCopy) {
            std::memset(p, int(fore & 0xFF), size_t(n));
            return;
        }
        for (int32_t i = 0; i < n; ++i)
            p[i] = uint8_t(Apply(p[i], Bit(l + i, y)));
    }

    void Row16(uint8_t* p, int32_t y, int32_t l, int32_t n) const {
        for (int32_t i = 0; i < n; ++i) {
            uint32_t d = uint32_t(p[2 * i] | (p[2 * i + 1] << 8));
            uint32_t v = Apply(d, Bit(l + i, y)) & 0x7FFFu;
            p[2 * i] = uint8_t(v);
            p[2 * i + 1] = uint8_t(v >> 8);
        }
    }

    void Row24(uint8_t* p, int32_t y, int32_t l, int32_t n) const {
        for (int32_t i = 0; i < n; ++i) {
            uint8_t* c = p + 3 * i;
            uint32_t d = uint32_t(c[0]) | (uint32_t(c[1]) << 8) | (uint32_t(c[2]) << 16);
            uint32_t v = Apply(d, Bit(l + i, y));
            c[0] = uint8_t(v);
            c[1] = uint8_t(v >> 8);
            c[2] = uint8_t(v >> 16);
        }
    }

    void Row32(uint8_t* p, int32_t y, int32_t l, int32_t n) const {
        if (solid && mode == patCopy) {
            if (n <= 0) return;
            std::memcpy(p, &fore, 4);
            for (int32_t filled = 1; filled < n;) { // doubling copies
                int32_t k = std::min(filled, n - filled);
                std::memcpy(p + 4 * filled, p, size_t(k) * 4);
                filled += k;
            }
            return;
        }
        for (int32_t i = 0; i < n; ++i) {
            uint32_t d;
            std::memcpy(&d, p + 4 * i, 4);
            uint32_t v = Apply(d, Bit(l + i, y));
            std::memcpy(p + 4 * i, &v, 4);
        }
    }
};

bool Is_Solid(const Pattern& p) {
    for (uint8_t b : p.pat)
        if (b != 0xFF) return false;
    return true;
}
} // namespace

void Draw_Rgn_With(RgnHandle rgn, const Pattern& pat, int16_t mode, uint32_t fore, uint32_t back) {
    a_gworld_rec* w = Current_Target();
    a_shadow_rec* s = Current_Shadow();
    if (!w || !s || !w->pix.baseAddr || !rgn || EmptyRgn(rgn)) return;
    RgnHandle visible = rgn;
    a_region clipped;
    if (s->clip) {
        SectRgn(rgn, s->clip.get(), &clipped);
        visible = &clipped;
    }
    a_span_painter painter{&w->pix, &pat, mode, fore, back, Is_Solid(pat)};
    const Rect& b = w->pix.bounds;
    Rgn_For_Each_Span(visible, [&](int32_t top, int32_t bottom, int32_t l, int32_t r) {
        int32_t t = std::max<int32_t>(top, b.top), bo = std::min<int32_t>(bottom, b.bottom);
        l = std::max<int32_t>(l, b.left);
        r = std::min<int32_t>(r, b.right);
        if (r <= l || bo <= t) return;
        painter.Band(t, bo, l, r);
    });
}

} // namespace tamrin::platform
