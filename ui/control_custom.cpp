// Custom items and the pointer and tooltip behaviour shared by the pressable controls.
#include "ui/control_buttons.h"

#include "platform/host.h"
#include "ui/control_draw.h"
#include "ui/control_procs.h"
#include "ui/control_text.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int32_t TIP_DELAY = 60; // ticks over the control before its tooltip shows

} // namespace

void Custom_Paint(a_custom_enum c) {
    if (c <= CUSTOM_NULL || c >= NCUSTOM || !g_custom[c].nodex) return;
    const uint16_t nx = g_custom[c].nodex;
    a_node_draw draw(nx);
    // An item whose module is not built yet shows its parent's background.
    if (!Proc_Draw(g_custom[c].custom_draw, g_curr[nx].nbounds)) Draw_Node_Background(nx, g_curr[nx].nbounds);
}

bool Custom_Track(a_track_event ev, const a_mousestroke& stroke, a_custom_enum c) {
    if (c <= CUSTOM_NULL || c >= NCUSTOM) return false;
    const a_custom_item& item = g_custom[c];
    if (ev == TRACK_LEAVE) {
        if (item.custom_exit == PROC_NONE) return false;
        Proc_Run(item.custom_exit);
        return true;
    }
    return item.custom_hit != PROC_NONE && Proc_Hit(item.custom_hit, stroke);
}

void Finger_Cursor() {
    if (!g_host) return;
    a_host_cursor finger;
    finger.kind = HOST_CURSOR_HAND;
    g_host->Cursor_Set(finger);
}

void Item_Annotation(a_annot_kind kind, int16_t ix, int16_t elementx) {
    a_annot_spec t;
    t.kind = kind;
    t.just = JUST_CENTER;
    t.ix = ix;
    t.subx = elementx;
    t.delay1 = TIP_DELAY;
    t.delay2 = 0;
    const a_node_kind node_kind = kind == ANNOT_GRID     ? ICONGRID_NODE
                                  : kind == ANNOT_TOGGLE ? TOGGLE_NODE
                                                         : ONESHOT_NODE;
    if (const a_basic_item* item = Item_Of(node_kind, ix); item && item->nodex) {
        t.gref = g_curr[item->nodex].nbounds;
        if (g_host) {
            const Rect w = g_host->Window_Bounds(g_curr[item->nodex].nowner);
            OffsetRect(t.gref, w.left, w.top);
        }
    }
    Annot_Set_Targ(t);
}

} // namespace tamrin::ui
