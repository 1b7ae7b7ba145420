#pragma once
// Whole-map transforms: rotation, skew, bend, darkness and colour shift. Each works on one map
// and knows nothing of worlds. Outputs are new maps with the input's depth and colour table;
// where a transform has nothing to do, out takes over in's pixels and in is left empty. Either
// way the caller disposes in afterwards and owns out. Results are noErr, or the error of the
// output's allocation (out is then a null map). A depth a transform does not handle goes to
// the internal-error hook and leaves out null.
#include <cstdint>

#include "platform/pixmap.h"

namespace tamrin::imaging {

enum a_filtering_kind : uint8_t { NEAREST = 0, BILINEAR = 1 };

// angle in tenths of a degree, counter-clockwise as seen on screen.
OSErr PixMap_Rotate(a_filtering_kind filter, bool zerof, int32_t angle, platform::PixMap& in,
                    platform::PixMap& out);
OSErr PixMap1_Rotate(int32_t angle, platform::PixMap& in, platform::PixMap& out); // 0, 900, 1800, 2700 only
OSErr PixMap_Rotate_Nearest(int32_t angle, platform::PixMap& in, platform::PixMap& out); // depths 8, 16, 32
// Bilinear: depth 8 on raw values, 16 and 32 per colour component. zerof: corners outside the
// source count as 0 (edges fade); otherwise edge pixels keep their full value.
OSErr PixMap_Rotate_Bilinear(bool zerof, int32_t angle, const platform::PixMap& src, platform::PixMap& dst);
void PixMap_Rotate_180(platform::PixMap& pix);

// val in percent of the larger side; depths 8 and 16.
OSErr PixMap_SkewX(int32_t val, platform::PixMap& in, platform::PixMap& out);
OSErr PixMap_SkewY(int32_t val, platform::PixMap& in, platform::PixMap& out);
OSErr PixMap_BendX(int32_t val, platform::PixMap& in, platform::PixMap& out);
OSErr PixMap_BendY(int32_t val, platform::PixMap& in, platform::PixMap& out);
// tot_y at the middle of 0..tot_x, 0 at both ends; 0 when tot_x ≤ 0.
int32_t Calc_Parabola(int32_t tot_x, int32_t tot_y, int32_t x);

// In place. 32 and 16 bits: 50 unchanged, 0 black, 100 white. 8 bits: 100 unchanged, through
// the system palette's nearest colours. A 16-bit 0x7FFF (transparent white) is darkened like any
// white and turns grey: callers that need transparency keep it in a separate mask.
void PixMap_Darkness(platform::PixMap& pix, int32_t val);
void Calc_Darkness_Map(int32_t factor, platform::a_8_to_8_mapping& map);
// In place hue rotation by shift degrees; depths 16 and 32 (the fourth byte is kept).
void PixMap_ColorShift(platform::PixMap& pix, int32_t shift);

// For transforms with nothing to do: out takes over in's pixels, in is left empty.
void PixMap_Take_Over(platform::PixMap& in, platform::PixMap& out);

} // namespace tamrin::imaging
