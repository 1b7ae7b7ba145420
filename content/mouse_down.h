#pragma once
// A press of the mouse in the editing area, decided on the table: start a new text, resize by
// a corner handle, drag the selection, a double click, or a change of the selection. The
// caller measures whether the press is a hold and runs the tracking the answer names.

#include "content/hit_test.h"
#include "content/object_table.h"

namespace tamrin::content {

struct a_obj_press {
    Point cell;
    bool shift = false;
    bool option = false;
    bool hold = false; // the button stayed down past half the double-click time
    bool text_phase = false;
    uint32_t now = 0;        // ticks
    uint32_t dbl_ticks = 30; // the double-click time in ticks
};

enum a_press_result {
    PRESS_NONE,
    PRESS_NEW_TEXT,
    PRESS_RESIZE,
    PRESS_DRAG,
    PRESS_DOUBLE,
    PRESS_SELECTED,
    PRESS_CLEARED
};

// omx and part: the object pressed (NULL_OMX when none) and where.
a_press_result Obj_MouseDown(a_oj_master& m, const a_obj_press& p, int32_t& omx, a_obj_part& part);

// The corner handle of a photo or symbol under cell, or DRAG_PART inside its box, NO_PART
// outside. Handles exist only for an unturned object that is the single selection: squares
// of side min(14, half the box's smaller side) centred on the corners, grown by 1.
a_obj_part Calc_Photo_Part(const a_oj_master& m, int32_t omx, Point cell);

} // namespace tamrin::content
