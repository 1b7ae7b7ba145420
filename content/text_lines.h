#pragma once
// Lines of a measured text (g_measure.lines) and the overflow marks a layout posts.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

// Ends a line at every hard break and at the end marker (which belong to their line), and at
// twice the unit's larger side in the straight and vertical layouts. Lines past the table's
// 1,000 are not formed: their characters become CC_OVERFLOW (the one that would end a line)
// or CC_IGNORE.
void Simple_Line_Breaks(a_om_rec& om);
// The widest line and the lines' total thickness.
void Calc_Line_Extents(float linespacing, float& tot_along, float& tot_perpend);
// Records a mark at (x, y) unless ten exist or the last one has the same id.
void Post_Overflow(a_om_rec& om, int32_t id, int32_t x, int32_t y);

} // namespace tamrin::content
