#pragma once
// Laying a text out: the reformatter of each layout turns the measured characters into
// positions, rotations and path distances, marks what does not fit, and builds the frame and
// the box. They run with the text's unit current (text_scale.h); OM_Recalc picks the one of
// the text's layout.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

// Horizontal, 90 and 270: parallel straight lines from the anchor.
void Reformat_Rect(int32_t omx, a_om_rec& om);
// Vertical: upright characters in columns read top to bottom, right to left.
void Reformat_Vert(int32_t omx, a_om_rec& om);
// Both circular layouts: concentric circles around rotcenter.
void Reformat_Circular(int32_t omx, a_om_rec& om);
// Both spiral layouts: the whole text on one Archimedean spiral.
void Reformat_Spiral(int32_t omx, a_om_rec& om);
// One bent spoke per line.
void Reformat_Spoke(int32_t omx, a_om_rec& om);
// Horizontal chords filling the unit's circle.
void Reformat_Contour(int32_t omx, a_om_rec& om);

// The box grown for the text's glow, outline and shadow.
Rect Grow_For_Effects(const a_om_content& om, Rect box);

// Lays the text out for the current text unit (or the unit of its last layout when none is
// current): positions, frame and box; progress becomes {READY_COORD}.
void OM_Recalc(int32_t omx, a_om_rec& om);
// Recalculates when the positions are not valid or were made for another unit. True when it
// did.
bool OM_BringUpToDate(int32_t omx, a_om_rec& om);

} // namespace tamrin::content
