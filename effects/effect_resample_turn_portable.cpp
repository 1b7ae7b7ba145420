// The turned sampler's runs in portable vector code: eight samples per step, their positions
// shared by the colour map and the mask, each sample's two pixels of a source row fetched with
// one load (the neighbours lie side by side and inside the readable rectangle).
#include "effects/effect_resample_turn.h"

#include "effects/effect_resample.h"

namespace tamrin::effects {

namespace resample {
namespace {

typedef uint32_t a_u32x8 __attribute__((vector_size(32)));

inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline uint16_t Load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// The first pixels and the second pixels of four side-by-side pairs, in 16-bit lanes.
inline void Split_Pairs(uint64_t p0, uint64_t p1, uint64_t p2, uint64_t p3, a_u16x8& a, a_u16x8& b) {
    const a_u32x4 lo = std::bit_cast<a_u32x4>(a_u64x2{p0, p1});
    const a_u32x4 hi = std::bit_cast<a_u32x4>(a_u64x2{p2, p3});
    a = std::bit_cast<a_u16x8>(__builtin_shufflevector(lo, hi, 0, 2, 4, 6));
    b = std::bit_cast<a_u16x8>(__builtin_shufflevector(lo, hi, 1, 3, 5, 7));
}

// Four 32-bit samples at positions u[0..3], v[0..3]; wx, wy hold each weight in both lanes.
[[gnu::always_inline]] inline void Colour_Four(const a_turn_maps& mp, a_u32x4 u, a_u32x4 v, a_u16x8 wx,
                                               a_u16x8 wy, uint8_t* out) {
    const uint8_t* p0 = mp.colour + int64_t{v[0] >> 16} * mp.colour_rb + (u[0] >> 16) * 4;
    const uint8_t* p1 = mp.colour + int64_t{v[1] >> 16} * mp.colour_rb + (u[1] >> 16) * 4;
    const uint8_t* p2 = mp.colour + int64_t{v[2] >> 16} * mp.colour_rb + (u[2] >> 16) * 4;
    const uint8_t* p3 = mp.colour + int64_t{v[3] >> 16} * mp.colour_rb + (u[3] >> 16) * 4;
    const int64_t rb = mp.colour_rb;
    a_u16x8 p00, p01, p10, p11;
    Split_Pairs(Load64(p0), Load64(p1), Load64(p2), Load64(p3), p00, p01);
    Split_Pairs(Load64(p0 + rb), Load64(p1 + rb), Load64(p2 + rb), Load64(p3 + rb), p10, p11);
    const a_u16x8 r = Lerp_Lanes32(Lerp_Lanes32(p00, p01, wx), Lerp_Lanes32(p10, p11, wx), wy);
    std::memcpy(out, &r, 16);
}

// Each lane's weight (bits 8..15 of its position) in both of its 16-bit halves.
inline a_u16x8 Weights32(a_u32x4 pos) {
    return std::bit_cast<a_u16x8>(((pos >> 8) & 0xFF) * 0x10001u);
}

template <bool C, bool M>
[[gnu::always_inline]] inline void Group_Eight(const a_turn_maps& mp, const a_u32x8& u, const a_u32x8& v,
                                               uint8_t* colour_out, uint8_t* mask_out) {
    if constexpr (C) {
        const a_u32x4 ua = __builtin_shufflevector(u, u, 0, 1, 2, 3),
                      ub = __builtin_shufflevector(u, u, 4, 5, 6, 7);
        const a_u32x4 va = __builtin_shufflevector(v, v, 0, 1, 2, 3),
                      vb = __builtin_shufflevector(v, v, 4, 5, 6, 7);
        Colour_Four(mp, ua, va, Weights32(ua), Weights32(va), colour_out);
        Colour_Four(mp, ub, vb, Weights32(ub), Weights32(vb), colour_out + 16);
    }
    if constexpr (M) {
        const int64_t rb = mp.mask_rb;
        auto at = [&](int k) { return mp.mask + int64_t{v[k] >> 16} * rb + (u[k] >> 16); };
        const uint8_t *p0 = at(0), *p1 = at(1), *p2 = at(2), *p3 = at(3), *p4 = at(4), *p5 = at(5),
                      *p6 = at(6), *p7 = at(7);
        const a_u16x8 t = {Load16(p0), Load16(p1), Load16(p2), Load16(p3),
                           Load16(p4), Load16(p5), Load16(p6), Load16(p7)};
        const a_u16x8 b = {Load16(p0 + rb), Load16(p1 + rb), Load16(p2 + rb), Load16(p3 + rb),
                           Load16(p4 + rb), Load16(p5 + rb), Load16(p6 + rb), Load16(p7 + rb)};
        const a_u16x8 wx = __builtin_convertvector((u >> 8) & 0xFF, a_u16x8);
        const a_u16x8 wy = __builtin_convertvector((v >> 8) & 0xFF, a_u16x8);
        const a_u16x8 lo = Splat16(0x00FF);
        // Little-endian: the first value of each pair is the low byte.
        const a_u16x8 top = Lerp_Lanes8(t & lo, t >> 8, wx), bottom = Lerp_Lanes8(b & lo, b >> 8, wx);
        const a_u8x8 r = __builtin_convertvector(Lerp_Lanes8(top, bottom, wy), a_u8x8);
        std::memcpy(mask_out, &r, 8);
    }
}

// Positions wrap in 32 bits on the way, but every true value fits 31 bits, so each lane is exact.
template <bool C, bool M>
void Run(const a_turn_maps& mp, int64_t u, int64_t v, int32_t n, uint8_t* colour_out, uint8_t* mask_out) {
    const a_u32x8 lanes = {0, 1, 2, 3, 4, 5, 6, 7};
    const a_u32x8 du = lanes * static_cast<uint32_t>(mp.stepx), dv = lanes * static_cast<uint32_t>(mp.stepy);
    for (int32_t i = 0;;) {
        const uint32_t ui = static_cast<uint32_t>(u + i * mp.stepx),
                       vi = static_cast<uint32_t>(v + i * mp.stepy);
        Group_Eight<C, M>(mp, du + ui, dv + vi, C ? colour_out + i * 4 : nullptr, M ? mask_out + i : nullptr);
        if (i + 8 >= n) break;
        i = std::min(i + 8, n - 8);
    }
}

} // namespace

a_run_fn Portable_Run(bool colour, bool mask) {
    if (colour && mask) return Run<true, true>;
    return colour ? Run<true, false> : Run<false, true>;
}

} // namespace resample

} // namespace tamrin::effects
