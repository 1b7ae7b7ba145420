#include "ui/layer_strip.h"

#include <algorithm>

#include "content/arrange.h"
#include "content/layer_bar.h"
#include "content/photo.h"
#include "content/selection.h"
#include "platform/draw.h"
#include "platform/host.h"
#include "ui/art_thumbs.h"
#include "ui/control_buttons.h"
#include "ui/control_items.h"
#include "ui/control_text.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"
#include "ui/string_list.h"
#include "ui/control_procs.h"
#include "ui/window_reactions.h"

using namespace tamrin::content;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t STRIP_INSET = 5, CELL_GAP = 5, LABEL_HEIGHT = 18, EYE_SIDE = 14, DRAG_SLOP = 4;
constexpr int16_t SOUND_NOTHING = 136, SOUND_EYE = 130, SOUND_SELECT = 133;
constexpr a_pixel24 STRIP_GREY{160, 160, 160}, CELL_WHITE{255, 255, 255}, INK{0, 0, 0};
constexpr a_pixel24 SELECTED_BLUE{30, 90, 200}, PHOTO_GREY{200, 205, 210};

Rect Strip_Bounds() {
    const uint16_t nx = g_custom[CUSTOM_LAYERS].nodex;
    return nx ? g_curr[nx].nbounds : Rect{};
}

a_layer_bar_desc Calc(const a_oj_master& m, const Rect& strip) {
    a_layer_bar_desc d;
    LayerBar_Calc(m, gs.curr_phase == COLLAGE_PHASE, Rect_Width(strip), d);
    return d;
}

int32_t Shown(const a_layer_bar_desc& d) {
    return std::min<int32_t>(d.ncells_h, static_cast<int32_t>(d.lmapping.size()));
}

Rect Cell_Rect(const Rect& strip, int32_t k) {
    const int32_t left = strip.left + STRIP_INSET + k * LAYER_CELL_WIDTH;
    return MakeRect(left, strip.top + 3, left + LAYER_CELL_WIDTH - CELL_GAP, strip.bottom - 3);
}

Rect Eye_Rect(const Rect& cell) {
    return MakeRect(cell.right - EYE_SIDE - 3, cell.bottom - EYE_SIDE - 2, cell.right - 3, cell.bottom - 2);
}

void Draw_Thumb(const a_oj_item& it, const Rect& box) {
    if (it.kind == SYMBOL_BLOCK && it.ph) {
        Draw_Coverage_Thumb(it.ph->spec.source.key, box);
    } else if (it.kind == PHOTO_BLOCK || it.kind == SLOT_BLOCK) {
        Rect r = box;
        InsetRect(r, 6, 6);
        SetForeColor24(PHOTO_GREY);
        PaintRect(r);
    } else {
        // The paint layer: a brush stroke.
        SetForeColor24(INK);
        PenSize(3, 3);
        MoveTo(box.left + 8, box.bottom - 10);
        LineTo(box.right - 10, box.top + 8);
        PenNormal();
    }
}

void Draw_Eye(const Rect& eye, bool open) {
    SetForeColor24(INK);
    FrameOval(eye);
    if (open) {
        Rect pupil = eye;
        InsetRect(pupil, 4, 4);
        PaintOval(pupil);
    } else {
        MoveTo(eye.left, eye.bottom - 1);
        LineTo(eye.right - 1, eye.top);
    }
}

void Draw_Cell(const a_oj_item& it, const Rect& cell, int32_t k) {
    SetForeColor24(CELL_WHITE);
    PaintRect(cell);
    Draw_Thumb(it, MakeRect(cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - LABEL_HEIGHT));
    if (Control_Text()) {
        const std::u16string label = Utf8_To_Utf16(Layer_Label(k, gs.curr_phase == COLLAGE_PHASE));
        Draw_UString_Fit(
            JUST_LEFT, 12, false, label,
            MakeRect(cell.left + 4, cell.bottom - LABEL_HEIGHT, cell.right - EYE_SIDE - 6, cell.bottom), INK);
    }
    Draw_Eye(Eye_Rect(cell), (it.flags & VISIBLE_FLAG) != 0);
    if (it.flags & SELECTED_FLAG) {
        SetForeColor24(SELECTED_BLUE);
        Rect f = cell;
        FrameRect(f);
        InsetRect(f, 1, 1);
        FrameRect(f);
    }
}

// The boundary between layers nearest to h: 0 before the first, Shown after the last.
int32_t Boundary_At(const a_layer_bar_desc& d, const Rect& strip, int32_t h) {
    const int32_t b = (h - strip.left - STRIP_INSET + LAYER_CELL_WIDTH / 2) / LAYER_CELL_WIDTH;
    return std::clamp<int32_t>(b, 0, Shown(d));
}

void Toggle_Eye(int32_t omx) {
    Sound_Effect(SOUND_EYE);
    With_Content([omx](a_unit_content& c) {
        c.oj.at(omx).flags ^= VISIBLE_FLAG;
        if (c.oj.at(omx).ph) Photo_Merge(c.oj, omx, false);
    });
    Custom_Inval(CUSTOM_LAYERS);
}

void Select_Alone(a_oj_master& m, int32_t omx, bool shift) {
    Begin_Selection_Change(m);
    if (shift)
        Selection_Toggle(m, omx);
    else
        Selection_Set1(m, omx);
    End_Selection_Change();
}

// Follows the mouse until release; answers where it was let go and whether it moved enough
// to count as a drag.
bool Track_Press(Point start, Point& release) {
    release = start;
    bool moved = false;
    for (;;) {
        const a_host_mouse ms = g_host->Mouse_State();
        release = ms.local;
        moved = moved || std::abs(release.h - start.h) > DRAG_SLOP;
        if (!ms.button) return moved;
        g_host->Sleep_Ms(10);
    }
}

} // namespace

void LayerBar_Paint(const Rect& nbounds) {
    SetForeColor24(STRIP_GREY);
    PaintRect(nbounds);
    const a_unit_content* c = Current_Content();
    if (!c) return;
    const a_layer_bar_desc d = Calc(c->oj, nbounds);
    for (int32_t k = 0; k < Shown(d); ++k)
        Draw_Cell(c->oj.list[d.lmapping[static_cast<size_t>(k)]], Cell_Rect(nbounds, k), k);
}

bool LayerBar_MouseDown(const a_mousestroke& stroke) {
    a_unit_content* c = Current_Content();
    const Rect strip = Strip_Bounds();
    if (!c) return true;
    const a_layer_bar_desc d = Calc(c->oj, strip);
    int32_t k = 0;
    while (k < Shown(d) && !PtInRect(stroke.lmouse, Cell_Rect(strip, k)))
        ++k;
    if (!stroke.button1) {
        if (k < Shown(d))
            Finger_Cursor();
        else if (g_host)
            g_host->Cursor_Set(a_host_cursor{});
        return true;
    }
    if (k >= Shown(d)) {
        Sound_Effect(SOUND_NOTHING);
        return true;
    }
    const int32_t omx = d.lmapping[static_cast<size_t>(k)];
    if (PtInRect(stroke.lmouse, Eye_Rect(Cell_Rect(strip, k)))) {
        Toggle_Eye(omx);
        return true;
    }
    Sound_Effect(SOUND_SELECT);
    Point release;
    const bool dragged = g_host && Track_Press(stroke.lmouse, release);
    if (!dragged) {
        if (c->oj.at(omx).kind != PAINT_BLOCK) Select_Alone(c->oj, omx, (stroke.mods & SHIFTKEY) != 0);
    } else {
        const int32_t b = Boundary_At(d, strip, release.h);
        if (b != k && b != k + 1) {
            const int32_t target = d.lmapping[static_cast<size_t>(b > k ? b - 1 : b)];
            With_Content([&](a_unit_content& u) { Layer_Arrange(u.oj, omx, target); });
        }
    }
    Custom_Inval(CUSTOM_LAYERS);
    Window_Selection_Changed();
    return true;
}

void LayerStrip_Start() {
    Proc_Bind_Draw(PROC_LAYERBAR_PAINT, LayerBar_Paint);
    Proc_Bind_Hit(PROC_LAYERBAR_MOUSEDOWN, LayerBar_MouseDown);
    Proc_Bind_Action(PROC_LAYERBAR_EXIT, [] {});
}

} // namespace tamrin::ui
