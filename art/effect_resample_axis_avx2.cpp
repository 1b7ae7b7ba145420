// The row kernels of the axis-aligned sampler. A block of taps whose source values all
// lie within one load is gathered with one in-register shuffle: one half of the result gets
// the block's first source values, the other half their right-hand neighbours. Two blocks
// then blend as sixteen 16-bit lanes. Blocks that spread wider, and the run's ends, go to the
// portable kernels.
#include "art/effect_resample_axis.h"

#include <immintrin.h>

#include <climits>

// Everything below is compiled for (lambdas included) and has internal linkage, so none
// of it can stand in for a portable definition elsewhere; it runs only where the driver has
// checked the processor.
#pragma GCC push_options
#pragma GCC target("avx2")

namespace resample {
namespace {

typedef uint16_t a_u16x16 __attribute__((vector_size(32)));

constexpr size_t COLOUR_BLOCK = 4, MASK_BLOCK = 8;

// Lerp_Lanes8 and Lerp_Lanes32 (effect_resample.h) on sixteen lanes, with the same results.
a_u16x16 Lerp_Lanes8_x16(a_u16x16 a, a_u16x16 b, a_u16x16 w) {
    return ((a << 8) + (b - a) * w) >> 8;
}

a_u16x16 Lerp_Lanes32_x16(a_u16x16 a, a_u16x16 b, a_u16x16 w) {
    const a_u16x16 lo = a_u16x16{} + 0x00FF, hi = a_u16x16{} + 0xFF00;
    const a_u16x16 al = a & lo, bl = b & lo, ah = a >> 8, bh = b >> 8;
    return (((al << 8) + (bl - al) * w) >> 8) | (((a & hi) + (bh - ah) * w) & hi);
}

a_u16x16 Load16x16(const void* p) {
    a_u16x16 v;
    std::memcpy(&v, p, 32);
    return v;
}

__m256i Block_Index(const a_axis_row_taps& t, size_t k) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t.block_idx + k * 32));
}

// Two blocks' shuffles, each [first values | neighbours], regrouped as all first values and
// all neighbours.
void Regroup(__m256i r0, __m256i r1, a_u16x16& a, a_u16x16& b) {
    a = (a_u16x16)(_mm256_permute2x128_si256(r0, r1, 0x20));
    b = (a_u16x16)(_mm256_permute2x128_si256(r0, r1, 0x31));
}

// The run's pairs of blocks that start at first or later: calls pair(k, i) for each pair whose
// two blocks have the shuffle form (k the first block, i its first tap) and hands every other
// part of [first, last) to portable.
template <class P, class F>
inline void For_Block_Pairs(const a_axis_row_taps& t, size_t block, size_t first, size_t last, P&& portable,
                            F&& pair) {
    size_t k = (first - t.first + block - 1) / block;
    size_t i = t.first + k * block, pending = first; // [pending, i) is left for portable
    for (; i + 2 * block <= last; k += 2, i += 2 * block) {
        if (t.block_lo[k] == INT32_MIN || t.block_lo[k + 1] == INT32_MIN) continue;
        if (pending < i) portable(pending, i);
        pair(k, i);
        pending = i + 2 * block;
    }
    if (pending < last) portable(pending, last);
}

void Blend_Row32_Avx2(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                      uint32_t* out) {
    const uint32_t* wbs = t.wb32;
    auto portable = [&](size_t from, size_t to) { Axis_Kernels_Portable().blend32(row, t, from, to, out); };
    For_Block_Pairs(t, COLOUR_BLOCK, first, last, portable, [&](size_t k, size_t i) {
        // Eight pixels from each block's lowest; its index puts the four i0 pixels low and the
        // four i1 pixels high.
        auto gather = [&](size_t b) {
            const uint8_t* p = row + int64_t{t.block_lo[b]} * 4;
            return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                                               Block_Index(t, b));
        };
        a_u16x16 a, b;
        Regroup(gather(k), gather(k + 1), a, b);
        const a_u16x16 r = Lerp_Lanes32_x16(a, b, Load16x16(wbs + i));
        std::memcpy(out + i, &r, 32);
    });
}

void Blend_Row8_Avx2(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last, uint16_t* out) {
    const uint16_t* wbs = t.wb8;
    auto portable = [&](size_t from, size_t to) { Axis_Kernels_Portable().blend8(row, t, from, to, out); };
    For_Block_Pairs(t, MASK_BLOCK, first, last, portable, [&](size_t k, size_t i) {
        // Sixteen values from each block's lowest in both halves; its index spreads the i0
        // values over the lower half's 16-bit lanes and the i1 values over the upper half's.
        auto gather = [&](size_t b) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + t.block_lo[b]));
            return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(v), Block_Index(t, b));
        };
        a_u16x16 a, b;
        Regroup(gather(k), gather(k + 1), a, b);
        const a_u16x16 r = Lerp_Lanes8_x16(a, b, Load16x16(wbs + i));
        std::memcpy(out + i, &r, 32);
    });
}

void Lerp32_Rows_Avx2(const uint32_t* b0, const uint32_t* b1, uint32_t w, uint32_t* out, size_t first,
                      size_t last) {
    const a_u16x16 wb = a_u16x16{} + static_cast<uint16_t>(w);
    size_t i = first;
    for (; i + 8 <= last; i += 8) {
        const a_u16x16 r = Lerp_Lanes32_x16(Load16x16(b0 + i), Load16x16(b1 + i), wb);
        std::memcpy(out + i, &r, 32);
    }
    if (i < last) Axis_Kernels_Portable().lerp32(b0, b1, w, out, i, last);
}

void Lerp8_Rows_Avx2(const uint16_t* b0, const uint16_t* b1, uint32_t w, uint8_t* out, size_t first,
                     size_t last) {
    const a_u16x16 wb = a_u16x16{} + static_cast<uint16_t>(w);
    size_t i = first;
    for (; i + 16 <= last; i += 16) {
        const __m256i r = (__m256i)(Lerp_Lanes8_x16(Load16x16(b0 + i), Load16x16(b1 + i), wb));
        // Every lane is at most 255, so packing with saturation keeps it exact.
        const __m128i bytes = _mm_packus_epi16(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
    }
    if (i < last) Axis_Kernels_Portable().lerp8(b0, b1, w, out, i, last);
}

} // namespace

} // namespace resample

#pragma GCC pop_options

namespace resample {

a_axis_kernels Axis_Kernels_Avx2() {
    return {Blend_Row32_Avx2, Blend_Row8_Avx2, Lerp32_Rows_Avx2, Lerp8_Rows_Avx2};
}

} // namespace resample
