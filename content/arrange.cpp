#include "content/arrange.h"

#include <algorithm>
#include <vector>

#include "content/photo.h"
#include "content/selection.h"

namespace tamrin::content {

namespace {

// Deselects selected objects that do not move freely; the remaining selection.
std::vector<int32_t> Xy_Selection(a_oj_master& m) {
    std::vector<int32_t> out;
    Begin_Selection_Change(m);
    for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);) {
        if (Obj_Move_Class(m, omx) == MOVES_XY)
            out.push_back(omx);
        else
            Selection_Toggle(m, omx);
    }
    End_Selection_Change();
    return out;
}

int32_t Lo(const Rect& r, bool h) {
    return h ? r.left : r.top;
}
int32_t Hi(const Rect& r, bool h) {
    return h ? r.right : r.bottom;
}

} // namespace

void Layer_Arrange(a_oj_master& m, int32_t oldx, int32_t newx) {
    if (oldx < 1 || oldx > m.nlist || newx < 1 || newx > m.nlist || oldx == newx) return;
    a_oj_item moved = std::move(m.at(oldx));
    if (newx > oldx) {
        for (int32_t i = oldx; i < newx; ++i)
            m.at(i) = std::move(m.at(i + 1));
    } else {
        for (int32_t i = oldx; i > newx; --i)
            m.at(i) = std::move(m.at(i - 1));
    }
    m.at(newx) = std::move(moved);
    Obj_Mark(m, newx);
    Obj_Hook(&a_oj_hooks::history, OP_BLOCK_MOVEZ);
}

namespace {

bool Arrange_Target(const a_oj_master& m, int32_t deltaz, int32_t& oldx, int32_t& newx) {
    if (!Is_One_Selected(m, oldx)) return false;
    int32_t lo = ENUM_INIT, hi = ENUM_INIT;
    Obj_Enum(m, lo, g_oj.curr_kindset, false, true);
    Obj_Enum(m, hi, g_oj.curr_kindset, false, false);
    newx = std::clamp(oldx + deltaz, lo, hi);
    return true;
}

} // namespace

void Layer_ArrangeRel(a_oj_master& m, int32_t deltaz) {
    int32_t oldx = 0, newx = 0;
    if (!Arrange_Target(m, deltaz, oldx, newx)) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    Layer_Arrange(m, oldx, newx);
}

bool Layer_Can_Arrange(const a_oj_master& m, int32_t delta) {
    int32_t oldx = 0, newx = 0;
    return Arrange_Target(m, delta, oldx, newx) && newx != oldx;
}

void Enum_Align(a_oj_master& m, a_align_edge edge, const Rect& bounds) {
    const std::vector<int32_t> sel = Xy_Selection(m);
    if (sel.size() < 2) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    // The reference: the smallest top, the lowest in stacking order among equals.
    int32_t ref = sel[0];
    for (int32_t omx : sel)
        if (Obj_BBox(m, omx).top < Obj_BBox(m, ref).top) ref = omx;
    const Rect rb = Obj_BBox(m, ref);
    for (int32_t omx : sel) {
        if (omx == ref) continue;
        const Rect b = Obj_BBox(m, omx);
        int32_t dx = 0, dy = 0;
        switch (edge) {
        case ALIGN_H_L:
            dx = rb.left - b.left;
            break;
        case ALIGN_H_C:
            dx = (rb.left + rb.right) / 2 - (b.left + b.right) / 2;
            break;
        case ALIGN_H_R:
            dx = rb.right - b.right;
            break;
        case ALIGN_V_T:
            dy = rb.top - b.top;
            break;
        case ALIGN_V_C:
            dy = (rb.top + rb.bottom) / 2 - (b.top + b.bottom) / 2;
            break;
        case ALIGN_V_B:
            dy = rb.bottom - b.bottom;
            break;
        }
        Obj_Move_XY(m, omx, dx, dy, bounds);
    }
    Obj_Hook(&a_oj_hooks::history, OP_BLOCK_ALIGN);
}

void Obj_Spread(a_oj_master& m, bool horizontal, const Rect& bounds) {
    const bool h = horizontal;
    const std::vector<int32_t> sel = Xy_Selection(m);
    if (sel.size() < 3) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    int32_t first = sel[0], last = sel[0];
    for (int32_t omx : sel) {
        if (Lo(Obj_BBox(m, omx), h) < Lo(Obj_BBox(m, first), h)) first = omx;
        if (Hi(Obj_BBox(m, omx), h) > Hi(Obj_BBox(m, last), h)) last = omx;
    }
    if (first == last) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    std::vector<int32_t> mid;
    for (int32_t omx : sel)
        if (omx != first && omx != last) mid.push_back(omx);
    std::stable_sort(mid.begin(), mid.end(),
                     [&](int32_t a, int32_t b) { return Lo(Obj_BBox(m, a), h) < Lo(Obj_BBox(m, b), h); });
    int64_t free_space = Lo(Obj_BBox(m, last), h) - Hi(Obj_BBox(m, first), h);
    for (int32_t omx : mid) {
        const Rect b = Obj_BBox(m, omx);
        free_space -= Hi(b, h) - Lo(b, h);
    }
    const int64_t n = static_cast<int64_t>(mid.size());
    int64_t prev_gap = 0;
    int32_t edge = Hi(Obj_BBox(m, first), h);
    for (int64_t i = 1; i <= n; ++i) {
        // ⌊free × i ÷ (n + 1)⌋, rounding toward minus infinity for a negative free space.
        const int64_t num = free_space * i;
        int64_t gap = num / (n + 1);
        if (num % (n + 1) != 0 && num < 0) --gap;
        const int32_t omx = mid[static_cast<size_t>(i - 1)];
        const Rect b = Obj_BBox(m, omx);
        const int32_t target = edge + static_cast<int32_t>(gap - prev_gap);
        const int32_t d = target - Lo(b, h);
        Obj_Move_XY(m, omx, h ? d : 0, h ? 0 : d, bounds);
        edge = target + Hi(b, h) - Lo(b, h);
        prev_gap = gap;
    }
    Obj_Hook(&a_oj_hooks::history, OP_BLOCK_SPREAD);
}

void Align_Fraction(a_oj_master& m, int32_t hnum, int32_t hden, int32_t vnum, int32_t vden,
                    const Rect& bounds) {
    const int32_t th = hden ? bounds.right * hnum / hden : KEEP_COORD;
    const int32_t tv = vden ? bounds.bottom * vnum / vden : KEEP_COORD;
    bool any = false;
    for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);) {
        const Rect b = Obj_BBox(m, omx);
        const int32_t dx = th == KEEP_COORD ? 0 : th - (b.left + b.right) / 2;
        const int32_t dy = tv == KEEP_COORD ? 0 : tv - (b.top + b.bottom) / 2;
        Obj_Move_XY(m, omx, dx, dy, bounds);
        any = true;
    }
    if (!any) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    Obj_Hook(&a_oj_hooks::history, OP_BLOCK_ALIGN);
}

void Obj_Nudge(a_oj_master& m, int32_t step, int32_t signx, int32_t signy, const Rect& bounds) {
    if (Selection_Count(m) == 0) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);)
        Obj_Move_XY(m, omx, step * signx, step * signy, bounds);
    Obj_Hook(&a_oj_hooks::history, OP_BLOCK_MOVEXY);
}

void Enum_Obj_Del(a_oj_master& m) {
    bool any = false;
    for (int32_t omx = ENUM_INIT; Obj_Enum(m, omx, g_oj.curr_kindset, true, false);) {
        Obj_Mark(m, omx);
        Obj_Dispose(m, omx);
        any = true;
    }
    if (!any) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    Obj_Select_None(m);
    Obj_Hook(&a_oj_hooks::history, OP_BLOCK_DEL);
}

void Enum_Obj_Dup(a_oj_master& m, const Rect& bounds) {
    // Take the list first: duplicates are inserted below the texts and shift indexes.
    std::vector<uint32_t> ids;
    for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);)
        ids.push_back(m.at(omx).objid);
    if (ids.empty()) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_ERROR);
        return;
    }
    int32_t made = 0;
    for (uint32_t id : ids) {
        int32_t basis = 0;
        for (int32_t i = 1; i <= m.nlist; ++i)
            if (m.at(i).objid == id) basis = i;
        if (basis == 0) continue;
        const a_oj_item& it = m.at(basis);
        int32_t nx = 0;
        if (it.kind == PHOTO_BLOCK || it.kind == SYMBOL_BLOCK) {
            nx = PH_Dup(m, basis, bounds);
        } else if (it.kind == TEXT_BLOCK && it.om && g_oj.hooks.text.copy) {
            nx = Obj_Append(m, TEXT_BLOCK, nullptr, g_oj.hooks.text.copy(*it.om));
            if (nx != 0) m.at(nx).flags |= PENDING_FLAG;
        }
        if (nx == 0 && Is_Table_Full(m)) break; // refused with the limit sound; stop here
        if (nx != 0) ++made;
    }
    if (made > 0) {
        Selection_Convert_Pending(m);
        Obj_Hook(&a_oj_hooks::history, OP_BLOCK_DUP);
    }
}

} // namespace tamrin::content
