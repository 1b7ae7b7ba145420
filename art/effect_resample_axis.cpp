// The axis-aligned bilinear sampler: scale and mirror without rotation.
#include <climits>
#include <type_traits>
#include <vector>

#include "art/effect_resample.h"
#include "art/effect_worlds.h"

namespace resample {
namespace {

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
void Axis_Box(const a_bilinear_job& j, const Rect& box) {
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

} // namespace

void Bilinear_Axis_Box(const a_bilinear_job& j, const Rect& box) {
    if (j.s->pixelSize == 8) Axis_Box<1>(j, box);
    else Axis_Box<4>(j, box);
}

} // namespace resample
