// Toggles: a two-picture switch holding a boolean.
#include "ui/control_buttons.h"

#include "history/history_op.h"
#include "ui/control_draw.h"
#include "ui/control_procs.h"
#include "ui/control_tables.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"

using namespace tamrin::imaging;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_TOGGLE = 130;

bool Valid(a_toggle_enum t) {
    return t >= 0 && t < NTOGGLES;
}

} // namespace

a_tri_state Toggle_Get_State(a_toggle_enum t) {
    if (!Valid(t)) return HIDDEN_BUTTON;
    return g_toggles[t].hiproc != PROC_NONE ? Proc_State(g_toggles[t].hiproc, 0) : PLAIN_BUTTON;
}

void Toggle_Click(a_toggle_enum t) {
    if (!Valid(t)) return;
    const a_tri_state state = Toggle_Get_State(t);
    if (state == DIM_BUTTON || state == HIDDEN_BUTTON) return;
    a_toggle_item& item = g_toggles[t];
    if (item.history_op != history::OP_NOP) History_Set_Pending(item.history_op);
    if (gs.controller < STEALTH) Sound_Effect(SOUND_TOGGLE);
    if (item.toggle_is_statevar) return SV_Set_Bool(item.toggle_statevarx, !gs.toggle_vals[t]);
    gs.toggle_vals[t] = !gs.toggle_vals[t];
    Proc_Run(item.toggle_proc);
    Toggle_Paint(t);
}

void Toggle_Blast(a_toggle_enum t, bool newval) {
    if (!Valid(t) || gs.toggle_vals[t] == newval) return;
    gs.toggle_vals[t] = newval;
    Toggle_Inval(t);
}

void Toggle_Compare(a_toggle_enum t, bool oldval) {
    if (Valid(t) && gs.toggle_vals[t] != oldval) Toggle_Inval(t);
}

void Toggle_Paint(a_toggle_enum t) {
    if (!Valid(t) || !g_toggles[t].nodex) return;
    const a_tri_state state = Toggle_Get_State(t);
    if (state == HIDDEN_BUTTON) return;
    const a_toggle_item& item = g_toggles[t];
    const Rect node = g_curr[item.nodex].nbounds;
    a_node_draw draw(item.nodex);
    if (!draw.ok()) return;
    Draw_Node_Background(item.nodex, node);
    Rect src = item.src_rect;
    if (gs.toggle_vals[t]) OffsetRect(src, item.src_verh, item.src_verv);
    Draw_Pixt(item.src_pixtptr, src, node, item.translucent ? ALPHA : transparent);
    if (state == DIM_BUTTON) Dim_Out(item.nodex, node, 30);
}

void Toggle_Track(a_track_event ev, const a_mousestroke& stroke, a_toggle_enum t) {
    if (ev == TRACK_LEAVE || !Valid(t)) return;
    Finger_Cursor();
    if (stroke.button1) {
        Annot_Zap();
        return Toggle_Click(t);
    }
    Item_Annotation(ANNOT_TOGGLE, t, 0);
}

} // namespace tamrin::ui
