#include "content/frames.h"

#include <algorithm>

#include "content/selection.h"
#include "content/text_edit.h"
#include "platform/draw.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

constexpr a_pixel24 SELECTED_COLOUR{0, 90, 210};
constexpr a_pixel24 UNSELECTED_COLOUR{128, 128, 128};

// Corner handles: squares of side min(14, half the box's smaller side) cells on the corners.
Rect To_Screen(const Rect& cells, const a_cell_to_view& to_view) {
    const Point tl = to_view(Rect_TopLeft(cells)), br = to_view(Rect_BotRight(cells));
    return MakeRect(tl.h, tl.v, br.h, br.v);
}

void Draw_Handles(const Rect& cells, const a_cell_to_view& to_view) {
    const int32_t s = std::min(14, std::min(Rect_Width(cells), Rect_Height(cells)) / 2);
    const Point corners[4] = {Rect_TopLeft(cells), MakePoint(cells.right, cells.top), Rect_BotRight(cells),
                              MakePoint(cells.left, cells.bottom)};
    for (const Point& c : corners) {
        Rect h = To_Screen(MakeRect(c.h - s / 2, c.v - s / 2, c.h - s / 2 + s, c.v - s / 2 + s), to_view);
        if (Rect_Width(h) < 5) InsetRect(h, (Rect_Width(h) - 5) / 2, 0);
        if (Rect_Height(h) < 5) InsetRect(h, 0, (Rect_Height(h) - 5) / 2);
        ForeColor(0);
        PaintRect(h);
        SetForeColor24(SELECTED_COLOUR);
        FrameRect(h);
    }
}

void Draw_One(const a_oj_item& it, bool selected, bool handles, const a_cell_to_view& to_view) {
    if (it.om) {
        const bool editing = g_ed.in_edit && it.objid == g_ed.edit_objid;
        OM_Draw_Frame(*it.om, selected, editing, (it.flags & VISIBLE_FLAG) != 0, to_view);
        return;
    }
    const Rect box = Obj_Box(it);
    if (EmptyRect(box)) return;
    Rect s = To_Screen(box, to_view);
    SetForeColor24(selected ? SELECTED_COLOUR : UNSELECTED_COLOUR);
    FrameRect(s);
    if (selected) {
        InsetRect(s, -1, -1);
        FrameRect(s);
    }
    if (handles) Draw_Handles(box, to_view);
}

} // namespace

Rect Obj_Box(const a_oj_item& it) {
    if (it.ph) return PH_NetBox(*it.ph);
    if (it.om && g_oj.hooks.text.net_box) return g_oj.hooks.text.net_box(*it.om);
    return Rect{};
}

void Enum_Draw_Frames(const a_oj_master& m, const Rect& dirty, bool all_frames,
                      const a_cell_to_view& to_view) {
    PenNormal();
    int32_t one = NULL_OMX;
    const bool single = Is_One_Selected(m, one);
    for (int pass = all_frames ? 0 : 1; pass < 2; ++pass) {
        for (int32_t omx = 1; omx <= m.nlist; ++omx) {
            const a_oj_item& it = m.list[omx];
            const bool selected = (it.flags & SELECTED_FLAG) != 0;
            if (it.kind == PAINT_BLOCK || selected != (pass == 1)) continue;
            Rect meet;
            if (!SectRect(Obj_Box(it), dirty, meet)) continue;
            const bool handles = selected && single && it.ph && it.ph->spec.angle == 0 &&
                                 (it.kind == PHOTO_BLOCK || it.kind == SYMBOL_BLOCK);
            Draw_One(it, selected, handles, to_view);
        }
    }
    ForeColor(1);
}

} // namespace tamrin::content
