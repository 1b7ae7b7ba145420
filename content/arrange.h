#pragma once
// Commands on the selected objects of a unit's table: stacking order, alignment, even
// spreading, moving to a fraction of the unit, nudging, deleting and duplicating. Each records
// its history operation; a failed precondition plays the error sound and changes nothing.
// bounds is the unit's paintbounds (cells).

#include "content/object_table.h"

namespace tamrin::content {

void Layer_Arrange(a_oj_master& m, int32_t oldx, int32_t newx);
// Moves the single selected object deltaz places, within the range of the selectable kinds.
void Layer_ArrangeRel(a_oj_master& m, int32_t deltaz);
bool Layer_Can_Arrange(const a_oj_master& m, int32_t delta);

enum a_align_edge { ALIGN_H_L, ALIGN_H_C, ALIGN_H_R, ALIGN_V_T, ALIGN_V_C, ALIGN_V_B };
void Enum_Align(a_oj_master& m, a_align_edge edge, const Rect& bounds);
void Obj_Spread(a_oj_master& m, bool horizontal, const Rect& bounds);
// Centres to (num ÷ den) of the unit; den 0 keeps that coordinate.
void Align_Fraction(a_oj_master& m, int32_t hnum, int32_t hden, int32_t vnum, int32_t vden,
                    const Rect& bounds);
// step in cells (already converted from screen pixels).
void Obj_Nudge(a_oj_master& m, int32_t step, int32_t signx, int32_t signy, const Rect& bounds);
void Enum_Obj_Del(a_oj_master& m);
// Duplicates the selected photos and symbols bottom up, stopping at a full table (what was
// duplicated stays, one history entry); the duplicates become the selection.
void Enum_Obj_Dup(a_oj_master& m, const Rect& bounds);

} // namespace tamrin::content
