#include "content/mouse_down.h"

#include <algorithm>

#include "content/selection.h"

namespace tamrin::content {

a_obj_part Calc_Photo_Part(const a_oj_master& m, int32_t omx, Point cell) {
    const a_oj_item& it = m.at(omx);
    if (!it.ph) return NO_PART;
    const Rect b = it.ph->dst_box;
    int32_t one = NULL_OMX;
    if (it.ph->spec.angle == 0 && Is_Obj_Selected(m, omx) && Is_One_Selected(m, one)) {
        const int32_t s = std::min(14, std::min(Rect_Width(b), Rect_Height(b)) / 2);
        const Point corners[4] = {Rect_TopLeft(b), MakePoint(b.right, b.top), Rect_BotRight(b),
                                  MakePoint(b.left, b.bottom)};
        const a_obj_part parts[4] = {ULCORNER_PART, URCORNER_PART, LRCORNER_PART, LLCORNER_PART};
        for (int i = 0; i < 4; ++i) {
            const int32_t left = corners[i].h - s / 2 - 1, top = corners[i].v - s / 2 - 1;
            if (PtInRect(cell, MakeRect(left, top, left + s + 2, top + s + 2))) return parts[i];
        }
    }
    return PtInRect(cell, b) ? DRAG_PART : NO_PART;
}

a_press_result Obj_MouseDown(a_oj_master& m, const a_obj_press& p, int32_t& omx, a_obj_part& part) {
    omx = NULL_OMX;
    part = NO_PART;
    if (p.text_phase && p.option) return PRESS_NEW_TEXT;
    omx = Obj_Find(m, p.cell, part);
    if (omx == NULL_OMX) {
        if (Selection_Count(m) == 0) return PRESS_NONE;
        Obj_Select_None(m);
        return PRESS_CLEARED;
    }
    const a_oj_kind kind = m.at(omx).kind;
    if (kind == PHOTO_BLOCK || kind == SYMBOL_BLOCK) part = Calc_Photo_Part(m, omx, p.cell);
    if (p.hold) {
        if (!Is_Obj_Selected(m, omx)) {
            Selection_Set1(m, omx, p.now);
            Obj_Hook(&a_oj_hooks::sound, OBJ_SND_SELECT);
            if (kind == PHOTO_BLOCK || kind == SYMBOL_BLOCK) part = Calc_Photo_Part(m, omx, p.cell);
        }
        if (part >= ULCORNER_PART && part <= LLCORNER_PART) return PRESS_RESIZE;
        if (kind == TEXT_BLOCK && part == CONTENT_PART) return PRESS_NONE;
        return PRESS_DRAG;
    }
    if (omx == g_oj.last_sel_ix && p.now - g_oj.last_sel_time < p.dbl_ticks) return PRESS_DOUBLE;
    if (p.shift) {
        Selection_Toggle(m, omx);
    } else {
        Selection_Set1(m, omx, p.now);
    }
    return PRESS_SELECTED;
}

} // namespace tamrin::content
