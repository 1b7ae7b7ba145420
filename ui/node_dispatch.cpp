#include "ui/node_list.h"

#include "ui/annot.h"
#include "ui/node_services.h"

using namespace tamrin::platform;

namespace tamrin::ui {

namespace node_detail {
extern a_node_backend* g_backend;
extern a_item_table* g_items;
} // namespace node_detail

using node_detail::g_backend;
using node_detail::g_items;

namespace {

bool Is_Hit_Kind(a_node_kind k) {
    return k == SLIDER_NODE || k == ONESHOT_NODE || k == ICONGRID_NODE || k == TOGGLE_NODE ||
           k == LABEL_NODE || k == DECORATION_NODE || k == CUSTOM_NODE;
}

bool Has_Item(a_node_kind k) {
    return k == SLIDER_NODE || k == ONESHOT_NODE || k == ICONGRID_NODE || k == TOGGLE_NODE ||
           k == CUSTOM_NODE;
}

bool Is_Hidden(const a_node_rec& n) {
    if (!g_items || (n.kind != SLIDER_NODE && n.kind != ONESHOT_NODE && n.kind != TOGGLE_NODE)) return false;
    a_tri_state state = PLAIN_BUTTON;
    return g_items->Item_Hiproc(n.kind, n.item_ix, state) && state == HIDDEN_BUTTON;
}

// Nodes count as the same target when they show the same item (labels: the same identity).
bool Same_Node(const a_node_rec& a, const a_node_rec& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case UNUSED_NODE:
        return true;
    case LABEL_NODE:
        return a.label_alias == b.label_alias;
    case DECORATION_NODE:
        return a.loc == b.loc;
    default:
        return a.item_ix == b.item_ix;
    }
}

// Hands ev to node n; TRUE when the node took it. Labels, decorations and empty places only
// set the arrow cursor.
bool Dispatch(const a_node_rec& n, a_track_event ev, bool docursor, const a_mousestroke& stroke) {
    if (Has_Item(n.kind) && g_items) {
        const bool handled = g_items->Item_Track(n.kind, n.item_ix, ev, stroke);
        if (n.kind != CUSTOM_NODE) return true;
        if (!handled && ev != TRACK_LEAVE && docursor && g_backend) g_backend->Arrow_Cursor();
        return handled;
    }
    if (ev != TRACK_LEAVE && docursor && g_backend) g_backend->Arrow_Cursor();
    return false;
}

} // namespace

bool Find_Node(a_window_ref mouse_win, Point mouse_pos, uint16_t& nx) {
    for (uint16_t i = 1; i <= MAXNODES; ++i) {
        const a_node_rec& n = g_curr[i];
        if (n.kind == UNUSED_NODE) break;
        if (!Is_Hit_Kind(n.kind) || n.nowner != mouse_win || !PtInRect(mouse_pos, n.nbounds)) continue;
        if (Is_Hidden(n)) continue;
        nx = i;
        return true;
    }
    nx = 0;
    return false;
}

bool Intf_MouseDown(bool docursor, const a_mousestroke& stroke) {
    uint16_t nx = 0;
    const a_node_rec found = Find_Node(stroke.window, stroke.lmouse, nx) ? g_curr[nx] : a_node_rec{};

    const bool shift = (stroke.mods & SHIFTKEY) != 0;
    if (shift != g_tracked.shiftdown) {
        g_tracked.shiftdown = shift;
        if (g_items)
            for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
                if (g_curr[i].kind == SLIDER_NODE) g_items->Slider_Shift_Marks(g_curr[i].item_ix, shift);
    }

    if (!Same_Node(found, g_tracked.node)) {
        const a_node_rec old = g_tracked.node;
        Dispatch(old, TRACK_LEAVE, docursor, stroke);
        g_tracked.node = found;
        g_tracked.elementx = -1;
        g_tracked.enter_time = stroke.when;
        Annot_Zap();
        return Dispatch(found, TRACK_ENTER, docursor, stroke);
    }
    return Dispatch(found, TRACK_STROKE, docursor, stroke);
}

bool Intf_KeyDown(const a_keystroke& k) {
    if (!g_items) return false;
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
        if (Has_Item(g_curr[i].kind) && g_items->Item_Key(g_curr[i].kind, g_curr[i].item_ix, k)) return true;
    return false;
}

void Intf_CheckHilites() {
    if (!g_items) return;
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i) {
        const a_node_rec& n = g_curr[i];
        if ((n.kind != TOGGLE_NODE && n.kind != ONESHOT_NODE && n.kind != SLIDER_NODE) || !n.drawn) continue;
        a_tri_state state = PLAIN_BUTTON;
        if (!g_items->Item_Hiproc(n.kind, n.item_ix, state)) continue;
        a_tri_state& last = g_items->Item_State(n.kind, n.item_ix);
        if (state == last) continue;
        last = state;
        Node_Inval2(i);
    }
}

} // namespace tamrin::ui
