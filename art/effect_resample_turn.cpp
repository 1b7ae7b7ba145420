// The turned bilinear sampler: any affine matrix, walked in square tiles of the destination.
#include <vector>

#include "art/effect_resample.h"
#include "art/effect_worlds.h"

namespace resample {
namespace {

// Where one sample reads: its two source rows, two columns and weights (edge pixels repeated).
struct a_tap {
    const uint8_t* row0;
    const uint8_t* row1;
    int32_t x0, x1;
    uint32_t wx, wy;
};

struct a_tap_source {
    const uint8_t* base;  // byte of column 0 in the map's top row
    int64_t rb;
    int32_t top;
    Rect r;  // readable

    [[gnu::always_inline]] a_tap Tap(int64_t fx, int64_t fy) const {
        const int64_t sx = fx - 32768, sy = fy - 32768;  // pixel centres at .5
        int32_t x0 = static_cast<int32_t>(sx >> 16), y0 = static_cast<int32_t>(sy >> 16);
        const uint32_t wx = static_cast<uint32_t>(sx & 0xFFFF) >> 8,
                       wy = static_cast<uint32_t>(sy & 0xFFFF) >> 8;
        int32_t x1 = x0 + 1, y1 = y0 + 1;
        if (x0 < r.left || x1 >= r.right || y0 < r.top || y1 >= r.bottom) {
            x0 = std::clamp<int32_t>(x0, r.left, r.right - 1);
            x1 = std::clamp<int32_t>(x1, r.left, r.right - 1);
            y0 = std::clamp<int32_t>(y0, r.top, r.bottom - 1);
            y1 = std::clamp<int32_t>(y1, r.top, r.bottom - 1);
        }
        return a_tap{base + (y0 - top) * rb, base + (y1 - top) * rb, x0, x1, wx, wy};
    }
};

template <int N>
inline void Sample_One(const a_tap& t, uint8_t* out) {
    if constexpr (N == 4) {
        const uint32_t v = Lerp32(Lerp32(Load32(t.row0 + t.x0 * 4), Load32(t.row0 + t.x1 * 4), t.wx),
                                  Lerp32(Load32(t.row1 + t.x0 * 4), Load32(t.row1 + t.x1 * 4), t.wx), t.wy);
        std::memcpy(out, &v, 4);
    } else {
        *out = static_cast<uint8_t>(Lerp8(Lerp8(t.row0[t.x0], t.row0[t.x1], t.wx),
                                          Lerp8(t.row1[t.x0], t.row1[t.x1], t.wx), t.wy));
    }
}


// Four neighbouring destination pixels at once (built in registers, stored together).
[[gnu::always_inline]] inline void Sample_Four32(const a_tap t[4], uint8_t* out) {
    auto at = [&](int k, int dy, int dx) {
        return Load32((dy ? t[k].row1 : t[k].row0) + (dx ? t[k].x1 : t[k].x0) * 4);
    };
    auto pick = [&](int dy, int dx) {
        return std::bit_cast<a_u16x8>(a_u32x4{at(0, dy, dx), at(1, dy, dx), at(2, dy, dx), at(3, dy, dx)});
    };
    const a_u32x4 wx = {t[0].wx, t[1].wx, t[2].wx, t[3].wx}, wy = {t[0].wy, t[1].wy, t[2].wy, t[3].wy};
    const a_u32x4 lanes = {0x10001u, 0x10001u, 0x10001u, 0x10001u};
    const a_u16x8 xb = std::bit_cast<a_u16x8>(wx * lanes), yb = std::bit_cast<a_u16x8>(wy * lanes);
    const a_u16x8 top = Lerp_Lanes32(pick(0, 0), pick(0, 1), xb);
    const a_u16x8 bottom = Lerp_Lanes32(pick(1, 0), pick(1, 1), xb);
    const a_u16x8 r = Lerp_Lanes32(top, bottom, yb);
    std::memcpy(out, &r, 16);
}

// Eight neighbouring mask values at once.
inline void Sample_Eight8(const a_tap t[8], uint8_t* out) {
    a_u16x8 p00, p01, p10, p11, wxb, wyb;
    for (int k = 0; k < 8; ++k) {
        p00[k] = t[k].row0[t[k].x0], p01[k] = t[k].row0[t[k].x1];
        p10[k] = t[k].row1[t[k].x0], p11[k] = t[k].row1[t[k].x1];
        wxb[k] = static_cast<uint16_t>(t[k].wx), wyb[k] = static_cast<uint16_t>(t[k].wy);
    }
    const a_u16x8 top = Lerp_Lanes8(p00, p01, wxb), bottom = Lerp_Lanes8(p10, p11, wxb);
    const a_u8x8 r = __builtin_convertvector(Lerp_Lanes8(top, bottom, wyb), a_u8x8);
    std::memcpy(out, &r, 8);
}

// A run of samples whose four neighbours all lie inside the readable rectangle: no edge
// repeats, and each sample's two pixels of a row sit side by side, so one load fetches both.
template <int N>
struct a_interior_run {
    static constexpr int LANES = N == 4 ? 4 : 8;
    const a_tap_source& src;

    bool Interior(int64_t fx, int64_t fy) const {
        const int32_t x0 = static_cast<int32_t>((fx - 32768) >> 16),
                      y0 = static_cast<int32_t>((fy - 32768) >> 16);
        return x0 >= src.r.left && x0 + 1 < src.r.right && y0 >= src.r.top && y0 + 1 < src.r.bottom;
    }

    [[gnu::always_inline]] void Sample(int64_t fx, int64_t fy, int64_t stepx, int64_t stepy,
                                       uint8_t* out) const {
        uint64_t top[LANES], bottom[LANES];
        uint16_t wx[LANES], wy[LANES];
#pragma GCC unroll 8
        for (int k = 0; k < LANES; ++k, fx += stepx, fy += stepy) {
            const int64_t sx = fx - 32768, sy = fy - 32768;
            const uint8_t* p = src.base + (static_cast<int32_t>(sy >> 16) - src.top) * src.rb +
                               static_cast<int32_t>(sx >> 16) * N;
            wx[k] = static_cast<uint16_t>(static_cast<uint32_t>(sx & 0xFFFF) >> 8);
            wy[k] = static_cast<uint16_t>(static_cast<uint32_t>(sy & 0xFFFF) >> 8);
            if constexpr (N == 4) {
                std::memcpy(&top[k], p, 8);
                std::memcpy(&bottom[k], p + src.rb, 8);
            } else {
                uint16_t a, b;
                std::memcpy(&a, p, 2);
                std::memcpy(&b, p + src.rb, 2);
                top[k] = a, bottom[k] = b;
            }
        }
        if constexpr (N == 4) {
            auto split = [](uint64_t p0, uint64_t p1, uint64_t p2, uint64_t p3, a_u16x8& a, a_u16x8& b) {
                const a_u32x4 lo = std::bit_cast<a_u32x4>(a_u64x2{p0, p1});
                const a_u32x4 hi = std::bit_cast<a_u32x4>(a_u64x2{p2, p3});
                a = std::bit_cast<a_u16x8>(__builtin_shufflevector(lo, hi, 0, 2, 4, 6));
                b = std::bit_cast<a_u16x8>(__builtin_shufflevector(lo, hi, 1, 3, 5, 7));
            };
            a_u16x8 p00, p01, p10, p11;
            split(top[0], top[1], top[2], top[3], p00, p01);
            split(bottom[0], bottom[1], bottom[2], bottom[3], p10, p11);
            const a_u16x8 xb = {wx[0], wx[0], wx[1], wx[1], wx[2], wx[2], wx[3], wx[3]};
            const a_u16x8 yb = {wy[0], wy[0], wy[1], wy[1], wy[2], wy[2], wy[3], wy[3]};
            const a_u16x8 r = Lerp_Lanes32(Lerp_Lanes32(p00, p01, xb), Lerp_Lanes32(p10, p11, xb), yb);
            std::memcpy(out, &r, 16);
        } else {
            const a_u16x8 t = {static_cast<uint16_t>(top[0]), static_cast<uint16_t>(top[1]),
                               static_cast<uint16_t>(top[2]), static_cast<uint16_t>(top[3]),
                               static_cast<uint16_t>(top[4]), static_cast<uint16_t>(top[5]),
                               static_cast<uint16_t>(top[6]), static_cast<uint16_t>(top[7])};
            const a_u16x8 b = {static_cast<uint16_t>(bottom[0]), static_cast<uint16_t>(bottom[1]),
                               static_cast<uint16_t>(bottom[2]), static_cast<uint16_t>(bottom[3]),
                               static_cast<uint16_t>(bottom[4]), static_cast<uint16_t>(bottom[5]),
                               static_cast<uint16_t>(bottom[6]), static_cast<uint16_t>(bottom[7])};
            a_u16x8 xb, yb;
            std::memcpy(&xb, wx, 16);
            std::memcpy(&yb, wy, 16);
            const a_u16x8 lo = Splat16(0x00FF);
            // Little-endian: the first pixel of each pair is the low byte.
            const a_u16x8 top_row = Lerp_Lanes8(t & lo, t >> 8, xb),
                          bottom_row = Lerp_Lanes8(b & lo, b >> 8, xb);
            const a_u8x8 r = __builtin_convertvector(Lerp_Lanes8(top_row, bottom_row, yb), a_u8x8);
            std::memcpy(out, &r, 8);
        }
    }
};

// Bilinear sampling through any affine matrix; a source position reads the four nearest pixel
// centres, edge pixels repeated.
template <int N>
void Turn_Box(const a_bilinear_job& j, const Rect& box) {
    const int64_t left = int64_t{j.src_rect.left} * 65536, right = int64_t{j.src_rect.right} * 65536;
    const int64_t top = int64_t{j.src_rect.top} * 65536, bottom = int64_t{j.src_rect.bottom} * 65536;
    const int64_t stepx = Fix(j.inv.m[0][0]), stepy = Fix(j.inv.m[1][0]);
    const a_tap_source src{j.s->baseAddr - int64_t{j.s->bounds.left} * N, j.s->rowBytes & 0x3FFF,
                           j.s->bounds.top, j.readable};
    // Each row's start, as the row walk would reach any column: start + columns × step.
    const size_t rows = static_cast<size_t>(box.bottom - box.top);
    std::vector<int64_t> start_x(rows), start_y(rows);
    for (int32_t y = box.top; y < box.bottom; ++y) {
        double fx0, fy0;
        Matrix_Map_Point(j.inv, box.left + 0.5, y + 0.5, fx0, fy0);
        start_x[static_cast<size_t>(y - box.top)] = Fix(fx0);
        start_y[static_cast<size_t>(y - box.top)] = Fix(fy0);
    }
    auto inside = [&](int64_t fx, int64_t fy) {
        return fx >= left && fx < right && fy >= top && fy < bottom;
    };
    constexpr int32_t LANES = N == 4 ? 4 : 8;
    const a_interior_run<N> interior{src};
    // One row of a tile: destination columns [from, to) of row y.
    auto tile_row = [&](int32_t y, int32_t from, int32_t to) {
        const int64_t skip = from - box.left;
        int64_t fx = start_x[static_cast<size_t>(y - box.top)] + skip * stepx;
        int64_t fy = start_y[static_cast<size_t>(y - box.top)] + skip * stepy;
        uint8_t* out = Effect_Row(*j.d, y) + (from - j.d->bounds.left) * N;
        int32_t x = from;
        for (; x + LANES <= to; x += LANES, out += LANES * N) {
            // The inside region is convex, so both ends inside means all are.
            const int64_t lx = fx + (LANES - 1) * stepx, ly = fy + (LANES - 1) * stepy;
            if (inside(fx, fy) && inside(lx, ly) && interior.Interior(fx, fy) && interior.Interior(lx, ly)) {
                interior.Sample(fx, fy, stepx, stepy, out);
                fx += LANES * stepx, fy += LANES * stepy;
                continue;
            }
            if (inside(fx, fy) && inside(lx, ly)) {
                a_tap t[LANES];
                for (int k = 0; k < LANES; ++k, fx += stepx, fy += stepy) t[k] = src.Tap(fx, fy);
                if constexpr (N == 4) Sample_Four32(t, out);
                else Sample_Eight8(t, out);
                continue;
            }
            for (int k = 0; k < LANES; ++k, fx += stepx, fy += stepy)
                if (inside(fx, fy)) Sample_One<N>(src.Tap(fx, fy), out + k * N);
        }
        for (; x < to; ++x, out += N, fx += stepx, fy += stepy)
            if (inside(fx, fy)) Sample_One<N>(src.Tap(fx, fy), out);
    };
    // Square tiles of the destination: a turned picture's rows cross many source rows, a tile
    // stays within a few cache lines and pages of both maps.
    constexpr int32_t TILE = 64;
    for (int32_t block = box.top; block < box.bottom; block += TILE) {
        const int32_t block_end = std::min<int32_t>(box.bottom, block + TILE);
        for (int32_t band = box.left; band < box.right; band += TILE) {
            const int32_t band_end = std::min<int32_t>(box.right, band + TILE);
            for (int32_t y = block; y < block_end; ++y) tile_row(y, band, band_end);
        }
    }
}

} // namespace

void Bilinear_Turn_Box(const a_bilinear_job& j, const Rect& box) {
    if (j.s->pixelSize == 8) Turn_Box<1>(j, box);
    else Turn_Box<4>(j, box);
}

} // namespace resample
