// Flood fill of the area of equal colour around a seed, span by span, with a growable stack.

#include "platform/seed_fill.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/fail.h"

namespace tamrin::platform {

namespace {
// Map-relative access to the source value (32-bit: the first three bytes) and the mask bits,
// for one depth D known at compile time (the inner loops run per pixel).
template <int D> struct a_fill_view {
    const PixMap* src;
    PixMap* mask;
    int32_t w, h, src_rb, mask_rb;

    uint32_t Value(int32_t x, int32_t y) const {
        const uint8_t* p = src->baseAddr + y * src_rb;
        if constexpr (D == 8)
            return p[x];
        else if constexpr (D == 16)
            return uint32_t(p[2 * x] | (p[2 * x + 1] << 8));
        else
            return uint32_t(p[4 * x] | (p[4 * x + 1] << 8) | (p[4 * x + 2] << 16));
    }
    bool Filled(int32_t x, int32_t y) const {
        return (mask->baseAddr[y * mask_rb + (x >> 3)] >> (7 - (x & 7))) & 1;
    }
    void Fill(int32_t x, int32_t y) const {
        mask->baseAddr[y * mask_rb + (x >> 3)] |= uint8_t(0x80 >> (x & 7));
    }
};

struct a_fill_point {
    int32_t x, y;
};

template <int D> OSErr Fill_Area(const a_fill_view<D>& v, int32_t sx, int32_t sy, Rect& bbox) {
    const uint32_t seed = v.Value(sx, sy);
    auto match = [&](int32_t x, int32_t y) { return v.Value(x, y) == seed && !v.Filled(x, y); };
    int32_t minx = sx, maxx = sx, miny = sy, maxy = sy;
    bool any = false;
    OSErr err = noErr;
    std::vector<a_fill_point> stack;
    try {
        stack.reserve(1024);
        stack.push_back({sx, sy});
        while (!stack.empty()) {
            a_fill_point p = stack.back();
            stack.pop_back();
            if (!match(p.x, p.y)) continue; // filled meanwhile through another run
            int32_t l = p.x, r = p.x;
            v.Fill(p.x, p.y);
            while (r + 1 < v.w && match(r + 1, p.y))
                v.Fill(++r, p.y);
            while (l > 0 && match(l - 1, p.y))
                v.Fill(--l, p.y);
            any = true;
            minx = std::min(minx, l);
            maxx = std::max(maxx, r);
            miny = std::min(miny, p.y);
            maxy = std::max(maxy, p.y);
            for (int32_t ny : {p.y + 1, p.y - 1}) {
                if (ny < 0 || ny >= v.h) continue;
                bool in_run = false;
                for (int32_t x = l; x <= r; ++x) {
                    bool m = match(x, ny);
                    if (in_run && !m) stack.push_back({x - 1, ny}); // the run's rightmost pixel
                    in_run = m;
                }
                if (in_run) stack.push_back({r, ny});
            }
        }
    } catch (const std::bad_alloc&) {
        err = memFullErr;
    }
    const Rect& b = v.src->bounds;
    bbox =
        any ? MakeRect(b.left + minx, b.top + miny, b.left + maxx + 1, b.top + maxy + 1) : Rect{0, 0, 0, 0};
    return err;
}

template <int D>
OSErr Seed_Fill_Depth(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox,
                      const char* who) {
    bbox = Rect{0, 0, 0, 0};
    if (src.pixelSize != D || mask.pixelSize != 1 || !EqualRect(src.bounds, mask.bounds) || !src.baseAddr ||
        !mask.baseAddr) {
        Internal_Error(who);
        return paramErr;
    }
    if (!PtInRect(MakePoint(seedH, seedV), src.bounds) || seedH != int16_t(seedH) || seedV != int16_t(seedV))
        return paramErr;
    a_fill_view<D> v{
        &src, &mask, PixMap_Width(src), PixMap_Height(src), PixMap_RowBytes(src), PixMap_RowBytes(mask)};
    return Fill_Area(v, seedH - src.bounds.left, seedV - src.bounds.top, bbox);
}
} // namespace

OSErr PixMap8_SeedFill(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox) {
    return Seed_Fill_Depth<8>(src, mask, seedH, seedV, bbox, "PixMap8_SeedFill");
}

OSErr PixMap16_SeedFill(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox) {
    return Seed_Fill_Depth<16>(src, mask, seedH, seedV, bbox, "PixMap16_SeedFill");
}

OSErr PixMap32_SeedFill(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox) {
    return Seed_Fill_Depth<32>(src, mask, seedH, seedV, bbox, "PixMap32_SeedFill");
}

OSErr SeedFill(a_gworld_rec* src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox) {
    bbox = Rect{0, 0, 0, 0};
    if (!src) {
        Internal_Error("SeedFill: no world");
        return paramErr;
    }
    switch (src->pix.pixelSize) {
    case 8:
        return PixMap8_SeedFill(src->pix, mask, seedH, seedV, bbox);
    case 16:
        return PixMap16_SeedFill(src->pix, mask, seedH, seedV, bbox);
    case 32:
        return PixMap32_SeedFill(src->pix, mask, seedH, seedV, bbox);
    default:
        Internal_Error("SeedFill: depth");
        return paramErr;
    }
}

} // namespace tamrin::platform
