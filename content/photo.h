#pragma once
// Photos and symbols as entries of a unit's table: creation in the layer order, duplication,
// moving and hit testing. Cells throughout; bounds is the unit's paintbounds.

#include "content/object_table.h"

namespace tamrin::content {

// Appends an entry of kind with a new null record and places it below the lowest text
// (Check_Layer_Order). A full table refuses it (limit sound and message): 0.
int32_t PH_New(a_oj_master& m, a_oj_kind kind);
// Moves the entry just appended at index down to the lowest text's place, if any text exists.
void Check_Layer_Order(a_oj_master& m, int32_t& index);
// A new symbol of art key at center (kept inside bounds), size in thousandths, in colour;
// made the only selection. 0 when the table is full.
int32_t Symbol_New_At(a_oj_master& m, const art::a_keyset& key, Point center, int16_t size,
                      platform::a_win_pixel32 color, const Rect& bounds);
// Recomputes the box of entry omx and marks it for re-rendering; with setf it becomes the
// only selection.
void Photo_Merge(a_oj_master& m, int32_t omx, bool setf);
// Duplicates entry basis (photo or symbol): PENDING_FLAG, offset (40, 40) or to (10, 10)
// near the lower right. 0 when the table is full.
int32_t PH_Dup(a_oj_master& m, int32_t basis, const Rect& bounds);
// A coordinate of KEEP_COORD keeps its value.
inline constexpr int32_t KEEP_COORD = -10000;
void Photo_Set_Center(a_oj_master& m, int32_t omx, Point new_center);
void Photo_Delta_XY1(a_oj_master& m, int32_t omx, bool constrain, int32_t dx, int32_t dy, const Rect& bounds);
// Whether cell lies in the object's box or on one of its corner handles.
bool PH_Is_Inside(const a_oj_master& m, int32_t omx, Point cell);

} // namespace tamrin::content
