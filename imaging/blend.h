#pragma once
// Mixing arithmetic shared by blend, ALPHA and coverage-mask copies. Pixels are 32-bit
// values in memory order blue, green, red, fourth byte (little-endian: blue is bits 0-7).
#include <cstdint>

namespace tamrin::imaging {

// One component mixed with amount a (0..255): (s × a + d × (255 − a)) div 256.
inline uint32_t Blend_Component(uint32_t s, uint32_t d, uint32_t a) {
    return (s * a + d * (255 - a)) >> 8;
}

// Mixes the colour bytes of s into d; the fourth byte of d is kept. The ends are exact:
// a = 255 yields s whole (fourth byte included), a = 0 yields d, so full-opacity copies
// never darken and repeated blends at the ends do not drift.
inline uint32_t Blend_Pixel32(uint32_t s, uint32_t d, uint32_t a) {
    if (a >= 255) return s;
    if (a == 0) return d;
    // Red and blue share one multiply: each lane's sum stays below 65536, so lanes never carry.
    const uint32_t rb = (((s & 0xFF00FFu) * a + (d & 0xFF00FFu) * (255 - a)) >> 8) & 0xFF00FFu;
    const uint32_t g = Blend_Component((s >> 8) & 0xFF, (d >> 8) & 0xFF, a);
    return (d & 0xFF000000u) | rb | (g << 8);
}

// A 5-bit component widened to 8 bits: (c × 8) + (c div 4). 16-bit pixels are mixed in this
// widened form and shifted back (mix div 256 div 8), which is the same as mixing, then div 8.
inline uint32_t Widen5(uint32_t c) {
    return (c << 3) + (c >> 2);
}

} // namespace tamrin::imaging
