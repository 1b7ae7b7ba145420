#include "ui/edit_mouse.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "content/drag.h"
#include "content/frames.h"
#include "content/mouse_down.h"
#include "content/selection.h"
#include "document/doc.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "render/current_unit.h"
#include "render/dirty.h"
#include "ui/current_content.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/photo_commands.h"
#include "ui/sound_effect.h"
#include "ui/text_edit_session.h"
#include "ui/view_geometry.h"

using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_NOTHING = 136;
constexpr int32_t HOLD_SLOP = 2; // pixels the mouse may move before a press is a drag

void Set_Cursor(a_host_cursor_kind kind) {
    if (!g_host) return;
    a_host_cursor c;
    c.kind = kind;
    g_host->Cursor_Set(c);
}

// A tool whose module is not built yet: its name is logged once, nothing else happens.
void Not_Built(const char* name) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) std::fprintf(stderr, "tamrin: %s is not built yet\n", name);
}

} // namespace

int32_t Double_Click_Ticks() {
    return g_host ? g_host->Double_Click_Ms() / 16 : 30;
}

bool Is_Hold(Point start) {
    if (!g_host) return false;
    const uint64_t until = g_host->Milliseconds() + uint64_t(Double_Click_Ticks()) * 16 / 2;
    for (;;) {
        const a_host_mouse m = g_host->Mouse_State();
        if (!m.button) return false;
        if (std::abs(m.local.h - start.h) > HOLD_SLOP || std::abs(m.local.v - start.v) > HOLD_SLOP)
            return true;
        if (g_host->Milliseconds() >= until) return true;
        g_host->Sleep_Ms(10);
    }
}

namespace {

// The selected objects' boxes are drawn anew in the composite.
void Post_Selected(a_oj_master& m) {
    for (int32_t omx = ENUM_INIT; Selection_Enum(m, omx);) {
        Rect box = Obj_Box(m.list[omx]);
        InsetRect(box, -2, -2);
        render::Add_Render_Dirty(*g_doc.up, box);
    }
}

// Follows the mouse until the button is released, moving the selection with it.
void Track_Drag(a_oj_master& m, int32_t omx, Point start_cell, bool shift) {
    auto d = std::make_unique<a_drag_state>();
    const Rect bounds = g_doc.up->paintbounds;
    Obj_Track_Move(m, *d, TRACK_INIT, omx, start_cell, shift, bounds);
    Point last = start_cell;
    for (;;) {
        const a_host_mouse ms = g_host->Mouse_State();
        const Point cell = ScreenToCell(gs.views[0], ms.local);
        const bool constrain = (ms.mods & HOSTMOD_SHIFT) != 0;
        if (!ms.button) {
            Post_Selected(m);
            Obj_Track_Move(m, *d, TRACK_STOP, omx, cell, constrain, bounds);
            Post_Selected(m);
            Doc_DrawS(gs.views[0].bounds);
            return;
        }
        if (cell.h != last.h || cell.v != last.v) {
            Post_Selected(m);
            Obj_Track_Move(m, *d, TRACK_MOVE, omx, cell, constrain, bounds);
            Post_Selected(m);
            Doc_DrawS(gs.views[0].bounds);
            last = cell;
        }
        g_host->Sleep_Ms(10);
    }
}

// Over a selected photo's or symbol's corner handle the cross (resizing), over another
// object the hand, over nothing the arrow.
void Hover(const a_oj_master* m, Point cell) {
    if (!m) {
        Set_Cursor(HOST_CURSOR_ARROW);
        return;
    }
    a_obj_part part = NO_PART;
    const int32_t omx = Obj_Find(*m, cell, part);
    if (omx == NULL_OMX) {
        Set_Cursor(HOST_CURSOR_ARROW);
        return;
    }
    const a_obj_part corner = Calc_Photo_Part(*m, omx, cell);
    Set_Cursor(corner >= ULCORNER_PART && corner <= LLCORNER_PART ? HOST_CURSOR_CROSS : HOST_CURSOR_HAND);
}

bool Obj_Press(const a_mousestroke& stroke, Point cell) {
    a_unit_content* c = Current_Content();
    if (!c) return true;
    a_obj_press p;
    p.cell = cell;
    p.shift = (stroke.mods & SHIFTKEY) != 0;
    p.option = (stroke.mods & OPTIONKEY) != 0;
    p.text_phase = gs.curr_phase == TEXT_PHASE;
    p.now = static_cast<uint32_t>(TickCount());
    p.dbl_ticks = static_cast<uint32_t>(Double_Click_Ticks());
    if (p.text_phase && Text_Edit_Press(stroke, cell)) {
        Doc_DrawS(gs.views[0].bounds);
        return true;
    }
    p.hold = Is_Hold(stroke.lmouse);
    int32_t omx = NULL_OMX;
    a_obj_part part = NO_PART;
    switch (Obj_MouseDown(c->oj, p, omx, part)) {
    case PRESS_DRAG:
        Track_Drag(c->oj, omx, cell, p.shift);
        break;
    case PRESS_RESIZE:
        Track_Photo_Resize(omx, part, cell);
        break;
    case PRESS_NEW_TEXT:
        Text_New_At(cell);
        break;
    case PRESS_DOUBLE:
        if (gs.curr_phase == TEXT_PHASE)
            Text_Edit();
        else
            Not_Built("the crop dialog");
        break;
    case PRESS_SELECTED:
        if (gs.curr_phase == TEXT_PHASE) Set_Sel_Closest(cell);
        break;
    default:
        break;
    }
    Doc_DrawS(gs.views[0].bounds);
    return true;
}

} // namespace

bool Edit1_MouseDown(const a_mousestroke& stroke) {
    if (!g_doc.up) return false;
    const Point cell = ScreenToCell(gs.views[0], stroke.lmouse);
    const uint8_t phase = gs.curr_phase;
    const bool objects =
        phase == SYMBOL_PHASE || phase == PHOTO_PHASE || phase == COLLAGE_PHASE || phase == TEXT_PHASE;
    if (!stroke.button1) {
        if (phase == TEXT_PHASE && Text_Edit_Hover(cell)) return true;
        const a_unit_content* c = Current_Content();
        Hover(objects && c ? &c->oj : nullptr, cell);
        return true;
    }
    switch (phase) {
    case SYMBOL_PHASE:
    case PHOTO_PHASE:
    case COLLAGE_PHASE:
    case TEXT_PHASE:
        return Obj_Press(stroke, cell);
    case PAINT_PHASE:
        Not_Built("Paint_MouseDown");
        return true;
    case GRID_PHASE:
        Not_Built("GridLines_MouseDown");
        return true;
    case PREVIEW_PHASE:
        return true;
    default:
        Sound_Effect(SOUND_NOTHING);
        return true;
    }
}

} // namespace tamrin::ui
