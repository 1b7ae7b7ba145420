// The colour stages: darkness and the hue/saturation shift of 32-bit maps.
#include "art/effects.h"
#include "art/effect_worlds.h"
#include "imaging/transform.h"
#include "platform/color.h"

#include <vector>

void Effect_Darkness(PixMap& pix, int32_t val) {
    if (!pix.baseAddr || val == 50) return;
    if (val <= 0) {
        PixMap_Zero(pix);  // black with a zero fourth byte
        return;
    }
    PixMap_Darkness(pix, val);
}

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
        if (delta > 180) delta -= 360;
        else if (delta < -180) delta += 360;
        int32_t h2 = h + (delta * targ_dist) / 72;
        if (h2 < 0) h2 += 360;
        else if (h2 >= 360) h2 -= 360;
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

// Results of recent colours, direct-mapped by a hash of the pixel: photos repeat colours
// often, not only next to each other.
struct a_hsv_memo {
    static constexpr int BITS = 12;
    uint32_t in[1 << BITS];
    uint32_t out[1 << BITS];
    bool used[1 << BITS] = {};
    static uint32_t Slot(uint32_t raw) { return (raw * 2654435761u) >> (32 - BITS); }
};

} // namespace

void PixMap32_HSV(PixMap& pix, int32_t targ_hue, int32_t targ_dist, int32_t targ_dark,
                  int32_t targ_sat) {
    if (!pix.baseAddr || pix.pixelSize != 32) return;
    a_hsv_tables t;
    Calc_HSV_Tables(targ_hue, targ_dist, targ_dark, targ_sat, t);
    std::vector<a_hsv_memo> memo_store(1);
    a_hsv_memo& memo = memo_store[0];
    const int32_t w = PixMap_Width(pix);
    uint32_t last_in = 0, last_out = 0;
    bool have_last = false;
    for (int32_t v = pix.bounds.top; v < pix.bounds.bottom; ++v) {
        a_win_pixel32* p = reinterpret_cast<a_win_pixel32*>(Effect_Row(pix, v));
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t raw = p[x].raw;
            if (have_last && raw == last_in) {
                p[x].raw = last_out;
                continue;
            }
            const uint32_t slot = a_hsv_memo::Slot(raw);
            if (memo.used[slot] && memo.in[slot] == raw) {
                p[x].raw = memo.out[slot];
            } else {
                a_hsv_color c = RGB_To_HSV(p[x]);
                c.h = t.hue[c.h];
                c.v = t.value[c.v];
                c.s = t.sat[c.s];
                HSV_To_RGB(c, p[x]);
                memo.used[slot] = true;
                memo.in[slot] = raw;
                memo.out[slot] = p[x].raw;
            }
            last_in = raw;
            last_out = p[x].raw;
            have_last = true;
        }
    }
}
