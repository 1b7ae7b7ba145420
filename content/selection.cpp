/*
 * Keeps the selection in each entry's SELECTED_FLAG and the bookkeeping in g_oj. Each change is
 * bracketed by Begin_Selection_Change and End_Selection_Change, which nest through a depth
 * counter: the class is captured at the outermost begin, and the selection_changed hook fires once
 * at the outermost end. Set_Selected writes the flag and asks for a frame redraw only when the
 * state actually flips. Enumeration and counting use g_oj.curr_kindset.
 */
#include "content/selection.h"

namespace tamrin::content {

namespace {

void Set_Selected(a_oj_master& m, int32_t omx, bool on) {
    uint8_t& f = m.at(omx).flags;
    const bool was = f & SELECTED_FLAG;
    // Because unchanged entries are skipped, callers can pass every entry without causing extra
    // redraws.
    if (was == on) return;
    f = on ? (f | SELECTED_FLAG) : (f & ~SELECTED_FLAG);
    // Photo and symbol frames carry corner handles, hence the wider margin.
    if (m.at(omx).kind != PAINT_BLOCK)
        Obj_Hook(&a_oj_hooks::redraw_frame, Obj_BBox(m, omx), m.at(omx).kind == TEXT_BLOCK ? 3 : 8);
}

} // namespace

bool Selection_Enum(const a_oj_master& m, int32_t& omx) {
    return Obj_Enum(m, omx, g_oj.curr_kindset, true, true);
}

int32_t Selection_Count(const a_oj_master& m) {
    return Obj_Count(m, g_oj.curr_kindset, true);
}

bool Is_One_Selected(const a_oj_master& m, int32_t& omx) {
    // omx is NULL_OMX whenever the count is not exactly one.
    omx = NULL_OMX;
    if (Selection_Count(m) != 1) return false;
    omx = ENUM_INIT;
    return Selection_Enum(m, omx);
}

a_selection_class Curr_Selection_Class(const a_oj_master& m) {
    const int32_t n = Selection_Count(m);
    return n == 0 ? ZERO_SELECTED : (n == 1 ? ONE_SELECTED : MULTIPLE_SELECTED);
}

void Begin_Selection_Change(const a_oj_master& m) {
    // old_class holds the class from before the outermost change; nested begins leave it alone.
    if (++g_oj.schange_depth == 1) g_oj.old_class = Curr_Selection_Class(m);
}

void End_Selection_Change() {
    // An unmatched end at depth 0 does nothing instead of going negative.
    if (g_oj.schange_depth > 0 && --g_oj.schange_depth == 0) Obj_Hook(&a_oj_hooks::selection_changed);
}

void Selection_Set1(a_oj_master& m, int32_t omx, uint32_t now) {
    // An out-of-range index or a paint entry is ignored. Otherwise every entry is visited, so all
    // others are cleared.
    if (omx < 1 || omx > m.nlist || m.at(omx).kind == PAINT_BLOCK) return;
    Begin_Selection_Change(m);
    for (int32_t i = 1; i <= m.nlist; ++i)
        Set_Selected(m, i, i == omx);
    g_oj.last_sel_ix = omx;
    g_oj.last_sel_time = now;
    End_Selection_Change();
}

void Selection_Toggle(a_oj_master& m, int32_t omx) {
    if (omx < 1 || omx > m.nlist || m.at(omx).kind == PAINT_BLOCK) return;
    Begin_Selection_Change(m);
    Set_Selected(m, omx, !(m.at(omx).flags & SELECTED_FLAG));
    End_Selection_Change();
}

void Obj_Select_None(a_oj_master& m) {
    Begin_Selection_Change(m);
    for (int32_t i = 1; i <= m.nlist; ++i)
        if (m.at(i).kind <= TEXT_BLOCK) Set_Selected(m, i, false);
    g_oj.last_sel_ix = 0;
    End_Selection_Change();
}

void Obj_Select_None_Except(a_oj_master& m, a_oj_kind targ_kind) {
    Begin_Selection_Change(m);
    for (int32_t i = 1; i <= m.nlist; ++i)
        if (m.at(i).kind != targ_kind) Set_Selected(m, i, false);
    End_Selection_Change();
}

void Obj_Select_All(a_oj_master& m) {
    Begin_Selection_Change(m);
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, g_oj.curr_kindset, false, true);)
        Set_Selected(m, omx, true);
    End_Selection_Change();
}

void Selection_Convert_Pending(a_oj_master& m) {
    Begin_Selection_Change(m);
    // The nested Obj_Select_None bracket only changes the depth, so the hook fires once for the
    // whole conversion.
    Obj_Select_None(m);
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, g_oj.curr_kindset, false, true);) {
        if (!(m.at(omx).flags & PENDING_FLAG)) continue;
        m.at(omx).flags &= ~PENDING_FLAG;
        Set_Selected(m, omx, true);
    }
    End_Selection_Change();
}

void Selection_Cycle(a_oj_master& m, bool forward) {
    const a_kindset ks = g_oj.curr_kindset;
    // With fewer than two candidates there is nothing to cycle to, so the error sound plays
    // instead.
    if (Obj_Count(m, ks, false) < 2) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    // Forward walks down the stacking order from the lowest selected entry, wrapping to the
    // top; backward walks up from the highest, wrapping to the bottom.
    int32_t omx = ENUM_INIT;
    const bool any = Obj_Enum(m, omx, ks, true, forward);
    // When nothing is selected, or the walk finds no next entry, it starts again from the first
    // entry in the opposite order.
    if (!any || !Obj_Enum(m, omx, ks, false, !forward)) {
        omx = ENUM_INIT;
        Obj_Enum(m, omx, ks, false, !forward);
    }
    Selection_Set1(m, omx);
    Obj_Hook(&a_oj_hooks::sound, OBJ_SND_SELECT);
}

a_selection_mix Calc_Selection_Mix(const a_oj_master& m) {
    // A paint primary always answers ZERO_PURE.
    if (g_oj.primary == PAINT_BLOCK) return ZERO_PURE;
    int32_t n = 0;
    for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);) {
        // A single selected entry of another kind makes the mix MOTLEY at once.
        if (m.at(omx).kind != g_oj.primary) return MOTLEY;
        ++n;
    }
    // Three or more pure entries all count as THREE_PURE.
    return n == 0 ? ZERO_PURE : (n == 1 ? ONE_PURE : (n == 2 ? TWO_PURE : THREE_PURE));
}

bool Calc_Hilite_Del(const a_oj_master& m) {
    return Selection_Count(m) > 0;
}
bool Calc_Hilite_Just1(const a_oj_master& m) {
    return Calc_Selection_Mix(m) == ONE_PURE;
}
bool Calc_Hilite_Sel1(const a_oj_master& m) {
    const a_selection_mix x = Calc_Selection_Mix(m);
    // True for one or more selected entries, as long as all of them are of the primary kind.
    return x >= ONE_PURE && x <= THREE_PURE;
}
bool Calc_Hilite_ObjNew(const a_oj_master& m) {
    return !Is_Table_Full(m);
}

} // namespace tamrin::content
