#pragma once
// The arithmetic of sliders: rounding between values and thumb positions, the magnitude of a
// minus or plus step, and the point-size ladder of the text size slider. Pure functions.

#include <cstdint>

namespace tamrin::ui {

// c when v <= a, d when v >= b, otherwise c + ((d − c) × (v − a) + (b − a) div 2) div (b − a)
// with 64-bit intermediates and division truncating toward zero.
int32_t Interpolate_Rounded(int32_t v, int32_t a, int32_t b, int32_t c, int32_t d);

// The magnitude of a step of `step` from v: it first snaps to the nearest multiple of the step in
// its direction (step 5: plus from 12 gives 3, minus from 12 gives 2, minus from −12 gives 3).
// 0 when the step is not positive: such a press changes nothing.
int32_t Step_Magnitude(int32_t v, int32_t step, bool upwards);

// The text size step: 1 without big; with big, the distance to the next entry of the point-size
// ladder (4 … 288) above (upwards) or below the size. Never reads before the ladder's first entry.
int32_t Text_Size_Step(int32_t size, bool big, bool upwards);

} // namespace tamrin::ui
