#pragma once
// The axis-aligned bilinear sampler's row kernels: one source row blended across (the
// horizontal pass) and two blended rows mixed into a destination row (the vertical pass).
// Each has a portable form and an AVX2 form that gives the same bytes; the driver picks one
// per call.
#include <cstddef>
#include <cstdint>

#include "effects/effect_resample.h"

namespace tamrin::effects {

namespace resample {

enum class a_axis_isa : uint8_t { portable, avx2 };

// AVX2 where those kernels can run (effects/effect_isa.h), portable otherwise.
a_axis_isa Axis_Isa_Best();

// Bilinear_Axis_Box with the kernels of isa (avx2 falls back to portable where the processor
// lacks it), so both forms can be compared on the same input.
void Bilinear_Axis_Box_With(const a_bilinear_job& j, const Rect& box, a_axis_isa isa);

// Draw_Through_Matrix for a world made without a fill (New_Unfilled_World): src_rect of src
// drawn into dst through m, a scale or mirror without turn that Draw_Through_Matrix resamples
// (not a whole-pixel mirror at unit scale), src and dst both 8-bit or both 32-bit. The same
// samples, and every other pixel of dst set to fill (its low byte for 8 bits). A src of
// another depth than dst is not sampled (dst is all fill); a dst of another depth than 8 or 32
// is left alone.
void Draw_Axis_Unfilled(const platform::PixMap& src, platform::PixMap& dst, const Rect& src_rect,
                        const imaging::a_matrix& m, uint32_t fill, a_axis_isa isa = Axis_Isa_Best());

// The horizontal taps of a destination run [first, last), in source x coordinates.
struct a_axis_row_taps {
    const int32_t* i0;
    const int32_t* i1;
    const uint32_t* w;        // 0..255
    const uint32_t* wb32;     // w in both 16-bit lanes of each colour pixel
    const uint16_t* wb8;      // w once per mask value
    const uint32_t* pair_run; // how many taps from each on have i1 = i0 + 1
    size_t first, last;
    // Blocks of the shuffle form (4 colour pixels or 8 mask values from the run's first on):
    // block_lo[k] is the lowest source index the block reads, or INT32_MIN when its taps spread too
    // far or its load would pass the readable bytes; block_idx holds 32 bytes per block:
    // where each tap's two source values sit in the load.
    const int32_t* block_lo;
    const uint8_t* block_idx;
};

// row points at source x = 0 of one row; out[i] = lerp(row[i0[i]], row[i1[i]], w[i]) for i in
// [first, last), a part of the taps' run.
using a_blend_row32 = void (*)(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                               uint32_t* out);
using a_blend_row8 = void (*)(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                              uint16_t* out);
// out[i] = lerp(b0[i], b1[i], w) over [first, last).
using a_lerp_rows32 = void (*)(const uint32_t* b0, const uint32_t* b1, uint32_t w, uint32_t* out,
                               size_t first, size_t last);
using a_lerp_rows8 = void (*)(const uint16_t* b0, const uint16_t* b1, uint32_t w, uint8_t* out, size_t first,
                              size_t last);

// The destination row mixed in the same pass as the blend of one of its two source rows:
// dst[i] = lerp(new_first ? out[i] : other[i], new_first ? other[i] : out[i], w), where out is
// the blend's output.
template <class B, class D> struct a_row_mix {
    const B* other;
    bool new_first;
    uint32_t w;
    D* dst;
};
using a_mix32 = a_row_mix<uint32_t, uint32_t>;
using a_mix8 = a_row_mix<uint16_t, uint8_t>;
using a_blend_mix32 = void (*)(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                               uint32_t* out, const a_mix32& mix);
using a_blend_mix8 = void (*)(const uint8_t* row, const a_axis_row_taps& t, size_t first, size_t last,
                              uint16_t* out, const a_mix8& mix);

struct a_axis_kernels {
    a_blend_row32 blend32;
    a_blend_row8 blend8;
    a_lerp_rows32 lerp32;
    a_lerp_rows8 lerp8;
    a_blend_mix32 blend_mix32;
    a_blend_mix8 blend_mix8;
};

// The portable kernels (effect_resample_axis.cpp) and the AVX2 ones (effect_resample_axis_avx2.cpp,
// defined only where the vector code is built, to be called only where Effect_Avx2_Usable()).
a_axis_kernels Axis_Kernels_Portable();
a_axis_kernels Axis_Kernels_Avx2();

} // namespace resample

} // namespace tamrin::effects
