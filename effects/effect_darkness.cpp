// The darkness stage. Where the vector code is built (effects/effect_isa.h), 32-bit maps take a
// vector path: the darkness table is a straight line (a + i × b) ÷ 50, which sixteen-bit lanes
// evaluate for four pixels at once (SSE2, which every x86-64 processor has). Elsewhere the table
// serves alone, with the same bytes.
#include "effects/effects.h"
#include "effects/effect_worlds.h"
#include "imaging/transform.h"

#if TAMRIN_VECTOR
#include <emmintrin.h>
#endif

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::effects {

#if TAMRIN_VECTOR
namespace {

// The line behind the table of a darkness between 1 and 100, checked entry by entry against
// the table itself; false when the table is not such a line (it then serves alone).
bool Darkness_Line(int32_t val, const a_8_to_8_mapping& map, int32_t& a, int32_t& b) {
    if (val < 1 || val > 100) return false;
    a = val >= 50 ? (val - 50) * 255 : 0;
    b = val >= 50 ? 100 - val : val;
    for (int32_t i = 0; i < 256; ++i)
        if (map.m[i] != (a + i * b) / 50) return false;
    return true;
}

// Blue, green and red of four pixels through the line, the fourth bytes kept. Numerators stay
// at most 25,500, where ⌊n × 5243 ÷ 2¹⁸⌋ equals ⌊n ÷ 50⌋.
inline __m128i Darken4(__m128i px, __m128i a, __m128i b) {
    const __m128i zero = _mm_setzero_si128(), div = _mm_set1_epi16(5243);
    const __m128i fourth = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i lo = _mm_add_epi16(a, _mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), b));
    __m128i hi = _mm_add_epi16(a, _mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), b));
    lo = _mm_srli_epi16(_mm_mulhi_epu16(lo, div), 2);
    hi = _mm_srli_epi16(_mm_mulhi_epu16(hi, div), 2);
    const __m128i dark = _mm_packus_epi16(lo, hi);
    return _mm_or_si128(_mm_andnot_si128(fourth, dark), _mm_and_si128(fourth, px));
}

void Darkness32_Line(PixMap& pix, const a_8_to_8_mapping& map, int32_t a, int32_t b) {
    const __m128i va = _mm_set1_epi16(static_cast<int16_t>(a)), vb = _mm_set1_epi16(static_cast<int16_t>(b));
    const int32_t w = PixMap_Width(pix);
    for (int32_t v = pix.bounds.top; v < pix.bounds.bottom; ++v) {
        uint8_t* p = Effect_Row(pix, v);
        int32_t x = 0;
        for (; x + 4 <= w; x += 4) {
            __m128i* q = reinterpret_cast<__m128i*>(p + 4 * x);
            _mm_storeu_si128(q, Darken4(_mm_loadu_si128(q), va, vb));
        }
        for (uint8_t* t = p + 4 * x; x < w; ++x, t += 4) {
            t[0] = map.m[t[0]];
            t[1] = map.m[t[1]];
            t[2] = map.m[t[2]];
        }
    }
}

// The vector path for 32-bit maps whose table is a line; false when it does not apply.
bool Darkness32_Vector(PixMap& pix, int32_t val) {
    if (pix.pixelSize != 32) return false;
    a_8_to_8_mapping map;
    int32_t a = 0, b = 0;
    Calc_Darkness_Map(val, map);
    if (!Darkness_Line(val, map, a, b)) return false;
    Darkness32_Line(pix, map, a, b);
    return true;
}

} // namespace
#endif

void Effect_Darkness(PixMap& pix, int32_t val) {
    if (!pix.baseAddr || val == 50) return;
    if (val <= 0) {
        PixMap_Zero(pix); // black with a zero fourth byte
        return;
    }
#if TAMRIN_VECTOR
    if (Darkness32_Vector(pix, val)) return;
#endif
    PixMap_Darkness(pix, val);
}

} // namespace tamrin::effects
