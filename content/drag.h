#pragma once
// Dragging the selected objects: copies of the selected entries are saved at the start, and
// every step restores them and applies the whole move from the start cell again, so rounding
// never accumulates. Cells throughout; bounds is the unit's paintbounds.

#include "content/object_table.h"

namespace tamrin::content {

enum a_track_mode { TRACK_INIT, TRACK_MOVE, TRACK_STOP };

struct a_drag_state {
    a_oj_item saved[MAX_OJ + 1]; // deep copies, by entry index
    bool used[MAX_OJ + 1];
    Point start;
};

// TRACK_INIT: deselect objects of another move class than masterx, save copies. TRACK_MOVE:
// restore and move by cell − start (constrain: the larger component only). TRACK_STOP: the
// same, then record OP_BLOCK_MOVEXY when anything moved, and dispose the copies.
void Obj_Track_Move(a_oj_master& m, a_drag_state& d, a_track_mode mode, int32_t masterx, Point cell,
                    bool constrain, const Rect& bounds);

} // namespace tamrin::content
