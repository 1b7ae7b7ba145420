#include "content/drag.h"

#include <cstdlib>

#include "content/photo.h"
#include "content/selection.h"

namespace tamrin::content {

namespace {

void Restore(a_oj_master& m, a_drag_state& d) {
    for (int32_t i = 1; i <= m.nlist; ++i)
        if (d.used[i]) Obj_Copy(m.at(i), d.saved[i]);
}

void Apply(a_oj_master& m, a_drag_state& d, Point cell, bool constrain, const Rect& bounds) {
    int32_t dx = cell.h - d.start.h, dy = cell.v - d.start.v;
    if (constrain) {
        if (std::abs(dx) <= std::abs(dy))
            dx = 0;
        else
            dy = 0;
    }
    for (int32_t i = 1; i <= m.nlist; ++i)
        if (d.used[i]) Obj_Move_XY(m, i, dx, dy, bounds);
}

void Dispose_Saved(a_drag_state& d) {
    for (int32_t i = 0; i <= MAX_OJ; ++i) {
        d.saved[i] = a_oj_item{};
        d.used[i] = false;
    }
}

} // namespace

void Obj_Track_Move(a_oj_master& m, a_drag_state& d, a_track_mode mode, int32_t masterx, Point cell,
                    bool constrain, const Rect& bounds) {
    switch (mode) {
    case TRACK_INIT: {
        const a_move_class mc = Obj_Move_Class(m, masterx);
        Begin_Selection_Change(m);
        for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);)
            if (Obj_Move_Class(m, omx) != mc) Selection_Toggle(m, omx);
        End_Selection_Change();
        for (int32_t i = 0; i <= MAX_OJ; ++i)
            d.used[i] = false;
        for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);) {
            Obj_Copy(d.saved[omx], m.at(omx));
            d.used[omx] = true;
        }
        d.start = cell;
        return;
    }
    case TRACK_MOVE:
        Restore(m, d);
        Apply(m, d, cell, constrain, bounds);
        return;
    case TRACK_STOP:
        Restore(m, d);
        Apply(m, d, cell, constrain, bounds);
        if (cell.h != d.start.h || cell.v != d.start.v) Obj_Hook(&a_oj_hooks::history, OP_BLOCK_MOVEXY);
        Dispose_Saved(d);
        return;
    }
}

} // namespace tamrin::content
