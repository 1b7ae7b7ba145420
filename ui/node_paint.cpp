#include "ui/node_list.h"

#include "platform/fail.h"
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

bool Valid_Entry(uint16_t nx) {
    return nx >= 1 && nx <= MAXNODES && g_curr[nx].kind != UNUSED_NODE;
}

void Item_Inval(a_node_kind kind, int16_t ix) {
    if (!g_items) return;
    const uint16_t nx = g_items->Item_Nodex(kind, ix);
    if (Valid_Entry(nx)) Node_Inval2(nx);
}

void Paint_Entry(uint16_t nx) {
    a_node_rec& n = g_curr[nx];
    if (n.kind == DIVISION_NODE) {
        g_backend->Paint_Division(n);
        n.drawn = true;
    } else if (n.kind != WINDOW_NODE) {
        Node_Paint1(nx);
    }
}

} // namespace

void Intf_Paint(a_window_ref w) {
    if (!g_backend) return;
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
        if (w == NO_WINDOW || g_curr[i].nowner == w) Paint_Entry(i);
}

void Node_Paint(a_locator parent) {
    if (!g_backend) return;
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
        if (Loc_At_Or_Below(g_curr[i].loc, parent)) Paint_Entry(i);
}

void Node_Paint1(uint16_t curr) {
    if (!g_backend || !Valid_Entry(curr)) return;
    a_node_rec& n = g_curr[curr];
    switch (n.kind) {
    case SCROLLBAR_NODE:
        break; // the host draws its scroll bars
    case SLIDER_NODE:
    case ONESHOT_NODE:
    case ICONGRID_NODE:
    case TOGGLE_NODE:
    case CUSTOM_NODE:
        if (g_items) g_items->Item_Paint(n);
        break;
    case LABEL_NODE:
        if (n.label_strx < DYNAMIC_EXPAGEN) {
            Internal_Error("Draw_Label: undefined dynamic text");
            return;
        }
        g_backend->Draw_Label(n);
        break;
    case DECORATION_NODE:
        if (n.decorationx == DECORATION_BARLINE || n.decorationx > DECORATION_BARLINE) {
            Internal_Error("Draw_Decoration: undefined decoration");
            return;
        }
        g_backend->Draw_Decoration(n.nowner, n.decorationx, n.nbounds);
        break;
    default:
        return;
    }
    n.drawn = true;
}

void Node_Inval(a_locator parent) {
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
        if (Loc_At_Or_Below(g_curr[i].loc, parent)) Node_Inval2(i);
}

void Node_Inval2(uint16_t nx) {
    if (!g_backend || !Valid_Entry(nx)) return;
    const a_node_rec& n = g_curr[nx];
    if (n.kind == WINDOW_NODE)
        g_backend->Inval(n.window_ptr, MakeRect(0, 0, Rect_Width(n.nbounds), Rect_Height(n.nbounds)));
    else
        g_backend->Inval(n.nowner, n.nbounds);
}

void Slider_Inval(int16_t ix) {
    Item_Inval(SLIDER_NODE, ix);
}
void OneShot_Inval(int16_t ix) {
    Item_Inval(ONESHOT_NODE, ix);
}
void Toggle_Inval(int16_t ix) {
    Item_Inval(TOGGLE_NODE, ix);
}
void Grid_Inval(int16_t ix) {
    Item_Inval(ICONGRID_NODE, ix);
}
void Custom_Inval(int16_t ix) {
    Item_Inval(CUSTOM_NODE, ix);
}

void Draw_Node_Background_Loc(a_locator loc, const Rect& bounds) {
    if (!g_backend) return;
    // The nearest division at or above loc's parent paints the background.
    for (a_locator p = Loc_Parent(loc);; p = Loc_Parent(p)) {
        for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
            if (g_curr[i].loc == p && g_curr[i].kind == DIVISION_NODE) {
                g_backend->Paint_Background(g_curr[i], bounds);
                return;
            }
        if (p == 0) return;
    }
}

void Draw_Node_Background(uint16_t nx, const Rect& bounds) {
    if (Valid_Entry(nx)) Draw_Node_Background_Loc(g_curr[nx].loc, bounds);
}

void Intf_Paint_Rect(a_window_ref w, const Rect& r) {
    if (!g_backend) return;
    Rect meet;
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
        if (g_curr[i].nowner == w && SectRect(g_curr[i].nbounds, r, meet)) Paint_Entry(i);
}

namespace {
uint16_t g_pushed = 0; // the node whose buffer is the drawing target, 0 none
} // namespace

bool Node_PushOff(uint16_t nx) {
    if (!g_backend || g_pushed || !Valid_Entry(nx) || g_curr[nx].noffarea == NO_BUFFER) return false;
    if (!g_backend->Buffer_Push(g_curr[nx].noffarea)) return false;
    g_pushed = nx;
    return true;
}

void Node_PopAndUpdate_Subset(const Rect& subset) {
    if (!g_pushed) return;
    const a_node_rec& n = g_curr[g_pushed];
    g_pushed = 0;
    Rect part;
    if (!SectRect(subset, n.nbounds, part)) part = Rect{};
    g_backend->Buffer_Pop_Show(n.noffarea, n.nowner, n.nbounds, part);
}

void Node_PopAndUpdate() {
    if (g_pushed) Node_PopAndUpdate_Subset(g_curr[g_pushed].nbounds);
}

} // namespace tamrin::ui
