#pragma once
// Moving texts by their move class: straight and vertical texts move their anchor, contour
// texts only vertically, circular, spiral and spoke texts change radius and start angle about
// their centre. Cells of the current text unit.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

// Distance (h, cells, rounded) and angle (v, tenths of a degree, counter-clockwise from the
// right; 0 within one cell of the centre) of p about center.
Point XY_To_Cyl(Point center, Point p);
void Text_Move_XY(int32_t omx, a_om_rec& om, int32_t dx, int32_t dy);
// delta.h: change of distance (cells), delta.v: change of angle (tenths). With
// at_least_one_unit a non-zero distance change moves the radius by at least one percent.
void Text_Move_Polar(int32_t omx, a_om_rec& om, Point new_center, Point delta,
                     bool at_least_one_unit = false);
// A drag from startcell to newcell; constrainf keeps the larger component (or, for polar
// texts, the distance). renderf: move the text, else only its frame.
void Apply_Move_Text(int32_t omx, a_om_rec& om, bool renderf, bool constrainf, Point startcell,
                     Point newcell);
// Arrow keys (signs −1, 0, +1). xy_step: the photo step in cells for straight texts;
// cells_per_screen_pixel: above 1 when the view is reduced.
void Text_Nudge(int32_t omx, a_om_rec& om, bool is_shift, int32_t signx, int32_t signy, int32_t xy_step,
                float cells_per_screen_pixel);
// Aligns the anchor to targ_center (a coordinate of −10000 is left alone); polar texts stay.
void Text_AlignTo(int32_t omx, a_om_rec& om, Point targ_center);
// While dragging only the frame follows the mouse.
void Text_Preview_Move(a_om_rec& om, Point newxy, Point delta);

} // namespace tamrin::content
