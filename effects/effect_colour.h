#pragma once
// The hue/saturation shift of 32-bit maps (PixMap32_HSV in effects/effects.h) with its two ways of
// running: the portable one, and one that looks up eight pixels at once where the AVX2 kernels
// can run (effects/effect_isa.h; elsewhere the vector path runs portably). Both give the same
// pixels; the choice exists so that tests can compare them.
#include <cstdint>

#include "platform/pixmap.h"

namespace tamrin::effects {

enum a_hsv_path : uint8_t { HSV_PATH_PORTABLE, HSV_PATH_VECTOR };

void PixMap32_HSV_On(a_hsv_path path, platform::PixMap& pix, int32_t targ_hue, int32_t targ_dist,
                     int32_t targ_dark, int32_t targ_sat);

} // namespace tamrin::effects
