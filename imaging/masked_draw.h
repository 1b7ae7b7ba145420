#pragma once
// Drawing masked worlds and blending through a 1-bit mask onto the current drawing target.
#include <cstdint>

#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::imaging {

// Fore colour black, back colour white, then w.fore through w.mask (a plain copy when there
// is no mask) from w.bounds onto dest of the current target. A null masked world draws nothing.
void Draw_Cached_MWorld(const platform::a_masked_gworld& w, const Rect& dest, platform::RgnHandle clip);

// Blends src_pix (its whole bounds, scaled to dst_bounds) into the current target at opacity
// percent, only where the 1-bit src_mask (its whole bounds, scaled alike) is set.
void CopyMask_Blend(int32_t opacity, const platform::PixMap& src_pix, const platform::PixMap& src_mask,
                    const Rect& dst_bounds, platform::RgnHandle clip);

} // namespace tamrin::imaging
