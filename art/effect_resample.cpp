#include "art/effect_worlds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <climits>
#include <cstring>
#include <type_traits>
#include <vector>

#include "imaging/matrix.h"
#include "imaging/port_matrix.h"

namespace {

bool Near_Int(double v, int32_t& out) {
    const double r = std::round(v);
    if (std::fabs(v - r) > 1e-9 || std::fabs(r) > 1e6) return false;
    out = static_cast<int32_t>(r);
    return true;
}

// A mirror or quarter turn at unit scale with a whole-pixel translation: the inverse maps
// each destination pixel centre onto a source pixel centre.
bool Is_Pixel_Permutation(const a_matrix& inv, int32_t step[4]) {
    if (std::fabs(inv.m[2][0]) > 1e-12 || std::fabs(inv.m[2][1]) > 1e-12) return false;
    for (int k = 0; k < 4; ++k)
        if (!Near_Int(inv.m[k / 2][k % 2], step[k]) || step[k] < -1 || step[k] > 1) return false;
    return std::abs(step[0]) + std::abs(step[1]) == 1 && std::abs(step[2]) + std::abs(step[3]) == 1;
}

template <typename T>
void Copy_Permuted(const PixMap& s, PixMap& d, const Rect& box, const Rect& src_rect,
                   const a_matrix& inv, const int32_t step[4]) {
    for (int32_t y = box.top; y < box.bottom; ++y) {
        double fx, fy;
        Matrix_Map_Point(inv, box.left + 0.5, y + 0.5, fx, fy);
        int32_t sx = static_cast<int32_t>(std::floor(fx)), sy = static_cast<int32_t>(std::floor(fy));
        T* out = reinterpret_cast<T*>(Effect_Row(d, y)) + (box.left - d.bounds.left);
        for (int32_t x = box.left; x < box.right; ++x, ++out, sx += step[0], sy += step[2]) {
            if (sx < src_rect.left || sx >= src_rect.right || sy < src_rect.top ||
                sy >= src_rect.bottom)
                continue;
            *out = reinterpret_cast<const T*>(Effect_Row(s, sy))[sx - s.bounds.left];
        }
    }
}

// Bilinear sampling in 16.16 fixed point for 32 → 32 and 8 → 8 (raw values). The sample at
// a source position reads the four nearest pixel centres, edge pixels repeated.
struct a_bilinear_job {
    const PixMap* s;
    PixMap* d;
    Rect src_rect;  // destination centres must map inside it
    Rect readable;  // src_rect ∩ the source map
    a_matrix inv;
};

inline int64_t Fix(double v) { return static_cast<int64_t>(std::floor(std::clamp(v, -1e9, 1e9) * 65536.0)); }

// a + (b − a) × w ÷ 256 on all four bytes at once (two lanes of two bytes each).
inline uint32_t Lerp32(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = ((((a & 0xFF00FFu) * (256 - w)) + ((b & 0xFF00FFu) * w)) >> 8) & 0xFF00FFu;
    const uint32_t ag = ((((a >> 8) & 0xFF00FFu) * (256 - w)) + (((b >> 8) & 0xFF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t Lerp8(uint32_t a, uint32_t b, uint32_t w) { return (a * (256 - w) + b * w) >> 8; }

// One axis of an axis-aligned resampling: for each destination index, whether its centre
// maps inside the source range, the two source indexes (edge repeated) and the weight.
struct a_axis_taps {
    std::vector<int32_t> i0, i1;
    std::vector<uint32_t> w;
    std::vector<uint8_t> inside;
};

a_axis_taps Axis_Taps(int32_t from, int32_t to, double scale, double offset, int32_t lo, int32_t hi,
                      int32_t rlo, int32_t rhi) {
    a_axis_taps t;
    const size_t n = static_cast<size_t>(std::max(0, to - from));
    t.i0.resize(n), t.i1.resize(n), t.w.resize(n), t.inside.resize(n);
    for (int32_t k = from; k < to; ++k) {
        const size_t i = static_cast<size_t>(k - from);
        const int64_t f = Fix(scale * (k + 0.5) + offset);
        t.inside[i] = f >= int64_t{lo} * 65536 && f < int64_t{hi} * 65536;
        const int64_t sf = f - 32768;
        const int32_t a = static_cast<int32_t>(sf >> 16);
        t.w[i] = static_cast<uint32_t>(sf & 0xFFFF) >> 8;
        t.i0[i] = std::clamp<int32_t>(a, rlo, rhi - 1);
        t.i1[i] = std::clamp<int32_t>(a + 1, rlo, rhi - 1);
    }
    return t;
}

// The destination indexes [first, last) whose centres map inside the source range; the
// mapping is monotonic, so they form one run.
void Inside_Run(const a_axis_taps& t, size_t& first, size_t& last) {
    const size_t n = t.inside.size();
    first = 0;
    while (first < n && !t.inside[first]) ++first;
    last = first;
    while (last < n && t.inside[last]) ++last;
}

// Eight 16-bit lanes: Lerp32 and Lerp8 never carry across a 16-bit lane, so four pixels (or
// eight mask values) blend at once with the same results.
typedef uint16_t a_u16x8 __attribute__((vector_size(16)));
typedef uint8_t a_u8x8 __attribute__((vector_size(8)));

inline a_u16x8 Splat16(uint32_t v) {
    a_u16x8 x = {};
    return x + static_cast<uint16_t>(v);
}

// a + (b − a) × w ÷ 256 per 16-bit lane, as (a × 256 + (b − a) × w) ÷ 256: the true value
// of the sum lies in 0..65,280, so the 16-bit wrap of its terms cancels out.
inline a_u16x8 Lerp_Lanes8(a_u16x8 a, a_u16x8 b, a_u16x8 w) { return ((a << 8) + (b - a) * w) >> 8; }

// Lerp32 on four pixels; w holds each pixel's weight in both of its lanes.
inline a_u16x8 Lerp_Lanes32(a_u16x8 a, a_u16x8 b, a_u16x8 w) {
    const a_u16x8 lo = Splat16(0x00FF), hi = Splat16(0xFF00);
    const a_u16x8 al = a & lo, bl = b & lo, ah = a >> 8, bh = b >> 8;
    return (((al << 8) + (bl - al) * w) >> 8) | (((a & hi) + (bh - ah) * w) & hi);
}

// out[i] = Lerp32(b0[i], b1[i], w) over [first, last).
void Lerp32_Rows(const uint32_t* b0, const uint32_t* b1, uint32_t w, uint32_t* out, size_t first,
                 size_t last) {
    const a_u16x8 wb = Splat16(w);
    size_t i = first;
    for (; i + 4 <= last; i += 4) {
        a_u16x8 a, b;
        std::memcpy(&a, b0 + i, 16);
        std::memcpy(&b, b1 + i, 16);
        const a_u16x8 r = Lerp_Lanes32(a, b, wb);
        std::memcpy(out + i, &r, 16);
    }
    for (; i < last; ++i) {
        const uint32_t v = Lerp32(b0[i], b1[i], w);
        std::memcpy(out + i, &v, 4);
    }
}

// out[i] = Lerp8(b0[i], b1[i], w) over [first, last).
void Lerp8_Rows(const uint16_t* b0, const uint16_t* b1, uint32_t w, uint8_t* out, size_t first, size_t last) {
    const a_u16x8 wb = Splat16(w);
    size_t i = first;
    for (; i + 8 <= last; i += 8) {
        a_u16x8 a, b;
        std::memcpy(&a, b0 + i, 16);
        std::memcpy(&b, b1 + i, 16);
        const a_u8x8 r = __builtin_convertvector(Lerp_Lanes8(a, b, wb), a_u8x8);
        std::memcpy(out + i, &r, 8);
    }
    for (; i < last; ++i) out[i] = static_cast<uint8_t>(Lerp8(b0[i], b1[i], w));
}

template <int N>
using a_blend = std::conditional_t<N == 4, uint32_t, uint16_t>;

// The horizontal weights of the run as 16-bit lanes: for 32-bit pixels each weight twice
// (both lanes of its pixel), for masks once.
template <int N>
struct a_row_weights {
    std::vector<a_blend<N>> wb;
    // How many taps from each on read two neighbouring source pixels (i1 = i0 + 1).
    std::vector<uint32_t> pair_run;
    explicit a_row_weights(const a_axis_taps& tx) : wb(tx.w.size()), pair_run(tx.w.size() + 1) {
        for (size_t i = 0; i < tx.w.size(); ++i) {
            const uint32_t w = tx.w[i], lanes = N == 4 ? 0x10001u : 1u;
            wb[i] = static_cast<a_blend<N>>(w * lanes);
        }
        for (size_t i = tx.w.size(); i-- > 0;)
            pair_run[i] = tx.i1[i] == tx.i0[i] + 1 ? pair_run[i + 1] + 1 : 0;
    }
};

typedef uint32_t a_u32x4 __attribute__((vector_size(16)));
typedef uint64_t a_u64x2 __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "the lane splits below assume little-endian words");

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

inline uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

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
void Bilinear_Box(const a_bilinear_job& j, const Rect& box) {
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

// One source row blended across: out[i] = lerp(row[i0], row[i1], w) for the run.
template <int N>
void Blend_Row(const uint8_t* row, const a_axis_taps& tx, const a_row_weights<N>& rw, size_t first,
               size_t last, a_blend<N>* out) {
    const int32_t* i0 = tx.i0.data();
    const int32_t* i1 = tx.i1.data();
    constexpr size_t LANES = N == 4 ? 4 : 8;
    size_t i = first;
    for (; i + LANES <= last; i += LANES) {
        // Built in registers: storing lanes one by one and reading them back as a whole stalls.
        a_u16x8 a, b, wb;
        if (rw.pair_run[i] >= LANES) {
            // Each tap's two pixels sit side by side: one load fetches both.
            if constexpr (N == 4) {
                auto pair = [&](size_t k) {
                    uint64_t v;
                    std::memcpy(&v, row + i0[i + k] * 4, 8);
                    return v;
                };
                const a_u32x4 lo = std::bit_cast<a_u32x4>(a_u64x2{pair(0), pair(1)});
                const a_u32x4 hi = std::bit_cast<a_u32x4>(a_u64x2{pair(2), pair(3)});
                a = std::bit_cast<a_u16x8>(__builtin_shufflevector(lo, hi, 0, 2, 4, 6));
                b = std::bit_cast<a_u16x8>(__builtin_shufflevector(lo, hi, 1, 3, 5, 7));
            } else {
                auto pair = [&](size_t k) {
                    uint16_t v;
                    std::memcpy(&v, row + i0[i + k], 2);
                    return v;
                };
                const a_u16x8 v = {pair(0), pair(1), pair(2), pair(3), pair(4), pair(5), pair(6), pair(7)};
                // Little-endian: the first byte of each pair is the low one.
                a = v & Splat16(0x00FF);
                b = v >> 8;
            }
        } else if constexpr (N == 4) {
            auto at = [&](const int32_t* idx, size_t k) { return Load32(row + idx[i + k] * 4); };
            a = std::bit_cast<a_u16x8>(a_u32x4{at(i0, 0), at(i0, 1), at(i0, 2), at(i0, 3)});
            b = std::bit_cast<a_u16x8>(a_u32x4{at(i1, 0), at(i1, 1), at(i1, 2), at(i1, 3)});
        } else {
            auto at = [&](const int32_t* idx, size_t k) { return static_cast<uint16_t>(row[idx[i + k]]); };
            a = a_u16x8{at(i0, 0), at(i0, 1), at(i0, 2), at(i0, 3),
                        at(i0, 4), at(i0, 5), at(i0, 6), at(i0, 7)};
            b = a_u16x8{at(i1, 0), at(i1, 1), at(i1, 2), at(i1, 3),
                        at(i1, 4), at(i1, 5), at(i1, 6), at(i1, 7)};
        }
        std::memcpy(&wb, rw.wb.data() + i, 16);
        const a_u16x8 r = N == 4 ? Lerp_Lanes32(a, b, wb) : Lerp_Lanes8(a, b, wb);
        std::memcpy(out + i, &r, 16);
    }
    for (; i < last; ++i) {
        if constexpr (N == 4) {
            uint32_t a, b;
            std::memcpy(&a, row + i0[i] * 4, 4);
            std::memcpy(&b, row + i1[i] * 4, 4);
            out[i] = Lerp32(a, b, tx.w[i]);
        } else {
            out[i] = static_cast<uint16_t>(Lerp8(row[i0[i]], row[i1[i]], tx.w[i]));
        }
    }
}

// Scale and mirror without rotation: the taps of every column are the same on every row, so
// each source row is blended across once (kept for the next destination row that needs it)
// and each destination row is one blend of two such rows.
template <int N>
void Bilinear_Axis_Box(const a_bilinear_job& j, const Rect& box) {
    const a_matrix& m = j.inv;
    const a_axis_taps tx = Axis_Taps(box.left, box.right, m.m[0][0], m.m[0][2], j.src_rect.left,
                                     j.src_rect.right, j.readable.left, j.readable.right);
    const a_axis_taps ty = Axis_Taps(box.top, box.bottom, m.m[1][1], m.m[1][2], j.src_rect.top,
                                     j.src_rect.bottom, j.readable.top, j.readable.bottom);
    size_t first, last;
    Inside_Run(tx, first, last);
    if (first == last) return;
    const size_t n = tx.inside.size();
    const a_row_weights<N> rw(tx);
    std::vector<a_blend<N>> blended[2] = {std::vector<a_blend<N>>(n), std::vector<a_blend<N>>(n)};
    int32_t held[2] = {INT32_MIN, INT32_MIN};  // the source row each buffer holds
    auto row_of = [&](int32_t sy) -> const a_blend<N>* {
        for (int k = 0; k < 2; ++k)
            if (held[k] == sy) return blended[k].data();
        return nullptr;
    };
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const size_t yi = static_cast<size_t>(y - box.top);
        if (!ty.inside[yi]) continue;
        const int32_t sy0 = ty.i0[yi], sy1 = ty.i1[yi];
        // Refill the buffers not needed by this row.
        for (int32_t sy : {sy0, sy1}) {
            if (row_of(sy)) continue;
            const int k = (held[0] == sy0 || held[0] == sy1) ? 1 : 0;
            held[k] = sy;
            Blend_Row<N>(Effect_Row(*j.s, sy) - j.s->bounds.left * N, tx, rw, first, last, blended[k].data());
        }
        const a_blend<N>* b0 = row_of(sy0);
        const a_blend<N>* b1 = row_of(sy1);
        const uint32_t wy = ty.w[yi];
        uint8_t* out = Effect_Row(*j.d, y) + (box.left - j.d->bounds.left) * N;
        if constexpr (N == 4) Lerp32_Rows(b0, b1, wy, reinterpret_cast<uint32_t*>(out), first, last);
        else Lerp8_Rows(b0, b1, wy, out, first, last);
    }
}

bool Is_Affine(const a_matrix& m) {
    return std::fabs(m.m[2][0]) < 1e-12 && std::fabs(m.m[2][1]) < 1e-12 && std::fabs(m.m[2][2] - 1) < 1e-12;
}

} // namespace

void Draw_Through_Matrix(a_gworld_rec* src, a_gworld_rec* dst, const Rect& src_rect,
                         const a_matrix& m) {
    if (!src || !dst || !src->pix.baseAddr || !dst->pix.baseAddr) return;
    a_matrix inv;
    int32_t step[4];
    Rect readable, box;
    const bool same = src->pix.pixelSize == dst->pix.pixelSize &&
                      (src->pix.pixelSize == 8 || src->pix.pixelSize == 32);
    if (same && Matrix_Invert(m, inv) && Is_Pixel_Permutation(inv, step) &&
        SectRect(src_rect, src->pix.bounds, readable) &&
        SectRect(Matrix_Map_Rect(m, readable), dst->pix.bounds, box)) {
        if (src->pix.pixelSize == 8)
            Copy_Permuted<uint8_t>(src->pix, dst->pix, box, readable, inv, step);
        else
            Copy_Permuted<uint32_t>(src->pix, dst->pix, box, readable, inv, step);
        return;
    }
    if (same && Is_Affine(m) && Matrix_Invert(m, inv) &&
        SectRect(src_rect, src->pix.bounds, readable) &&
        SectRect(Matrix_Map_Rect(m, src_rect), dst->pix.bounds, box)) {
        const a_bilinear_job j{&src->pix, &dst->pix, src_rect, readable, inv};
        const bool axis = inv.m[0][1] == 0.0 && inv.m[1][0] == 0.0;
        if (src->pix.pixelSize == 8) axis ? Bilinear_Axis_Box<1>(j, box) : Bilinear_Box<1>(j, box);
        else axis ? Bilinear_Axis_Box<4>(j, box) : Bilinear_Box<4>(j, box);
        return;
    }
    Port_To_Port_Matrix(src, dst, src_rect, m, nullptr);
}
