// The colour stage: the hue/saturation shift of 32-bit maps.
#include "effects/effect_colour.h"

#include "effects/effect_isa.h"
#include "effects/effects.h"
#include "effects/effect_worlds.h"
#include "platform/color.h"

#if TAMRIN_VECTOR
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace tamrin::platform;

namespace tamrin::effects {

namespace {

struct a_hsv_tables {
    int16_t hue[361];
    int16_t value[257];
    int16_t sat[256];
};

void Calc_HSV_Tables(int32_t targ_hue, int32_t targ_dist, int32_t targ_dark, int32_t targ_sat,
                     a_hsv_tables& t) {
    for (int32_t h = 0; h <= 360; ++h) {
        int32_t delta = targ_hue - h;
        if (delta > 180)
            delta -= 360;
        else if (delta < -180)
            delta += 360;
        int32_t h2 = h + (delta * targ_dist) / 72;
        if (h2 < 0)
            h2 += 360;
        else if (h2 >= 360)
            h2 -= 360;
        t.hue[h] = static_cast<int16_t>(h2);
    }
    for (int32_t v = 0; v <= 256; ++v)
        t.value[v] = static_cast<int16_t>(targ_dark <= 50 ? (v * targ_dark) / 50
                                                          : v + ((256 - v) * (targ_dark - 50)) / 50);
    // Saturation towards grey below 50 and towards full colour above it; 50 keeps it.
    for (int32_t s = 0; s < 256; ++s)
        t.sat[s] = static_cast<int16_t>(targ_sat <= 50 ? (s * targ_sat) / 50
                                                       : s + ((255 - s) * (targ_sat - 50)) / 50);
}

} // namespace

namespace {

// The whole conversion of one colour, with the tables folded in: the hue table already split
// into sector and offset, saturation and value already clamped, and the two divisions by a
// pixel-dependent divisor done as a multiply by a rounded-up reciprocal (exact for every
// numerator below 65,536 and divisor below 256).
struct a_hsv_fast {
    uint64_t recip[256];
    uint8_t sector[360], offset[360];
    uint8_t sat[256], value[256];

    explicit a_hsv_fast(const a_hsv_tables& t) {
        recip[0] = 0;
        for (uint64_t d = 1; d < 256; ++d)
            recip[d] = ((uint64_t{1} << 32) + d - 1) / d;
        for (int32_t h = 0; h < 360; ++h) {
            int32_t h2 = t.hue[h] % 360;
            if (h2 < 0) h2 += 360;
            sector[h] = static_cast<uint8_t>(h2 / 60);
            offset[h] = static_cast<uint8_t>(h2 % 60);
        }
        for (int32_t k = 0; k < 256; ++k) {
            sat[k] = static_cast<uint8_t>(std::clamp<int32_t>(t.sat[k], 0, 255));
            value[k] = static_cast<uint8_t>(std::clamp<int32_t>(t.value[k], 0, 255));
        }
    }

    uint32_t Div(uint32_t n, uint32_t d) const { return static_cast<uint32_t>((n * recip[d]) >> 32); }

    uint32_t Convert(uint32_t raw) const {
        const int32_t r = (raw >> 16) & 0xFF, g = (raw >> 8) & 0xFF, b = raw & 0xFF;
        const int32_t mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
        const uint32_t delta = static_cast<uint32_t>(mx - mn);
        const uint32_t s0 = mx == 0 ? 0 : Div(delta * 255, static_cast<uint32_t>(mx));
        int32_t h = 0;
        if (s0 != 0) {
            int32_t num;
            if (r == mx)
                num = g - b, h = 0;
            else if (g == mx)
                num = b - r, h = 120;
            else
                num = r - g, h = 240;
            const int32_t q = static_cast<int32_t>(Div(static_cast<uint32_t>(std::abs(num)) * 60, delta));
            h += num < 0 ? -q : q;
            if (h < 0) h += 360;
        }
        const int32_t s = sat[s0], v = value[mx];
        uint32_t out = raw & 0xFF000000u;
        if (s == 0) return out | static_cast<uint32_t>(v) * 0x010101u;
        const int32_t f = offset[h];
        const int32_t pp = ((255 - s) * v) / 255;
        const int32_t qq = ((15045 - s * f) * v) / 15045;
        const int32_t tt = ((15045 - (59 - f) * s) * v) / 15045;
        int32_t ro, go, bo;
        switch (sector[h]) {
        case 0:
            ro = v, go = tt, bo = pp;
            break;
        case 1:
            ro = qq, go = v, bo = pp;
            break;
        case 2:
            ro = pp, go = v, bo = tt;
            break;
        case 3:
            ro = pp, go = qq, bo = v;
            break;
        case 4:
            ro = tt, go = pp, bo = v;
            break;
        default:
            ro = v, go = pp, bo = qq;
            break;
        }
        return out | static_cast<uint32_t>(ro & 0xFF) << 16 | static_cast<uint32_t>(go & 0xFF) << 8 |
               static_cast<uint32_t>(bo & 0xFF);
    }
};

// Results of recent colours, direct-mapped by a hash of the pixel: photos and symbols repeat
// colours often, not only next to each other. Up to 65,536 slots, fewer for small pictures so
// the memo never costs more to set up than the picture. Each slot holds its input and output
// side by side; an unused slot holds an input that does not hash to it, so it never matches.
class a_hsv_memo {
  public:
    explicit a_hsv_memo(int64_t pixels) {
        int bits = 8;
        while (bits < 16 && (int64_t{1} << (bits + 2)) <= pixels)
            ++bits;
        shift_ = 32 - bits;
        slots_.assign(size_t{1} << bits, a_slot{0, 0});
        slots_[0].in = 1; // 0 hashes to slot 0, 1 never does (the multiplier's top bit is set)
    }
    const uint64_t* Slots() const { return reinterpret_cast<const uint64_t*>(slots_.data()); }
    int Shift() const { return shift_; }
    static constexpr uint32_t kMul = 2654435761u;
    uint32_t Get(uint32_t raw, const a_hsv_fast& fast) {
        a_slot& e = slots_[(raw * kMul) >> shift_];
        if (e.in != raw) e.in = raw, e.out = fast.Convert(raw);
        return e.out;
    }

  private:
    struct a_slot { // read by the vector path as one 64-bit value: in | out << 32
        uint32_t in, out;
    };
    static_assert(sizeof(a_slot) == 8);
    std::vector<a_slot> slots_;
    int shift_;
};

using a_hsv_row_fn = void (*)(uint32_t* p, int32_t w, a_hsv_memo& memo, const a_hsv_fast& fast);

// One row through the memo, reusing the result while a run of one colour lasts.
void HSV_Row_Portable(uint32_t* p, int32_t w, a_hsv_memo& memo, const a_hsv_fast& fast) {
    uint32_t last_in = p[0], last_out = memo.Get(p[0], fast);
    for (int32_t x = 0; x < w; ++x) {
        const uint32_t raw = p[x];
        if (raw != last_in) {
            last_in = raw;
            last_out = memo.Get(raw, fast);
        }
        p[x] = last_out;
    }
}

#if TAMRIN_VECTOR
// The same row eight pixels at a time: the eight memo slots are fetched with two gathers and
// compared at once; the pixels whose slot holds another colour then go through the memo one by
// one. A slot always pairs a colour with its own result, so every hit is right whatever the
// misses of the same eight overwrite.
EFFECT_AVX2 void HSV_Row_AVX2(uint32_t* p, int32_t w, a_hsv_memo& memo, const a_hsv_fast& fast) {
    const long long* slots = reinterpret_cast<const long long*>(memo.Slots());
    const __m256i mul = _mm256_set1_epi32(static_cast<int>(a_hsv_memo::kMul));
    const __m128i shift = _mm_cvtsi32_si128(memo.Shift());
    const __m256i ins_first = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    int32_t x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + x));
        const __m256i idx = _mm256_srl_epi32(_mm256_mullo_epi32(raw, mul), shift);
        // Slots 0–3 and 4–7 as (in, out) pairs, regrouped into eight ins and eight outs.
        __m256i lo = _mm256_i32gather_epi64(slots, _mm256_castsi256_si128(idx), 8);
        __m256i hi = _mm256_i32gather_epi64(slots, _mm256_extracti128_si256(idx, 1), 8);
        lo = _mm256_permutevar8x32_epi32(lo, ins_first);
        hi = _mm256_permutevar8x32_epi32(hi, ins_first);
        const __m256i ins = _mm256_permute2x128_si256(lo, hi, 0x20);
        const __m256i outs = _mm256_permute2x128_si256(lo, hi, 0x31);
        const __m256i hit = _mm256_cmpeq_epi32(ins, raw);
        unsigned miss = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(hit))) & 0xFFu;
        if (!miss) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), outs);
            continue;
        }
        alignas(32) uint32_t in_px[8], out_px[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(in_px), raw);
        _mm256_store_si256(reinterpret_cast<__m256i*>(out_px), outs);
        for (; miss; miss &= miss - 1) {
            const int k = __builtin_ctz(miss);
            out_px[k] = memo.Get(in_px[k], fast);
        }
        std::memcpy(p + x, out_px, sizeof out_px);
    }
    for (; x < w; ++x)
        p[x] = memo.Get(p[x], fast);
}
#endif

// The row kernel of a path: the vector one where this build and processor can run it.
a_hsv_row_fn Row_Kernel(a_hsv_path path) {
#if TAMRIN_VECTOR
    if (path == HSV_PATH_VECTOR && Effect_Avx2_Usable()) return HSV_Row_AVX2;
#endif
    (void)path;
    return HSV_Row_Portable;
}

} // namespace

void PixMap32_HSV_On(a_hsv_path path, PixMap& pix, int32_t targ_hue, int32_t targ_dist, int32_t targ_dark,
                     int32_t targ_sat) {
    if (!pix.baseAddr || pix.pixelSize != 32) return;
    const int32_t w = PixMap_Width(pix);
    if (w <= 0 || pix.bounds.bottom <= pix.bounds.top) return;
    a_hsv_tables t;
    Calc_HSV_Tables(targ_hue, targ_dist, targ_dark, targ_sat, t);
    const a_hsv_fast fast(t);
    a_hsv_memo memo(int64_t{w} * (pix.bounds.bottom - pix.bounds.top));
    const a_hsv_row_fn row = Row_Kernel(path);
    for (int32_t v = pix.bounds.top; v < pix.bounds.bottom; ++v)
        row(reinterpret_cast<uint32_t*>(Effect_Row(pix, v)), w, memo, fast);
}

void PixMap32_HSV(PixMap& pix, int32_t targ_hue, int32_t targ_dist, int32_t targ_dark, int32_t targ_sat) {
    PixMap32_HSV_On(HSV_PATH_VECTOR, pix, targ_hue, targ_dist, targ_dark, targ_sat);
}

} // namespace tamrin::effects
