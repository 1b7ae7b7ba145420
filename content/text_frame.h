#pragma once
// A text's frame: its outline polygons (cells), shown around it on screen and used as its hit
// area. Every polygon is closed; a frame that would need more than MAX_FRAME_POINTS points
// thins its ribbons instead of being cut.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

void Frame_Empty(a_om_pointlist& frame);
// The smallest rectangle holding the frame's points (separators left out); empty without any.
Rect Frame_Bounds(const a_om_pointlist& frame);

// The rectangle of straight and vertical text: corners 1 and 4 are the first and last line
// starts, the lines run linewidth (at least 20) along (cos_, sin_), and each side is padded
// by its pad plus 4.
void Calc_Rect_Frame(a_om_pointlist& frame, float sin_, float cos_, float inner_1x, float inner_1y,
                     float inner_4x, float inner_4y, float linewidth, float n_pad, float s_pad, float e_pad,
                     float w_pad);
// One closed ribbon per point path, ascent above and descent below its baseline, as far as
// limit pixels along it (0: whole). A path of a single step has no direction and no ribbon.
void Path_To_Frame(const a_path_cache& path, a_om_pointlist& frame, int32_t limit, float ascent,
                   float descent);
// The annular sector between the two radii and angles (degrees), at most one turn.
void Calc_Sector_Frame(a_om_pointlist& frame, Point center, int32_t inner, int32_t outer, double a0,
                       double a1);
// The part of the unit's circle (grown by 4) below the first line's top; fast: 5° steps.
void Calc_Frame_Contour(bool fast, a_om_rec& om, int32_t anchor_v);
int32_t Validate_Contour_Anchor(int32_t centerv, int32_t radius, int32_t anchorv);

} // namespace tamrin::content
