#pragma once
// Bilinear resampling shared by the two samplers behind Draw_Through_Matrix: the axis-aligned
// one (scale and mirror) and the turned one (any affine matrix). 16.16 fixed point, 8-bit
// weights; 32 → 32 and 8 → 8 (raw values).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "imaging/matrix.h"
#include "platform/pixmap.h"

namespace tamrin::platform {
struct a_gworld_rec;
} // namespace tamrin::platform

namespace tamrin::effects {

namespace resample {

// Destination centres must map inside src_rect; readable is src_rect ∩ the source map.
struct a_bilinear_job {
    const platform::PixMap* s;
    platform::PixMap* d;
    Rect src_rect;
    Rect readable;
    imaging::a_matrix inv;
};

inline int64_t Fix(double v) {
    return static_cast<int64_t>(std::floor(std::clamp(v, -1e9, 1e9) * 65536.0));
}

// a + (b − a) × w ÷ 256 on all four bytes at once (two lanes of two bytes each).
inline uint32_t Lerp32(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = ((((a & 0xFF00FFu) * (256 - w)) + ((b & 0xFF00FFu) * w)) >> 8) & 0xFF00FFu;
    const uint32_t ag = ((((a >> 8) & 0xFF00FFu) * (256 - w)) + (((b >> 8) & 0xFF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t Lerp8(uint32_t a, uint32_t b, uint32_t w) {
    return (a * (256 - w) + b * w) >> 8;
}

// Eight 16-bit lanes: Lerp32 and Lerp8 never carry across a 16-bit lane, so four pixels (or
// eight mask values) blend at once with the same results.
typedef uint16_t a_u16x8 __attribute__((vector_size(16)));
typedef uint8_t a_u8x8 __attribute__((vector_size(8)));

inline a_u16x8 Splat16(uint32_t v) {
    a_u16x8 x = {};
    return x + static_cast<uint16_t>(v);
}

// a + (b − a) × w ÷ 256 per 16-bit lane, as (a × 256 + (b − a) × w) ÷ 256: the true value
// of the sum lies in 0..65,280, so the 16-bit wrap of its terms cancels out.
inline a_u16x8 Lerp_Lanes8(a_u16x8 a, a_u16x8 b, a_u16x8 w) {
    return ((a << 8) + (b - a) * w) >> 8;
}

// Lerp32 on four pixels; w holds each pixel's weight in both of its lanes.
inline a_u16x8 Lerp_Lanes32(a_u16x8 a, a_u16x8 b, a_u16x8 w) {
    const a_u16x8 lo = Splat16(0x00FF), hi = Splat16(0xFF00);
    const a_u16x8 al = a & lo, bl = b & lo, ah = a >> 8, bh = b >> 8;
    return (((al << 8) + (bl - al) * w) >> 8) | (((a & hi) + (bh - ah) * w) & hi);
}

typedef uint32_t a_u32x4 __attribute__((vector_size(16)));
typedef uint64_t a_u64x2 __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "the lane splits below assume little-endian words");

inline uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Scale and mirror (inv has no shear or turn).
void Bilinear_Axis_Box(const a_bilinear_job& j, const Rect& box);
// Any affine inv.
void Bilinear_Turn_Box(const a_bilinear_job& j, const Rect& box);

// A turned job over a 32-bit colour map and an 8-bit mask at once: both are sampled at the same
// positions, with the same results as two single jobs. Either pair may be absent (nullptr);
// readable lies inside every source present and the box of Bilinear_Turn inside every
// destination.
struct a_turn_job {
    const platform::PixMap* colour_src;
    platform::PixMap* colour_dst;
    const platform::PixMap* mask_src;
    platform::PixMap* mask_dst;
    Rect src_rect;
    Rect readable;
    imaging::a_matrix inv;
};

// How the samples inside a row are taken. GENERAL tests every destination pixel and reads
// through the edge clamps; the others find each row's runs first and sample the runs with
// four readable neighbours in vector code (AVX2 gathers, or portable code).
enum class a_turn_kernel : uint8_t { GENERAL, PORTABLE, AVX2 };
// AVX2 where those kernels can run (effects/effect_isa.h), PORTABLE otherwise.
a_turn_kernel Best_Turn_Kernel();
// kernel AVX2 where those kernels cannot run, or where the maps cannot take gathers, runs PORTABLE.
void Bilinear_Turn(const a_turn_job& j, const Rect& box, a_turn_kernel kernel);

} // namespace resample

// Draw_Through_Matrix of a colour world and its mask through the same matrix, the worlds
// sampled together where they allow (32-bit colour and 8-bit mask over shared bounds on both
// sides); any world may be nullptr. Same results as one call per world.
void Draw_Masked_Through_Matrix(platform::a_gworld_rec* src_colour, platform::a_gworld_rec* src_mask,
                                platform::a_gworld_rec* dst_colour, platform::a_gworld_rec* dst_mask,
                                const Rect& src_rect, const imaging::a_matrix& m);

} // namespace tamrin::effects
