#pragma once
// Flood fill of the area of equal colour around a seed. The area is found completely however
// fragmented it is (the stack of pending runs grows as needed).

#include "platform/gworld.h"

namespace tamrin::platform {

// src: a world of depth 8, 16 or 32; mask: a 1-bit map over the same bounds, which leaves
// with a bit set for every filled pixel (bits already set stop the fill). A pixel matches
// when it equals the seed pixel (32-bit: the first three bytes; the fourth is ignored).
// seedH/seedV and bbox (the bounds of the filled pixels, right and bottom exclusive) are in
// map coordinates. Answers noErr; paramErr (internal error) for another depth, a mask of
// other bounds or depth, or a null world; paramErr without an internal error for a seed
// outside the map (nothing filled, bbox empty); memFullErr when memory ran out (the mask
// holds what was filled so far).
OSErr SeedFill(a_gworld_rec* src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox);
OSErr PixMap8_SeedFill(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox);
OSErr PixMap16_SeedFill(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox);
OSErr PixMap32_SeedFill(const PixMap& src, PixMap& mask, int32_t seedH, int32_t seedV, Rect& bbox);

} // namespace tamrin::platform
