// The turned sampler's runs with AVX2: eight samples per step, their source pixel pairs fetched
// by gathers (a 32-bit pixel pair is one 64-bit element, a mask pair the low half of a 32-bit
// one). Compiled for AVX2 function by function and chosen at run time, so the program still
// runs on any x86-64; results equal the portable runs.
#include "art/effect_resample_turn.h"

#include <immintrin.h>

#include <algorithm>

#define AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace resample {
namespace {

// a + (b − a) × w ÷ 256 in every 16-bit lane, as (a × 256 + (b − a) × w) ÷ 256 (as Lerp_Lanes8).
AVX2_INLINE __m256i Blend8(__m256i a, __m256i b, __m256i w) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w)),
                             8);
}

// Lerp32 on eight pixels; w holds each pixel's weight in both of its 16-bit lanes.
AVX2_INLINE __m256i Blend32(__m256i a, __m256i b, __m256i w) {
    const __m256i lo = _mm256_set1_epi16(0x00FF), hi = _mm256_set1_epi16(static_cast<int16_t>(0xFF00));
    const __m256i low = Blend8(_mm256_and_si256(a, lo), _mm256_and_si256(b, lo), w);
    const __m256i high = _mm256_add_epi16(
        _mm256_and_si256(a, hi), _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_srli_epi16(b, 8), _mm256_srli_epi16(a, 8)), w));
    return _mm256_or_si256(low, _mm256_and_si256(high, hi));
}

// Bits 8..15 of each position, in both 16-bit halves of its lane.
AVX2_INLINE __m256i Weights(__m256i pos) {
    const __m256i w = _mm256_and_si256(_mm256_srli_epi32(pos, 8), _mm256_set1_epi32(0xFF));
    return _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
}

// The even and the odd 32-bit elements of a and b, in order within each 128-bit half.
AVX2_INLINE void Pairs(__m256i a, __m256i b, __m256i& first, __m256i& second) {
    first = _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0x88));
    second = _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0xDD));
}

// Eight colour samples. Pixels 0, 1, 4, 5 are gathered into one register and 2, 3, 6, 7 into the
// other, so that picking the even and the odd 32-bit elements gives first and second pixels in order.
AVX2_INLINE void Colour_Eight(const a_turn_maps& mp, __m256i x0, __m256i y0, __m256i wx, __m256i wy, uint8_t* out) {
    const __m256i off = _mm256_add_epi32(_mm256_mullo_epi32(y0, _mm256_set1_epi32(static_cast<int32_t>(mp.colour_rb))),
                                         _mm256_slli_epi32(x0, 2));
    const __m128i lo = _mm256_castsi256_si128(off), hi = _mm256_extracti128_si256(off, 1);
    const __m128i ia = _mm_unpacklo_epi64(lo, hi), ib = _mm_unpackhi_epi64(lo, hi);
    const auto* top = reinterpret_cast<const long long*>(mp.colour);
    const auto* bottom = reinterpret_cast<const long long*>(mp.colour + mp.colour_rb);
    __m256i p00, p01, p10, p11;
    Pairs(_mm256_i32gather_epi64(top, ia, 1), _mm256_i32gather_epi64(top, ib, 1), p00, p01);
    Pairs(_mm256_i32gather_epi64(bottom, ia, 1), _mm256_i32gather_epi64(bottom, ib, 1), p10, p11);
    const __m256i r = Blend32(Blend32(p00, p01, wx), Blend32(p10, p11, wx), wy);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), r);
}

// Eight mask samples; each gather reads four bytes of which the first two are the pair (the
// other two stay within the row padding, the next row or the map's tail slack).
AVX2_INLINE void Mask_Eight(const a_turn_maps& mp, __m256i x0, __m256i y0, __m256i wx, __m256i wy, uint8_t* out) {
    const __m256i off =
        _mm256_add_epi32(_mm256_mullo_epi32(y0, _mm256_set1_epi32(static_cast<int32_t>(mp.mask_rb))), x0);
    const auto* top = reinterpret_cast<const int*>(mp.mask);
    const auto* bottom = reinterpret_cast<const int*>(mp.mask + mp.mask_rb);
    const __m256i t = _mm256_i32gather_epi32(top, off, 1), b = _mm256_i32gather_epi32(bottom, off, 1);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i upper = Blend8(_mm256_and_si256(t, byte), _mm256_and_si256(_mm256_srli_epi32(t, 8), byte), wx);
    const __m256i lower = Blend8(_mm256_and_si256(b, byte), _mm256_and_si256(_mm256_srli_epi32(b, 8), byte), wx);
    // Each 32-bit lane now holds its value in its low byte: pack them into eight bytes.
    const __m256i r = Blend8(upper, lower, wy);
    const __m256i words = _mm256_packus_epi32(r, r), packed = _mm256_packus_epi16(words, words);
    const __m128i bytes = _mm_unpacklo_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
}

// Positions wrap in 32 bits on the way, but every true value fits 31 bits, so each lane is exact.
template <bool C, bool M>
__attribute__((target("avx2"))) void Run(const a_turn_maps& mp, int64_t u, int64_t v, int32_t n,
                                         uint8_t* colour_out, uint8_t* mask_out) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i du = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int32_t>(mp.stepx)));
    const __m256i dv = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int32_t>(mp.stepy)));
    for (int32_t i = 0;;) {
        const __m256i ui = _mm256_add_epi32(du, _mm256_set1_epi32(static_cast<int32_t>(u + i * mp.stepx)));
        const __m256i vi = _mm256_add_epi32(dv, _mm256_set1_epi32(static_cast<int32_t>(v + i * mp.stepy)));
        const __m256i x0 = _mm256_srli_epi32(ui, 16), y0 = _mm256_srli_epi32(vi, 16);
        const __m256i wx = Weights(ui), wy = Weights(vi);
        if constexpr (C) Colour_Eight(mp, x0, y0, wx, wy, colour_out + i * 4);
        if constexpr (M) Mask_Eight(mp, x0, y0, wx, wy, mask_out + i);
        if (i + 8 >= n) break;
        i = std::min(i + 8, n - 8);
    }
}

} // namespace

a_run_fn Avx2_Run(bool colour, bool mask) {
    if (colour && mask) return Run<true, true>;
    return colour ? Run<true, false> : Run<false, true>;
}

} // namespace resample
