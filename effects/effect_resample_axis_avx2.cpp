// The AVX2 row kernels of the axis-aligned sampler. A block of taps whose source values all
// lie within one load is gathered with one in-register shuffle: one half of the result gets
// the block's first source values, the other half their right-hand neighbours. Two blocks
// then blend as sixteen 16-bit lanes. Blocks that spread wider, and the run's ends, go to the
// portable kernels.
#include "effects/effect_resample_axis.h"

#include "effects/effect_isa.h"

#include <immintrin.h>

#include <climits>
#include <type_traits>

namespace tamrin::effects {

// Every function with vector code below is compiled for AVX2 and has internal linkage, so none
// of it can stand in for a portable definition elsewhere; it runs only where the driver has
// checked the processor.
namespace resample {
namespace {

typedef uint16_t a_u16x16 __attribute__((vector_size(32)));

// Lerp_Lanes8 and Lerp_Lanes32 (effect_resample.h) on sixteen lanes, with the same results.
EFFECT_AVX2 a_u16x16 Lerp_Lanes8_x16(a_u16x16 a, a_u16x16 b, a_u16x16 w) {
    return ((a << 8) + (b - a) * w) >> 8;
}

EFFECT_AVX2 a_u16x16 Lerp_Lanes32_x16(a_u16x16 a, a_u16x16 b, a_u16x16 w) {
    const a_u16x16 lo = a_u16x16{} + 0x00FF, hi = a_u16x16{} + 0xFF00;
    const a_u16x16 al = a & lo, bl = b & lo, ah = a >> 8, bh = b >> 8;
    return (((al << 8) + (bl - al) * w) >> 8) | (((a & hi) + (bh - ah) * w) & hi);
}

template <int N> EFFECT_AVX2 a_u16x16 Lerp_x16(a_u16x16 a, a_u16x16 b, a_u16x16 w) {
    return N == 4 ? Lerp_Lanes32_x16(a, b, w) : Lerp_Lanes8_x16(a, b, w);
}

EFFECT_AVX2 a_u16x16 Splat16x16(uint32_t v) {
    return (a_u16x16)_mm256_set1_epi16(static_cast<int16_t>(v));
}

EFFECT_AVX2 a_u16x16 Load16x16(const void* p) {
    a_u16x16 v;
    std::memcpy(&v, p, 32);
    return v;
}

// Sixteen lanes stored as they are (colour pixels, blended mask values) or, for destination
// mask values (each at most 255), as sixteen bytes.
template <class D> EFFECT_AVX2 void Store(D* p, a_u16x16 v) {
    if constexpr (sizeof(D) == 1) {
        const __m256i r = (__m256i)v;
        const __m128i bytes = _mm_packus_epi16(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes);
    } else {
        std::memcpy(p, &v, 32);
    }
}

template <int N> using a_blend_t = std::conditional_t<N == 4, uint32_t, uint16_t>;
template <int N> using a_dst_t = std::conditional_t<N == 4, uint32_t, uint8_t>;
template <int N> using a_mix_t = a_row_mix<a_blend_t<N>, a_dst_t<N>>;

// One block gathered: [its taps' first values | their neighbours] as 16-bit lanes, lo its
// lowest source index and idx its 32 index bytes. Colour: eight pixels from lo, the index
// putting the four i0 pixels low and the four i1 pixels high. Masks: sixteen values from lo in
// both halves, the index spreading the i0 values over the lower half's lanes and the i1 values
// over the upper half's.
template <int N> EFFECT_AVX2 __m256i Gather_Block(const uint8_t* row, int32_t lo, const uint8_t* idx) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(idx));
    const uint8_t* p = row + int64_t{lo} * N;
    if constexpr (N == 4)
        return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), x);
    else
        return _mm256_shuffle_epi8(
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))), x);
}

// The portable kernels over [from, to): the blend, and the mix when there is one.
template <int N>
void Portable_Part(const uint8_t* row, const a_axis_row_taps& t, size_t from, size_t to, a_blend_t<N>* out,
                   const a_mix_t<N>* mix) {
    const a_axis_kernels k = Axis_Kernels_Portable();
    if constexpr (N == 4)
        k.blend32(row, t, from, to, out);
    else
        k.blend8(row, t, from, to, out);
    if (!mix) return;
    const a_blend_t<N>* b0 = mix->new_first ? out : mix->other;
    const a_blend_t<N>* b1 = mix->new_first ? mix->other : out;
    if constexpr (N == 4)
        k.lerp32(b0, b1, mix->w, mix->dst, from, to);
    else
        k.lerp8(b0, b1, mix->w, mix->dst, from, to);
}

// How a blend pass treats the destination row: not at all, or mixed from the new row as the
// first or the second of its two source rows.
enum a_mix_form { NO_MIX, NEW_FIRST, NEW_SECOND };

// One source row blended across over [first, last), and the destination row mixed from it
// as form says. The run's pairs of blocks with the shuffle form go in vector code; every other
// part goes to the portable kernels. The fields the loop reads are copied to locals first, as
// the stores through out could otherwise alias them.
template <int N, a_mix_form FORM>
EFFECT_AVX2 void Blend_Mix(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                           a_blend_t<N>* out, const a_mix_t<N>* mix) {
    constexpr size_t BLOCK = N == 4 ? 4 : 8, PAIR = 2 * BLOCK;
    const a_blend_t<N>* wbs;
    if constexpr (N == 4)
        wbs = t.wb32;
    else
        wbs = t.wb8;
    const int32_t* block_lo = t.block_lo;
    const uint8_t* block_idx = t.block_idx;
    const a_blend_t<N>* other = FORM == NO_MIX ? nullptr : mix->other;
    a_dst_t<N>* dst = FORM == NO_MIX ? nullptr : mix->dst;
    const a_u16x16 wy = Splat16x16(FORM == NO_MIX ? 0 : mix->w);
    size_t k = (first - t.first + BLOCK - 1) / BLOCK;
    size_t i = t.first + k * BLOCK, pending = first; // [pending, i) is left for the portable kernels
    for (; i + PAIR <= last; k += 2, i += PAIR) {
        const int32_t lo0 = block_lo[k], lo1 = block_lo[k + 1];
        if (lo0 == INT32_MIN || lo1 == INT32_MIN) continue;
        if (pending < i) Portable_Part<N>(row, t, pending, i, out, mix);
        pending = i + PAIR;
        const __m256i r0 = Gather_Block<N>(row, lo0, block_idx + k * 32);
        const __m256i r1 = Gather_Block<N>(row, lo1, block_idx + k * 32 + 32);
        const a_u16x16 a = (a_u16x16)_mm256_permute2x128_si256(r0, r1, 0x20);
        const a_u16x16 b = (a_u16x16)_mm256_permute2x128_si256(r0, r1, 0x31);
        const a_u16x16 r = Lerp_x16<N>(a, b, Load16x16(wbs + i));
        Store(out + i, r);
        if constexpr (FORM == NEW_FIRST) Store(dst + i, Lerp_x16<N>(r, Load16x16(other + i), wy));
        if constexpr (FORM == NEW_SECOND) Store(dst + i, Lerp_x16<N>(Load16x16(other + i), r, wy));
    }
    if (pending < last) Portable_Part<N>(row, t, pending, last, out, mix);
}

template <int N>
EFFECT_AVX2 void Blend_Row_Avx2(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                                a_blend_t<N>* out) {
    Blend_Mix<N, NO_MIX>(row, t, first, last, out, nullptr);
}

template <int N>
EFFECT_AVX2 void Blend_Mix_Avx2(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                                a_blend_t<N>* out, const a_mix_t<N>& mix) {
    if (mix.new_first)
        Blend_Mix<N, NEW_FIRST>(row, t, first, last, out, &mix);
    else
        Blend_Mix<N, NEW_SECOND>(row, t, first, last, out, &mix);
}

// out[i] = lerp(b0[i], b1[i], w) over [first, last).
template <int N>
EFFECT_AVX2 void Lerp_Rows_Avx2(const a_blend_t<N>* b0, const a_blend_t<N>* b1, uint32_t w, a_dst_t<N>* out,
                                size_t first, size_t last) {
    constexpr size_t STEP = N == 4 ? 8 : 16;
    const a_u16x16 wb = Splat16x16(w);
    size_t i = first;
    for (; i + STEP <= last; i += STEP)
        Store(out + i, Lerp_x16<N>(Load16x16(b0 + i), Load16x16(b1 + i), wb));
    if (i == last) return;
    if constexpr (N == 4)
        Axis_Kernels_Portable().lerp32(b0, b1, w, out, i, last);
    else
        Axis_Kernels_Portable().lerp8(b0, b1, w, out, i, last);
}

} // namespace

a_axis_kernels Axis_Kernels_Avx2() {
    return {Blend_Row_Avx2<4>, Blend_Row_Avx2<1>, Lerp_Rows_Avx2<4>,
            Lerp_Rows_Avx2<1>, Blend_Mix_Avx2<4>, Blend_Mix_Avx2<1>};
}

} // namespace resample

} // namespace tamrin::effects
