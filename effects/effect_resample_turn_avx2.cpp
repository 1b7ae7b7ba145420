// The turned sampler's runs with AVX2: eight samples per step, their source pixel pairs fetched
// by gathers (a 32-bit pixel pair is one 64-bit element, a mask pair the low half of a 32-bit
// one). Compiled for AVX2 function by function and chosen at run time, so the program still
// runs on any x86-64; results equal the portable runs.
#include "effects/effect_resample_turn.h"

#include "effects/effect_isa.h"

#include <immintrin.h>

#include <algorithm>

namespace tamrin::effects {

#define AVX2_INLINE EFFECT_AVX2 __attribute__((always_inline)) inline

namespace resample {
namespace {

// The same byte pattern in both 128-bit halves.
AVX2_INLINE __m256i Pattern(char b0, char b1, char b2, char b3, char b4, char b5, char b6, char b7, char b8,
                            char b9, char b10, char b11, char b12, char b13, char b14, char b15) {
    return _mm256_setr_epi8(b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15, b0, b1, b2,
                            b3, b4, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14, b15);
}

// a + (b − a) × w ÷ 256 in every 16-bit lane, as (a × 256 + (b − a) × w) ÷ 256 (as Lerp_Lanes8).
AVX2_INLINE __m256i Blend16(__m256i a, __m256i b, __m256i w) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w)), 8);
}

// Blends byte pairs: each 16-bit lane of pairs holds (a, b) and of w holds (255 − w, w); the
// answer is (a × (256 − w) + b × w) ÷ 256 per lane, which is Lerp8. The multiply-add takes one
// side signed, so the pixels go in less 128 and a + 128 × 255 is added back.
AVX2_INLINE __m256i Blend_Pairs(__m256i pairs, __m256i w) {
    const __m256i sum =
        _mm256_maddubs_epi16(w, _mm256_xor_si256(pairs, _mm256_set1_epi8(static_cast<char>(0x80))));
    const __m256i a = _mm256_and_si256(pairs, _mm256_set1_epi16(0x00FF));
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(sum, a), _mm256_set1_epi16(128 * 255)), 8);
}

// Eight colour samples. Pixels 0, 1, 4, 5 are gathered into one register and 2, 3, 6, 7 into the
// other: each 128-bit half of a register then holds two neighbouring samples, and the final
// pack puts all eight in order. u and v hold each sample's weight in byte 1 of its lane.
AVX2_INLINE void Colour_Eight(const a_turn_maps& mp, __m256i off, __m256i u, __m256i v, uint8_t* out) {
    const __m128i lo = _mm256_castsi256_si128(off), hi = _mm256_extracti128_si256(off, 1);
    const __m128i ia = _mm_unpacklo_epi64(lo, hi), ib = _mm_unpackhi_epi64(lo, hi);
    const auto* top = reinterpret_cast<const long long*>(mp.colour);
    const auto* bottom = reinterpret_cast<const long long*>(mp.colour + mp.colour_rb);
    // Each 64-bit element holds a pixel and its right neighbour: interleave their channels.
    const __m256i pair_up = Pattern(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i ta = _mm256_shuffle_epi8(_mm256_i32gather_epi64(top, ia, 1), pair_up);
    const __m256i tb = _mm256_shuffle_epi8(_mm256_i32gather_epi64(top, ib, 1), pair_up);
    const __m256i ba = _mm256_shuffle_epi8(_mm256_i32gather_epi64(bottom, ia, 1), pair_up);
    const __m256i bb = _mm256_shuffle_epi8(_mm256_i32gather_epi64(bottom, ib, 1), pair_up);
    // Weights spread over each sample's four channels: (255 − wx, wx) pairs and wy alone.
    const __m256i flip = _mm256_set1_epi16(0x00FF);
    const __m256i wxa = _mm256_xor_si256(
        _mm256_shuffle_epi8(u, Pattern(1, 1, 1, 1, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5, 5, 5)), flip);
    const __m256i wxb = _mm256_xor_si256(
        _mm256_shuffle_epi8(u, Pattern(9, 9, 9, 9, 9, 9, 9, 9, 13, 13, 13, 13, 13, 13, 13, 13)), flip);
    const char z = static_cast<char>(0x80); // a shuffle index that yields 0
    const __m256i wya = _mm256_shuffle_epi8(v, Pattern(1, z, 1, z, 1, z, 1, z, 5, z, 5, z, 5, z, 5, z));
    const __m256i wyb = _mm256_shuffle_epi8(v, Pattern(9, z, 9, z, 9, z, 9, z, 13, z, 13, z, 13, z, 13, z));
    const __m256i ra = Blend16(Blend_Pairs(ta, wxa), Blend_Pairs(ba, wxa), wya);
    const __m256i rb = Blend16(Blend_Pairs(tb, wxb), Blend_Pairs(bb, wxb), wyb);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(ra, rb));
}

// Eight mask samples; each gather reads four bytes of which the first two are the pair (the
// other two stay within the row padding, the next row or the map's tail slack).
AVX2_INLINE void Mask_Eight(const a_turn_maps& mp, __m256i off, __m256i u, __m256i v, uint8_t* out) {
    const auto* top = reinterpret_cast<const int*>(mp.mask);
    const auto* bottom = reinterpret_cast<const int*>(mp.mask + mp.mask_rb);
    const __m256i t = _mm256_i32gather_epi32(top, off, 1), b = _mm256_i32gather_epi32(bottom, off, 1);
    const char z = static_cast<char>(0x80);
    // (255 − wx, wx) in the low 16 bits of each lane, 0 in the high ones; wy alone.
    const __m256i wx =
        _mm256_xor_si256(_mm256_shuffle_epi8(u, Pattern(1, 1, z, z, 5, 5, z, z, 9, 9, z, z, 13, 13, z, z)),
                         _mm256_set1_epi32(0xFF));
    const __m256i wy = _mm256_shuffle_epi8(v, Pattern(1, z, z, z, 5, z, z, z, 9, z, z, z, 13, z, z, z));
    // Only the low two bytes of each lane are blended; the high 16 bits must come out 0.
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256i r = _mm256_and_si256(Blend16(Blend_Pairs(t, wx), Blend_Pairs(b, wx), wy), low);
    const __m256i words = _mm256_packus_epi32(r, r), packed = _mm256_packus_epi16(words, words);
    const __m128i bytes =
        _mm_unpacklo_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
}

// Positions wrap in 32 bits on the way, but every true value fits 31 bits, so each lane is exact.
template <bool C, bool M>
EFFECT_AVX2 void Run(const a_turn_maps& mp, int64_t u, int64_t v, int32_t n, uint8_t* colour_out,
                     uint8_t* mask_out) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i du = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int32_t>(mp.stepx)));
    const __m256i dv = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int32_t>(mp.stepy)));
    // Byte offsets by one multiply-add of (column, row) 16-bit pairs: column × bytes per pixel
    // + row × row bytes (rows and columns below 32,768, row bytes below 16,384).
    const __m256i colour_step = _mm256_set1_epi32(static_cast<int32_t>(mp.colour_rb << 16 | 4));
    const __m256i mask_step = _mm256_set1_epi32(static_cast<int32_t>(mp.mask_rb << 16 | 1));
    for (int32_t i = 0;;) {
        const __m256i ui = _mm256_add_epi32(du, _mm256_set1_epi32(static_cast<int32_t>(u + i * mp.stepx)));
        const __m256i vi = _mm256_add_epi32(dv, _mm256_set1_epi32(static_cast<int32_t>(v + i * mp.stepy)));
        // The column (u div 65536) in the low 16 bits of each lane, the row in the high ones.
        const __m256i cell = _mm256_blend_epi16(_mm256_srli_epi32(ui, 16), vi, 0xAA);
        if constexpr (C) Colour_Eight(mp, _mm256_madd_epi16(cell, colour_step), ui, vi, colour_out + i * 4);
        if constexpr (M) Mask_Eight(mp, _mm256_madd_epi16(cell, mask_step), ui, vi, mask_out + i);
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

} // namespace tamrin::effects
