#include "content/object_table.h"

#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::content {

a_oj_state g_oj;

void Obj_Init(const a_oj_hooks& hooks) {
    g_oj = a_oj_state{};
    g_oj.hooks = hooks;
}

void Obj_Reset() {
    const a_oj_hooks keep = g_oj.hooks;
    g_oj = a_oj_state{};
    g_oj.hooks = keep;
}

void Obj_Shutdown() {
    g_oj = a_oj_state{};
}

void Obj_Set_Phase(a_kindset kindset, a_oj_kind primary) {
    g_oj.curr_kindset = kindset;
    g_oj.primary = primary;
}

a_oj_item& a_oj_master::at(int32_t omx) {
    if (omx >= 1 && omx <= nlist && nlist <= MAX_OJ) return list[omx];
    Internal_Error("Object index");
    static a_oj_item spare;
    spare = a_oj_item{}; // whatever an earlier caller left in it goes
    return spare;
}

const a_oj_item& a_oj_master::at(int32_t omx) const {
    return const_cast<a_oj_master&>(*this).at(omx);
}

uint32_t NextUniqueID() {
    return ++g_oj.next_id;
}

void New_OMaster(a_oj_master& m) {
    m.seq = 0;
    m.nlist = 1;
    m.list[1] = a_oj_item{NextUniqueID(), VISIBLE_FLAG, PAINT_BLOCK, nullptr, nullptr};
}

void Obj_Master_Dispose(a_oj_master& m) {
    for (int32_t i = m.nlist; i >= 1; --i)
        m.list[i] = a_oj_item{};
    m.nlist = 0;
    m.seq = 0;
}

void Obj_Copy(a_oj_item& dst, const a_oj_item& src) {
    dst.objid = src.objid;
    dst.flags = src.flags;
    dst.kind = src.kind;
    dst.ph = src.ph ? std::make_unique<a_ph_rec>(*src.ph) : nullptr;
    dst.om = src.om ? Obj_Text_Op(&a_text_ops::copy, a_om_ptr{}, *src.om) : nullptr;
}

void Obj_Master_Copy(a_oj_master& dst, const a_oj_master& src) {
    Obj_Master_Dispose(dst);
    dst.seq = src.seq;
    const int32_t n = src.nlist < 0 ? 0 : (src.nlist > MAX_OJ ? MAX_OJ : src.nlist);
    for (int32_t i = 1; i <= n; ++i)
        Obj_Copy(dst.list[i], src.list[i]);
    dst.nlist = n;
}

void Obj_Dispose(a_oj_master& m, int32_t omx) {
    if (omx < 1 || omx > m.nlist) return;
    for (int32_t i = omx; i < m.nlist; ++i)
        m.list[i] = std::move(m.list[i + 1]); // the entry at omx goes with its records
    m.list[m.nlist] = a_oj_item{};
    --m.nlist;
}

bool Is_Table_Full(const a_oj_master& m) {
    return m.nlist >= MAX_OJ;
}

int32_t Obj_Append(a_oj_master& m, a_oj_kind kind, a_ph_ptr ph, a_om_ptr om) {
    if (Is_Table_Full(m)) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_LIMIT);
        Obj_Hook(&a_oj_hooks::alert, TABLE_FULL_TEXT);
        return 0;
    }
    const int32_t omx = ++m.nlist;
    m.list[omx] = a_oj_item{NextUniqueID(), VISIBLE_FLAG, kind, std::move(ph), std::move(om)};
    return omx;
}

bool Obj_Enum(const a_oj_master& m, int32_t& omx, a_kindset kindset, bool selected, bool forward) {
    if (omx == ENUM_INIT) omx = forward ? 0 : m.nlist + 1;
    if (omx == NULL_OMX) return false;
    for (;;) {
        omx += forward ? 1 : -1;
        if (omx < 1 || omx > m.nlist) {
            omx = NULL_OMX;
            return false;
        }
        const a_oj_item& it = m.list[omx];
        if (it.kind >= NOJKINDS || !(kindset & (1u << it.kind))) continue;
        if (selected && !(it.flags & SELECTED_FLAG)) continue;
        return true;
    }
}

int32_t Obj_Count(const a_oj_master& m, a_kindset kindset, bool selected) {
    int32_t n = 0;
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, kindset, selected, true);)
        ++n;
    return n;
}

bool Is_Obj_Selected(const a_oj_master& m, int32_t omx) {
    return omx >= 1 && omx <= m.nlist && (m.list[omx].flags & SELECTED_FLAG);
}

bool Is_Obj_Visible(const a_oj_master& m, int32_t omx) {
    return omx >= 1 && omx <= m.nlist && (m.list[omx].flags & VISIBLE_FLAG);
}

Rect Obj_BBox(const a_oj_master& m, int32_t omx) {
    if (omx < 1 || omx > m.nlist) return Rect{};
    const a_oj_item& it = m.list[omx];
    switch (it.kind) {
    case PHOTO_BLOCK:
    case SYMBOL_BLOCK:
    case SLOT_BLOCK:
        return it.ph ? PH_NetBox(*it.ph) : Rect{};
    case TEXT_BLOCK:
        return it.om ? Obj_Text_Op(&a_text_ops::net_box, Rect{}, *it.om) : Rect{};
    default:
        Internal_Error("Obj_BBox: an object without a box");
        return Rect{};
    }
}

a_move_class Obj_Move_Class(const a_oj_master& m, int32_t omx) {
    const a_oj_item& it = m.list[omx];
    switch (it.kind) {
    case PHOTO_BLOCK:
    case SYMBOL_BLOCK:
        return MOVES_XY;
    case TEXT_BLOCK:
        return it.om ? Obj_Text_Op(&a_text_ops::move_class, MOVES_XY, *it.om) : MOVES_XY;
    default:
        return MOVES_NULL;
    }
}

void Obj_Mark(a_oj_master& m, int32_t omx) {
    if (omx < 1 || omx > m.nlist) return;
    if (m.list[omx].kind != PAINT_BLOCK) {
        const Rect box = Obj_BBox(m, omx);
        if (!EmptyRect(box)) Obj_Hook(&a_oj_hooks::post_render, box);
    }
    ++m.seq;
}

} // namespace tamrin::content
