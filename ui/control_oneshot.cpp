// One-shots: push buttons that run an action, with their artwork or a drawing of their own, an
// embedded caption and a colour swatch.
#include "ui/control_buttons.h"

#include "history/history_op.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "ui/control_draw.h"
#include "ui/control_procs.h"
#include "ui/control_tables.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"

using namespace tamrin::imaging;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int32_t FLASH_TICKS = 5;

bool Valid(a_oneshot_enum o) {
    return o >= 0 && o < NONESHOTS;
}

void Paint_Face(a_oneshot_enum o, const Rect& node, a_tri_state state) {
    a_oneshot_item& item = g_oneshots[o];
    const a_tri_state picture = state == DIM_BUTTON ? PLAIN_BUTTON : state;
    if (!Proc_Paint(item.one_draw, node, picture)) {
        Rect src = item.src_rect;
        if (picture == HILITE_BUTTON) OffsetRect(src, item.src_verh, item.src_verv);
        Draw_Pixt(item.src_pixtptr, src, node, item.translucent ? ALPHA : transparent);
    }
    Draw_Embed_String(node, state, 0, item);
    if (item.embed_color_set) Draw_Embed_Color(item.embed_color, node);
    if (state == DIM_BUTTON) Dim_Out(item.nodex, node, 30);
}

} // namespace

a_tri_state OneShot_Get_State(a_oneshot_enum o) {
    if (!Valid(o)) return HIDDEN_BUTTON;
    const a_oneshot_item& item = g_oneshots[o];
    return item.hiproc != PROC_NONE ? Proc_State(item.hiproc, 0) : item.state;
}

void Oneshot_Click(a_oneshot_enum o) {
    if (!Valid(o)) return;
    const a_tri_state state = OneShot_Get_State(o);
    if (state == DIM_BUTTON || state == HIDDEN_BUTTON) return;
    const a_oneshot_item& item = g_oneshots[o];
    if (item.history_op != history::OP_NOP) History_Set_Pending(item.history_op);
    if (gs.controller < STEALTH) {
        Sound_Effect(item.one_sound);
        OneShot_Flash(o);
    }
    Proc_Run(item.one_proc);
}

void OneShot_Paint(a_oneshot_enum o) {
    OneShot_Paint2(o, OneShot_Get_State(o));
}

void OneShot_Paint2(a_oneshot_enum o, a_tri_state state) {
    if (!Valid(o) || !g_oneshots[o].nodex) return;
    a_oneshot_item& item = g_oneshots[o];
    if (gs.controller == STEALTH) return OneShot_Inval(o);
    const Rect node = g_curr[item.nodex].nbounds;
    a_node_draw draw(item.nodex);
    if (!draw.ok()) return;
    Draw_Node_Background(item.nodex, node);
    if (state == HILITE_BUTTON && item.src_verh == 0 && item.src_verv == 0 && item.one_draw == PROC_NONE) {
        // No pressed artwork: the plain look, inverted.
        Paint_Face(o, node, PLAIN_BUTTON);
        Invert_Rect(node);
    } else if (state != HIDDEN_BUTTON) {
        Paint_Face(o, node, state);
    }
    item.state = state;
}

void OneShot_Flash(a_oneshot_enum o) {
    if (!Valid(o)) return;
    const a_tri_state before = g_oneshots[o].state;
    OneShot_Paint2(o, HILITE_BUTTON);
    const int32_t until = TickCount() + FLASH_TICKS;
    for (int i = 0; i <= FLASH_TICKS + 1 && TickCount() < until && g_host; ++i)
        g_host->Sleep_Ms(16);
    OneShot_Paint2(o, before == HILITE_BUTTON ? PLAIN_BUTTON : before);
}

void ColorPicker_Blast(a_oneshot_enum o, a_pixel24 color) {
    if (!Valid(o)) return;
    a_oneshot_item& item = g_oneshots[o];
    if (item.embed_color_set && item.embed_color.r == color.r && item.embed_color.g == color.g &&
        item.embed_color.b == color.b)
        return;
    item.embed_color_set = true;
    item.embed_color = color;
    OneShot_Inval(o);
}

void Oneshot_Track(a_track_event ev, const a_mousestroke& stroke, a_oneshot_enum o) {
    if (ev == TRACK_LEAVE || !Valid(o)) return;
    Finger_Cursor();
    if (stroke.button1) {
        Annot_Zap();
        return Oneshot_Click(o);
    }
    if (!g_oneshots[o].embed_flag) Item_Annotation(ANNOT_ONESHOT, o, 0);
}

} // namespace tamrin::ui
