#pragma once
// The paths lines of text follow: straight paths (a start, a direction and a usable length)
// and point paths sampled every 10 pixels (spirals and spokes), the search along them, and the
// placing of one line's characters on its path.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

inline constexpr uint32_t APPLY_VERT = 1u << 0; // centre each character on its column
inline constexpr int32_t WHOLE_LINE_OVERFLOW = 10000;

// Makes the cache hold the paths of spec, rebuilding only when spec differs from the one they
// were built from. A straight (RECT_PATH) spec is built by its layout, not here.
void Gen_Path(a_path_cache& path, const a_path_spec& spec);
bool Is_Equal_Path_Spec(const a_path_spec& a, const a_path_spec& b);
void Flush_Path_Cache(a_path_cache& path);
void Calc_Spiral_Path(const a_spiral_spec& spec, a_path_cache& path);
void Calc_Spoke_Path(const a_spoke_spec& spec, a_path_cache& path);
void Calc_Contour_Path(const a_contour_spec& spec, a_path_cache& path);

// The length of path px (1-based).
float Path_Max_Along(const a_path_cache& path, int32_t px);
// The point (cells) and direction (tenths of a degree) targ pixels along path px.
void Find_On_Path(const a_path_cache& path, int32_t px, int32_t targ, int32_t& ix, int32_t& iy, int32_t& it);
// Places characters firstcx..lastcx (measured in g_measure) on path px, justified within its
// length; what does not fit becomes CC_OVERFLOW with a mark of id omx; a line without a path
// overflows whole with a mark of id omx + WHOLE_LINE_OVERFLOW at the end of the last path.
void Apply_To_Path(uint32_t flags, int32_t px, int32_t omx, a_om_rec& om, int32_t firstcx, int32_t lastcx,
                   uint8_t just);
// Moves a character across its rotated baseline by its y-nudge.
void Override_Y(a_xyl_char& c);
// Turns a character about its centre by its rotation nudge.
void Override_Rotation(int32_t text_size, a_xyl_char& c);

} // namespace tamrin::content
