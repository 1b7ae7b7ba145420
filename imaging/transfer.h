#pragma once
// The copy family between pixel maps and offscreen worlds: plain copies with depth conversion,
// boolean modes, white-skipping copies, blends and scaled copies. Rectangles are in each map's
// own coordinates (right and bottom exclusive). A world argument of nullptr means the current
// drawing target. Copies never read outside the source map nor write outside the destination
// map; empty rectangles draw nothing. Combinations that are programming errors go to the
// internal-error hook and draw nothing.
#include <cstdint>

#include "imaging/transfer_modes.h"
#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::imaging {

// Stores ⌊opacity × 255 ÷ 100⌋ (opacity a percentage) as the current drawing state's opacity.
void Set_Blend_Value(int32_t opacity);

// clip (may be nullptr): only its bounding box is used here; scaled copies keep their stepping
// so that clipping never shifts the picture.
void Pix_To_Pix(const platform::PixMap& src, platform::PixMap& dst, const Rect& src_rect,
                const Rect& dst_rect, a_transfer_mode mode, platform::RgnHandle clip);
void Pix_To_Port(const platform::PixMap& src, platform::a_gworld_rec* dst, const Rect& src_rect,
                 const Rect& dst_rect, a_transfer_mode mode, platform::RgnHandle clip);
void Port_To_Pix(platform::a_gworld_rec* src, platform::PixMap& dst, const Rect& src_rect,
                 const Rect& dst_rect, a_transfer_mode mode, platform::RgnHandle clip);
// With a clip, the copy honours the region's exact shape; the mode must then be boolean (0–7).
void Port_To_Port(platform::a_gworld_rec* src, platform::a_gworld_rec* dst, const Rect& src_rect,
                  const Rect& dst_rect, a_transfer_mode mode, platform::RgnHandle clip);

// Scaled copy of 1-bit maps (srcCopy): a source step happens while the error exceeds the
// destination size.
void Blt11_Scaled(const platform::PixMap& src, platform::PixMap& dst, const Rect& src_rect,
                  const Rect& dst_rect);

} // namespace tamrin::imaging
