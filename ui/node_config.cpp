#include "ui/node_list.h"

#include <algorithm>

#include "platform/fail.h"
#include "ui/annot.h"
#include "ui/node_services.h"

using namespace tamrin::platform;

namespace tamrin::ui {

a_node_rec g_curr[MAXNODES + 1];
a_node_rec g_next[MAXNODES + 1];
uint16_t g_config_depth = 0;

namespace node_detail {
a_node_backend* g_backend = nullptr;
a_item_table* g_items = nullptr;
} // namespace node_detail

using node_detail::g_backend;
using node_detail::g_items;

namespace {

bool Is_Control(a_node_kind k) {
    return k == SLIDER_NODE || k == ONESHOT_NODE || k == ICONGRID_NODE || k == TOGGLE_NODE;
}

// The entry of loc in list, 0 when there is none.
uint16_t Find_Loc(const a_node_rec* list, a_locator loc) {
    for (uint16_t i = 1; i <= MAXNODES; ++i)
        if (list[i].kind != UNUSED_NODE && list[i].loc == loc) return i;
    return 0;
}

// The nearest window node above entry nx, scanning list backwards from nx; 0 when none.
uint16_t Enclosing_Window(const a_node_rec* list, uint16_t nx) {
    for (uint16_t i = nx; i-- > 1;)
        if (list[i].kind == WINDOW_NODE && Loc_Below(list[nx].loc, list[i].loc)) return i;
    return 0;
}

// bounds of entry nx in global coordinates: offset by the corners of every enclosing window.
Rect Global_Bounds(const a_node_rec* list, uint16_t nx) {
    Rect g = list[nx].nbounds;
    for (uint16_t i = 1; i <= MAXNODES; ++i)
        if (i != nx && list[i].kind == WINDOW_NODE && Loc_Below(list[nx].loc, list[i].loc))
            OffsetRect(g, list[i].nbounds.left, list[i].nbounds.top);
    return g;
}

// Takes the first free NEXT entry and fills its head; 0 (after an internal error) when the
// list is full or no configuration is open.
uint16_t New_Entry(a_locator locator, const Rect& bounds, a_node_kind kind) {
    if (g_config_depth == 0) {
        Internal_Error("Node_Add: no configuration open");
        return 0;
    }
    if (locator == NO_LOCATOR) {
        Internal_Error("Node_Add: the unused locator");
        return 0;
    }
    uint16_t nx = 0;
    for (uint16_t i = 1; i < MAXNODES && !nx; ++i)
        if (g_next[i].kind == UNUSED_NODE) nx = i;
    if (!nx) {
        Internal_Error("Node_Add: more nodes than the node list holds");
        return 0;
    }
    a_node_rec& n = g_next[nx];
    n = a_node_rec{};
    n.loc = locator;
    n.nbounds = bounds;
    n.kind = kind;
    const uint16_t wx = Enclosing_Window(g_next, nx);
    n.nowner = wx ? g_next[wx].window_ptr : a_window_ref{NO_WINDOW};
    if (!wx && (kind == DIVISION_NODE || kind == CUSTOM_NODE)) {
        Internal_Error("Node_Add: division or custom node outside every window");
        n = a_node_rec{};
        return 0;
    }
    return nx;
}

void Add_Control(a_node_kind kind, a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix) {
    if (!g_items) {
        Internal_Error("Node_Add: no control table installed");
        return;
    }
    const Point size = g_items->Item_Size(kind, ix);
    const int16_t left = static_cast<int16_t>(corner.h + (kind == SLIDER_NODE ? 20 : 0));
    const Rect bounds = MakeRect(left, corner.v, left + size.h, corner.v + size.v);
    if (const uint16_t nx = New_Entry(locator, bounds, kind)) g_next[nx].item_ix = ix;
    if (dx > 0) corner.h = static_cast<int16_t>(corner.h + size.h);
    if (dy > 0) corner.v = static_cast<int16_t>(corner.v + size.v);
}

// Every control draws through a buffer of its own, sliders too: their parts are painted one at
// a time over the light stripe and shown in one step.
bool Wants_Buffer(const a_node_rec& n) {
    switch (n.kind) {
    case SLIDER_NODE:
    case ONESHOT_NODE:
    case ICONGRID_NODE:
    case TOGGLE_NODE:
        return true;
    case LABEL_NODE:
        return n.label_bopacity != 100;
    case CUSTOM_NODE:
        return n.custom_off;
    default:
        return false;
    }
}

void Delete_Node(a_node_rec& c) {
    if (c.kind == WINDOW_NODE)
        g_backend->Window_Hide(c.window_ptr);
    else if (c.kind == SCROLLBAR_NODE)
        g_backend->Scroll_Hide(c.nowner, c.scroll_hdl);
    else if (c.kind >= SLIDER_NODE)
        g_backend->Inval(c.nowner, c.nbounds);
    if (c.noffarea != NO_BUFFER) g_backend->Buffer_Close(c.noffarea);
    c.noffarea = NO_BUFFER;
}

void Insert_Node(uint16_t nx) {
    a_node_rec& n = g_next[nx];
    if (n.kind == WINDOW_NODE)
        g_backend->Window_Show(n.window_ptr, Global_Bounds(g_next, nx));
    else if (n.kind == SCROLLBAR_NODE)
        g_backend->Scroll_Show(n.nowner, n.scroll_hdl, n.nbounds);
    else
        g_backend->Inval(n.nowner, n.nbounds);
    n.noffarea = Wants_Buffer(n) ? g_backend->Buffer_Open(n.nbounds) : NO_BUFFER;
    n.drawn = false;
}

// Same locator, same kind: TRUE when the node stays as it is (its buffer and drawn state
// move to the new entry); FALSE when it must be deleted and inserted anew.
bool Keep_Node(a_node_rec& c, uint16_t nx) {
    const a_node_rec& n = g_next[nx];
    const bool moved = !EqualRect(c.nbounds, n.nbounds);
    switch (c.kind) {
    case DIVISION_NODE:
        if (moved || c.division_decoration != n.division_decoration) {
            g_backend->Inval(c.nowner, c.nbounds);
            g_backend->Inval(n.nowner, n.nbounds);
        }
        return true;
    case WINDOW_NODE:
        if (c.window_ptr != n.window_ptr) return false;
        if (moved) g_backend->Window_Show(n.window_ptr, Global_Bounds(g_next, nx));
        return true;
    case SCROLLBAR_NODE:
        if (c.scroll_hdl != n.scroll_hdl) return false;
        if (moved) {
            g_backend->Scroll_Hide(c.nowner, c.scroll_hdl);
            g_backend->Scroll_Show(n.nowner, n.scroll_hdl, n.nbounds);
        }
        return true;
    case LABEL_NODE:
        return !moved && c.label_strx == n.label_strx && c.label_size == n.label_size;
    case DECORATION_NODE:
        return !moved && c.decorationx == n.decorationx;
    case CUSTOM_NODE:
        // A change of the buffer wish counts too: a kept node must have the buffer it asks for.
        return !moved && c.item_ix == n.item_ix && c.custom_off == n.custom_off;
    default:
        return !moved && c.item_ix == n.item_ix;
    }
}

void Merge_Lists() {
    uint16_t i = 1, j = 1;
    while (i <= MAXNODES && j <= MAXNODES) {
        a_node_rec& c = g_curr[i];
        a_node_rec& n = g_next[j];
        if (c.kind == UNUSED_NODE && n.kind == UNUSED_NODE) break;
        const a_locator cl = c.kind == UNUSED_NODE ? NO_LOCATOR : c.loc;
        const a_locator nl = n.kind == UNUSED_NODE ? NO_LOCATOR : n.loc;
        if (cl < nl) {
            Delete_Node(c);
            ++i;
        } else if (cl > nl) {
            Insert_Node(j);
            ++j;
        } else {
            if (c.kind == n.kind && Keep_Node(c, j)) {
                n.noffarea = c.noffarea; // the buffer moves; the old entry no longer owns it
                n.drawn = c.drawn;
                c.noffarea = NO_BUFFER;
            } else {
                Delete_Node(c);
                Insert_Node(j);
            }
            ++i;
            ++j;
        }
    }
}

// Two nodes with one locator break the merge: the later ones are dropped.
void Drop_Duplicates() {
    for (uint16_t i = 2; i <= MAXNODES; ++i) {
        if (g_next[i].kind == UNUSED_NODE || g_next[i].loc != g_next[i - 1].loc) continue;
        Internal_Error("Node_EndConfig: two nodes with one locator");
        std::rotate(g_next + i, g_next + i + 1, g_next + MAXNODES + 1);
        g_next[MAXNODES] = a_node_rec{};
        --i;
    }
}

void Set_Back_Pointers() {
    if (!g_items) return;
    for (uint16_t i = 1; i <= MAXNODES; ++i)
        if (Is_Control(g_curr[i].kind) || g_curr[i].kind == CUSTOM_NODE)
            g_items->Item_Nodex(g_curr[i].kind, g_curr[i].item_ix) = 0;
    for (uint16_t i = 1; i <= MAXNODES; ++i)
        if (Is_Control(g_next[i].kind) || g_next[i].kind == CUSTOM_NODE)
            g_items->Item_Nodex(g_next[i].kind, g_next[i].item_ix) = i;
}

} // namespace

a_locator Loc_Parent(a_locator loc) {
    for (int shift = 0; shift < 32; shift += 8)
        if ((loc >> shift) & 0xFF) return loc & ~(a_locator{0xFF} << shift);
    return 0;
}

bool Loc_Below(a_locator b, a_locator a) {
    if (b == a || b == 0 || b == NO_LOCATOR) return false;
    for (a_locator p = Loc_Parent(b);; p = Loc_Parent(p)) {
        if (p == a) return true;
        if (p == 0) return false;
    }
}

bool Loc_At_Or_Below(a_locator b, a_locator a) {
    return b == a || Loc_Below(b, a);
}

void Node_Init(a_node_backend* backend, a_item_table* items) {
    g_backend = backend;
    g_items = items;
    for (auto& e : g_curr)
        e = a_node_rec{};
    for (auto& e : g_next)
        e = a_node_rec{};
    g_config_depth = 0;
    Annot_Reset();
    Tracked_Reset();
}

void Node_Reset() {
    Node_Init(nullptr, nullptr);
}

void Node_Shutdown() {
    // Every buffer on screen is closed once.
    if (g_backend)
        for (auto& e : g_curr)
            if (e.kind != UNUSED_NODE && e.noffarea != NO_BUFFER) g_backend->Buffer_Close(e.noffarea);
    Node_Reset();
}

void Node_BeginConfigAll(bool menubar, Rect& total) {
    if (g_backend) g_backend->Menubar_Config(menubar);
    Node_BeginConfig(0, total);
}

void Node_BeginConfig(a_locator locator, Rect& total) {
    Annot_Zap();
    if (g_config_depth == 0) {
        std::copy(g_curr, g_curr + MAXNODES + 1, g_next);
        for (uint16_t i = 1; i <= MAXNODES; ++i)
            if (g_next[i].kind != UNUSED_NODE && Loc_Below(g_next[i].loc, locator)) g_next[i] = a_node_rec{};
    }
    const uint16_t nx = locator ? Find_Loc(g_next, locator) : 0;
    total = nx ? g_next[nx].nbounds : (g_backend ? g_backend->Total_Area() : Rect{});
    ++g_config_depth;
}

void Node_Add_Window(a_locator locator, const Rect& bounds, a_window_ref window, Rect& gbounds) {
    const uint16_t nx = New_Entry(locator, bounds, WINDOW_NODE);
    gbounds = bounds;
    if (!nx) return;
    g_next[nx].window_ptr = window;
    gbounds = Global_Bounds(g_next, nx);
}

void Node_Add_Division(a_locator locator, const Rect& bounds, a_decoration decor, a_pixel24 color) {
    if (const uint16_t nx = New_Entry(locator, bounds, DIVISION_NODE)) {
        g_next[nx].division_decoration = decor;
        g_next[nx].division_color = color;
    }
}

void Node_Add_Custom(a_locator locator, const Rect& bounds, bool needoff, int16_t ix) {
    if (const uint16_t nx = New_Entry(locator, bounds, CUSTOM_NODE)) {
        g_next[nx].custom_off = needoff;
        g_next[nx].item_ix = ix;
    }
}

void Node_Add_ScrollBar(a_locator locator, const Rect& bar_bounds, int32_t bar_priority, int16_t bar_hdl) {
    if (const uint16_t nx = New_Entry(locator, bar_bounds, SCROLLBAR_NODE)) {
        g_next[nx].scroll_priority = bar_priority;
        g_next[nx].scroll_hdl = bar_hdl;
    }
}

void Node_Add_Label(a_locator locator, const Rect& bbox, a_pixel24 fore, a_pixel24 back, int16_t bopacity,
                    int16_t strx, uint8_t just, int16_t size, int16_t alias) {
    if (const uint16_t nx = New_Entry(locator, bbox, LABEL_NODE)) {
        a_node_rec& n = g_next[nx];
        n.label_fore = fore;
        n.label_back = back;
        n.label_bopacity = bopacity;
        n.label_strx = strx;
        n.label_just = just;
        n.label_size = size;
        n.label_alias = alias;
    }
}

void Node_Add_Decoration(a_locator locator, const Rect& bbox, a_decoration decoration) {
    if (const uint16_t nx = New_Entry(locator, bbox, DECORATION_NODE)) g_next[nx].decorationx = decoration;
}

void Node_Add_Slider(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix) {
    Add_Control(SLIDER_NODE, locator, corner, dx, dy, ix);
}
void Node_Add_OneShot(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix) {
    Add_Control(ONESHOT_NODE, locator, corner, dx, dy, ix);
}
void Node_Add_Toggle(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix) {
    Add_Control(TOGGLE_NODE, locator, corner, dx, dy, ix);
}
void Node_Add_Grid(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix) {
    Add_Control(ICONGRID_NODE, locator, corner, dx, dy, ix);
}

void Node_EndConfig() {
    if (g_config_depth == 0) {
        Internal_Error("Node_EndConfig: no configuration open");
        return;
    }
    if (--g_config_depth > 0) return;
    std::stable_sort(g_next + 1, g_next + MAXNODES + 1, [](const a_node_rec& a, const a_node_rec& b) {
        return (a.kind == UNUSED_NODE ? NO_LOCATOR : a.loc) < (b.kind == UNUSED_NODE ? NO_LOCATOR : b.loc);
    });
    Drop_Duplicates();
    Set_Back_Pointers();
    if (g_backend) Merge_Lists();
    std::copy(g_next, g_next + MAXNODES + 1, g_curr);
    if (g_backend) g_backend->Load_Tool_Pixt();
}

bool Node_Exists(a_locator locator) {
    return Find_Loc(g_config_depth ? g_next : g_curr, locator) != 0;
}

bool Node_Get_Info(a_locator locator, a_window_ref& node_win, Rect& node_bounds) {
    const a_node_rec* list = g_config_depth ? g_next : g_curr;
    const uint16_t nx = Find_Loc(list, locator);
    if (!nx) return false;
    node_win = list[nx].nowner;
    node_bounds = list[nx].nbounds;
    return true;
}

bool Custom_Get_Info(int16_t customx, a_window_ref& cust_win, Rect& cust_bounds) {
    if (!g_items) return false;
    const uint16_t nx = g_items->Item_Nodex(CUSTOM_NODE, customx);
    if (nx < 1 || nx > MAXNODES || g_curr[nx].kind != CUSTOM_NODE) return false;
    cust_win = g_curr[nx].nowner;
    cust_bounds = g_curr[nx].nbounds;
    return true;
}

} // namespace tamrin::ui
