// The axis-aligned bilinear sampler: scale and mirror without rotation.
#include "effects/effect_resample_axis.h"

#include <climits>
#include <type_traits>
#include <vector>

#include "effects/effect_isa.h"
#include "effects/effect_worlds.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::effects {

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
    while (first < n && !t.inside[first])
        ++first;
    last = first;
    while (last < n && t.inside[last])
        ++last;
}

template <int N> using a_blend = std::conditional_t<N == 4, uint32_t, uint16_t>;

// The horizontal taps of the run in the forms the kernels read: weights as 16-bit lanes,
// pair runs, and the blocks of the shuffle form (see a_axis_row_taps).
template <int N> struct a_row_plan {
    static constexpr size_t BLOCK = N == 4 ? 4 : 8;  // taps per block
    static constexpr int32_t SPAN = N == 4 ? 8 : 16; // source values one block load holds
    std::vector<a_blend<N>> wb;
    std::vector<uint32_t> pair_run;
    std::vector<int32_t> block_lo;
    std::vector<uint8_t> block_idx;
    a_axis_row_taps view;

    // Source x from safe_end on may not be read by a block load.
    a_row_plan(const a_axis_taps& tx, size_t first, size_t last, int32_t safe_end)
        : wb(tx.w.size()), pair_run(tx.w.size() + 1) {
        for (size_t i = 0; i < tx.w.size(); ++i)
            wb[i] = static_cast<a_blend<N>>(tx.w[i] * (N == 4 ? 0x10001u : 1u));
        for (size_t i = tx.w.size(); i-- > 0;)
            pair_run[i] = tx.i1[i] == tx.i0[i] + 1 ? pair_run[i + 1] + 1 : 0;
        const size_t blocks = (last - first) / BLOCK;
        block_lo.assign(blocks, INT32_MIN);
        block_idx.assign(blocks * 32, 0);
        for (size_t k = 0; k < blocks; ++k)
            Plan_Block(tx, first + k * BLOCK, safe_end, k);
        view = {tx.i0.data(),    tx.i1.data(), tx.w.data(), nullptr,         nullptr,
                pair_run.data(), first,        last,        block_lo.data(), block_idx.data()};
        if constexpr (N == 4)
            view.wb32 = wb.data();
        else
            view.wb8 = wb.data();
    }

    // Colour: the load holds 8 pixels; the index is 8 dwords, the block's i0 taps then its i1
    // taps. Masks: the load holds 16 bytes; the index is 16 bytes for the i0 taps then 16 for
    // the i1 taps, each value followed by 0x80 (a zero high byte).
    void Plan_Block(const a_axis_taps& tx, size_t j0, int32_t safe_end, size_t k) {
        int32_t lo = INT32_MAX, hi = INT32_MIN;
        for (size_t j = j0; j < j0 + BLOCK; ++j) {
            lo = std::min({lo, tx.i0[j], tx.i1[j]});
            hi = std::max({hi, tx.i0[j], tx.i1[j]});
        }
        if (hi - lo >= SPAN || int64_t{lo} + SPAN > safe_end) return;
        block_lo[k] = lo;
        uint8_t* idx = block_idx.data() + k * 32;
        for (size_t j = 0; j < BLOCK; ++j) {
            const auto a = static_cast<uint8_t>(tx.i0[j0 + j] - lo);
            const auto b = static_cast<uint8_t>(tx.i1[j0 + j] - lo);
            if constexpr (N == 4) {
                idx[j * 4] = a;
                idx[(BLOCK + j) * 4] = b;
            } else {
                idx[j * 2] = a, idx[j * 2 + 1] = 0x80;
                idx[16 + j * 2] = b, idx[16 + j * 2 + 1] = 0x80;
            }
        }
    }
};

// The first source x a block load may not reach: the row's bytes, the rows below and, for a
// map allocated here, the slack after the last row.
int32_t Safe_End(const PixMap& s, int n) {
    const int32_t bytes = PixMap_RowBytes(s) + (s.pmOwnsPixels ? PIXMAP_TAIL_SLACK : 0);
    return s.bounds.left + bytes / n;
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
    for (; i < last; ++i)
        out[i] = static_cast<uint8_t>(Lerp8(b0[i], b1[i], w));
}

// One source row blended across: out[i] = lerp(row[i0], row[i1], w) over [first, last).
template <int N>
void Blend_Row(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last, a_blend<N>* out) {
    const int32_t* i0 = t.i0;
    const int32_t* i1 = t.i1;
    const a_blend<N>* wbs;
    if constexpr (N == 4)
        wbs = t.wb32;
    else
        wbs = t.wb8;
    constexpr size_t LANES = N == 4 ? 4 : 8;
    size_t i = first;
    for (; i + LANES <= last; i += LANES) {
        // Built in registers: storing lanes one by one and reading them back as a whole stalls.
        a_u16x8 a, b, wb;
        if (t.pair_run[i] >= LANES) {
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
        std::memcpy(&wb, wbs + i, 16);
        const a_u16x8 r = N == 4 ? Lerp_Lanes32(a, b, wb) : Lerp_Lanes8(a, b, wb);
        std::memcpy(out + i, &r, 16);
    }
    for (; i < last; ++i) {
        if constexpr (N == 4) {
            out[i] = Lerp32(Load32(row + i0[i] * 4), Load32(row + i1[i] * 4), t.w[i]);
        } else {
            out[i] = static_cast<uint16_t>(Lerp8(row[i0[i]], row[i1[i]], t.w[i]));
        }
    }
}

template <int N> using a_dst = std::conditional_t<N == 4, uint32_t, uint8_t>;

// The two source rows last blended across, and the making of destination rows from them.
template <int N> class a_blended_rows {
  public:
    a_blended_rows(const PixMap& s, const a_row_plan<N>& plan, const a_axis_kernels& kern, size_t n)
        : s_(s), plan_(plan), kern_(kern), buf_{std::vector<a_blend<N>>(n), std::vector<a_blend<N>>(n)} {}

    // out[i] = lerp(row sy0, row sy1, wy) over the run, each source row blended across first
    // unless a buffer holds it. The last row blended is mixed into out in the same pass.
    void Make_Row(int32_t sy0, int32_t sy1, uint32_t wy, a_dst<N>* out) {
        int32_t fresh[2];
        int nf = 0;
        if (!Held(sy0)) fresh[nf++] = sy0;
        if (sy1 != sy0 && !Held(sy1)) fresh[nf++] = sy1;
        for (int f = 0; f < nf; ++f) {
            const int32_t sy = fresh[f];
            // The buffer not needed by this row.
            const int k = (held_[0] == sy0 || held_[0] == sy1) ? 1 : 0;
            held_[k] = sy;
            const uint8_t* row = Effect_Row(s_, sy) - s_.bounds.left * N;
            const a_axis_row_taps& t = plan_.view;
            if (f == nf - 1 && sy0 != sy1) {
                const a_row_mix<a_blend<N>, a_dst<N>> mix{Held(sy == sy0 ? sy1 : sy0), sy == sy0, wy, out};
                if constexpr (N == 4)
                    kern_.blend_mix32(row, t, t.first, t.last, buf_[k].data(), mix);
                else
                    kern_.blend_mix8(row, t, t.first, t.last, buf_[k].data(), mix);
                return;
            }
            if constexpr (N == 4)
                kern_.blend32(row, t, t.first, t.last, buf_[k].data());
            else
                kern_.blend8(row, t, t.first, t.last, buf_[k].data());
        }
        if constexpr (N == 4)
            kern_.lerp32(Held(sy0), Held(sy1), wy, out, plan_.view.first, plan_.view.last);
        else
            kern_.lerp8(Held(sy0), Held(sy1), wy, out, plan_.view.first, plan_.view.last);
    }

  private:
    const a_blend<N>* Held(int32_t sy) const {
        for (int k = 0; k < 2; ++k)
            if (held_[k] == sy) return buf_[k].data();
        return nullptr;
    }

    const PixMap& s_;
    const a_row_plan<N>& plan_;
    const a_axis_kernels& kern_;
    std::vector<a_blend<N>> buf_[2];
    int32_t held_[2] = {INT32_MIN, INT32_MIN}; // the source row each buffer holds
};

// Scale and mirror without rotation: the taps of every column are the same on every row, so
// each source row is blended across once (kept for the next destination row that needs it)
// and each destination row is one blend of two such rows. Answers the rectangle written: the
// pixels whose centres map inside src_rect (monotonic mappings, so one run on each axis).
template <int N> Rect Axis_Box(const a_bilinear_job& j, const Rect& box, const a_axis_kernels& kern) {
    const a_matrix& m = j.inv;
    const a_axis_taps tx = Axis_Taps(box.left, box.right, m.m[0][0], m.m[0][2], j.src_rect.left,
                                     j.src_rect.right, j.readable.left, j.readable.right);
    const a_axis_taps ty = Axis_Taps(box.top, box.bottom, m.m[1][1], m.m[1][2], j.src_rect.top,
                                     j.src_rect.bottom, j.readable.top, j.readable.bottom);
    size_t first, last, top, bottom;
    Inside_Run(tx, first, last);
    Inside_Run(ty, top, bottom);
    if (first == last || top == bottom) return Rect{0, 0, 0, 0};
    const a_row_plan<N> plan(tx, first, last, Safe_End(*j.s, N));
    a_blended_rows<N> rows(*j.s, plan, kern, tx.inside.size());
    for (size_t yi = top; yi < bottom; ++yi) {
        uint8_t* out =
            Effect_Row(*j.d, box.top + static_cast<int32_t>(yi)) + (box.left - j.d->bounds.left) * N;
        rows.Make_Row(ty.i0[yi], ty.i1[yi], ty.w[yi], reinterpret_cast<a_dst<N>*>(out));
    }
    auto at = [](int32_t from, size_t i) { return from + static_cast<int32_t>(i); };
    return MakeRect(at(box.left, first), at(box.top, top), at(box.left, last), at(box.top, bottom));
}

a_axis_kernels Kernels_For(a_axis_isa isa) {
#if TAMRIN_VECTOR
    if (isa == a_axis_isa::avx2 && Effect_Avx2_Usable()) return Axis_Kernels_Avx2();
#endif
    (void)isa;
    return Axis_Kernels_Portable();
}

Rect Axis_Box_Any(const a_bilinear_job& j, const Rect& box, a_axis_isa isa) {
    return j.s->pixelSize == 8 ? Axis_Box<1>(j, box, Kernels_For(isa))
                               : Axis_Box<4>(j, box, Kernels_For(isa));
}

void Blend_Row32_Portable(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                          uint32_t* out) {
    Blend_Row<4>(row, t, first, last, out);
}

void Blend_Row8_Portable(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                         uint16_t* out) {
    Blend_Row<1>(row, t, first, last, out);
}

// The blend, then the mix, each over the whole part.
template <int N>
void Blend_Mix_Portable(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                        a_blend<N>* out, const a_row_mix<a_blend<N>, a_dst<N>>& mix) {
    Blend_Row<N>(row, t, first, last, out);
    const a_blend<N>* b0 = mix.new_first ? out : mix.other;
    const a_blend<N>* b1 = mix.new_first ? mix.other : out;
    if constexpr (N == 4)
        Lerp32_Rows(b0, b1, mix.w, mix.dst, first, last);
    else
        Lerp8_Rows(b0, b1, mix.w, mix.dst, first, last);
}

constexpr a_axis_kernels PORTABLE = {Blend_Row32_Portable, Blend_Row8_Portable,   Lerp32_Rows,
                                     Lerp8_Rows,           Blend_Mix_Portable<4>, Blend_Mix_Portable<1>};

} // namespace

a_axis_kernels Axis_Kernels_Portable() {
    return PORTABLE;
}

a_axis_isa Axis_Isa_Best() {
    return Effect_Avx2_Usable() ? a_axis_isa::avx2 : a_axis_isa::portable;
}

void Bilinear_Axis_Box_With(const a_bilinear_job& j, const Rect& box, a_axis_isa isa) {
    Axis_Box_Any(j, box, isa);
}

void Draw_Axis_Unfilled(const PixMap& src, PixMap& dst, const Rect& src_rect, const a_matrix& m,
                        uint32_t fill, a_axis_isa isa) {
    if (!dst.baseAddr || (dst.pixelSize != 8 && dst.pixelSize != 32)) return;
    a_bilinear_job j{&src, &dst, src_rect, {}, {}};
    Rect box, done{0, 0, 0, 0};
    // A source of another depth is not sampled at all (the kernels would write the wrong widths).
    if (src.baseAddr && src.pixelSize == dst.pixelSize && Matrix_Invert(m, j.inv) &&
        SectRect(src_rect, src.bounds, j.readable) && SectRect(Matrix_Map_Rect(m, src_rect), dst.bounds, box))
        done = Axis_Box_Any(j, box, isa);
    // Every pixel around what was sampled gets the fill.
    const Rect& b = dst.bounds;
    if (EmptyRect(done)) done = MakeRect(b.left, b.top, b.left, b.top);
    const Rect around[4] = {MakeRect(b.left, b.top, b.right, done.top),
                            MakeRect(b.left, done.bottom, b.right, b.bottom),
                            MakeRect(b.left, done.top, done.left, done.bottom),
                            MakeRect(done.right, done.top, b.right, done.bottom)};
    for (const Rect& r : around) {
        if (dst.pixelSize == 8)
            Fill8_Rect(dst, r, static_cast<uint8_t>(fill));
        else
            Fill32_Rect(dst, r, a_win_pixel32{.raw = fill});
    }
}

void Bilinear_Axis_Box(const a_bilinear_job& j, const Rect& box) {
    Bilinear_Axis_Box_With(j, box, Axis_Isa_Best());
}

} // namespace resample

} // namespace tamrin::effects
