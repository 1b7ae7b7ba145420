#pragma once
// Interface nodes: everything inside the main window is a node of one list, addressed by a
// locator. Layout procedures describe a branch afresh between Node_BeginConfig and
// Node_EndConfig; the outermost close reconciles the new list with the one on screen and
// touches only what differs. The same list drives painting, hit testing and key offering.

#include <cstdint>

#include "platform/keys.h"
#include "platform/pixel.h"
#include "platform/types.h"

namespace tamrin::ui {

// A path of up to four levels of 8 bits, level 1 in the most significant byte; 0 is the root.
using a_locator = uint32_t;
constexpr a_locator NO_LOCATOR = 0xFFFFFFFF;
// The hex values decide: TOOL_DY_NODE is 1.3.242, a sibling of TOOL_DX_NODE (1.3.240).
constexpr a_locator TOOL_DX_NODE = 0x0103F000;
constexpr a_locator TOOL_DY_NODE = 0x0103F200;
constexpr a_locator EXL_PAGENUM_NODE = 0x0106F000;

enum a_node_kind : uint8_t {
    UNUSED_NODE = 0,
    DIVISION_NODE,
    WINDOW_NODE,
    SCROLLBAR_NODE,
    SLIDER_NODE,
    ONESHOT_NODE,
    ICONGRID_NODE,
    TOGGLE_NODE,
    LABEL_NODE,
    DECORATION_NODE,
    CUSTOM_NODE
};

enum a_tri_state : uint8_t { PLAIN_BUTTON = 0, HILITE_BUTTON, DIM_BUTTON, HIDDEN_BUTTON };

enum a_decoration : uint8_t {
    DECORATION_NOPAINT,
    DECORATION_SOLIDCOLOR,
    DECORATION_STRIPED,
    DECORATION_STRIPED_RT,
    DECORATION_DARKSTRIPE,
    DECORATION_BLUELINE,
    DECORATION_DOTTED,
    DECORATION_SOLIDGRAY,
    DECORATION_PARQUET,
    DECORATION_BARLINE
};

// Dynamic label texts (negative text numbers).
enum : int16_t { DYNAMIC_NUDGEX = -1, DYNAMIC_NUDGEY = -2, DYNAMIC_TNAME = -3, DYNAMIC_EXPAGEN = -4 };
constexpr int16_t NO_ALIAS = -1;

// A node's private offscreen buffer, as handed out by the backend; 0 is none.
using a_node_buffer = int32_t;
constexpr a_node_buffer NO_BUFFER = 0;

struct a_node_rec {
    a_locator loc = NO_LOCATOR;
    Rect nbounds{};
    platform::a_window_ref nowner = platform::NO_WINDOW; // the window of the nearest enclosing window node
    a_node_buffer noffarea = NO_BUFFER;
    bool drawn = false;
    a_node_kind kind = UNUSED_NODE;
    // division
    a_decoration division_decoration = DECORATION_NOPAINT;
    platform::a_pixel24 division_color{};
    // window node: the child window
    platform::a_window_ref window_ptr = platform::NO_WINDOW;
    // scroll bar
    int16_t scroll_hdl = 0;
    int32_t scroll_priority = 0;
    // slider_ix, oneshot_ix, grid_ix, toggle_ix or custom_ix by kind
    int16_t item_ix = 0;
    bool custom_off = false;
    // label
    int16_t label_strx = 0, label_size = 0;
    uint8_t label_just = 0;
    int16_t label_alias = NO_ALIAS;
    platform::a_pixel24 label_fore{}, label_back{};
    int16_t label_bopacity = 100;
    // decoration node
    a_decoration decorationx = DECORATION_NOPAINT;
};

constexpr int MAXNODES = 50; // entries 1..49 hold nodes; the 50th always ends the list

// The lists, entries numbered from 1 (entry 0 is not used).
extern a_node_rec g_curr[MAXNODES + 1];
extern a_node_rec g_next[MAXNODES + 1];
extern uint16_t g_config_depth;

// Locator arithmetic.
a_locator Loc_Parent(a_locator loc);
bool Loc_Below(a_locator b, a_locator a); // b lies below a (never below itself)
bool Loc_At_Or_Below(a_locator b, a_locator a);

class a_node_backend;
class a_item_table;

// Installs the services the nodes draw and place through, and the control items (may be
// null until the control tables exist; adding a control node without them is an internal
// error). Both stay owned by the caller. Empties both lists.
void Node_Init(a_node_backend* backend, a_item_table* items);
void Node_Reset();
void Node_Shutdown();

// Configuration.
void Node_BeginConfigAll(bool menubar, Rect& total);
void Node_BeginConfig(a_locator locator, Rect& total);
void Node_Add_Window(a_locator locator, const Rect& bounds, platform::a_window_ref window, Rect& gbounds);
void Node_Add_Division(a_locator locator, const Rect& bounds, a_decoration decor, platform::a_pixel24 color);
void Node_Add_Custom(a_locator locator, const Rect& bounds, bool needoff, int16_t ix);
void Node_Add_ScrollBar(a_locator locator, const Rect& bar_bounds, int32_t bar_priority, int16_t bar_hdl);
// A kept label is compared by text number, size and bounds only: its owner invalidates it
// (Node_Inval) after changing its colours, justification, opacity or alias, or a dynamic text.
// Likewise a kept division is compared by bounds and decoration, not by colour.
void Node_Add_Label(a_locator locator, const Rect& bbox, platform::a_pixel24 fore, platform::a_pixel24 back,
                    int16_t bopacity, int16_t strx, uint8_t just, int16_t size, int16_t alias);
void Node_Add_Decoration(a_locator locator, const Rect& bbox, a_decoration decoration);
void Node_Add_Slider(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix);
void Node_Add_OneShot(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix);
void Node_Add_Toggle(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix);
void Node_Add_Grid(a_locator locator, Point& corner, int16_t dx, int16_t dy, int16_t ix);
void Node_EndConfig();

// Queries.
bool Node_Exists(a_locator locator);
bool Node_Get_Info(a_locator locator, platform::a_window_ref& node_win, Rect& node_bounds);
bool Custom_Get_Info(int16_t customx, platform::a_window_ref& cust_win, Rect& cust_bounds);
// The CURR entry hit at mouse_pos in mouse_win (0 when none).
bool Find_Node(platform::a_window_ref mouse_win, Point mouse_pos, uint16_t& nx);

// Events (called by the main loop inside SV_Begin_Interaction / SV_End_Interaction).
bool Intf_MouseDown(bool docursor, const platform::a_mousestroke& stroke);
bool Intf_KeyDown(const platform::a_keystroke& k);
// Re-evaluates the state of every control on screen and invalidates those that changed.
void Intf_CheckHilites();

// Painting and invalidation.
void Intf_Paint(platform::a_window_ref w); // NO_WINDOW: every window
void Node_Paint(a_locator parent);
void Node_Paint1(uint16_t curr);
void Node_Inval(a_locator parent);
void Node_Inval2(uint16_t nx);
void Slider_Inval(int16_t ix);
void OneShot_Inval(int16_t ix);
void Toggle_Inval(int16_t ix);
void Grid_Inval(int16_t ix);
void Custom_Inval(int16_t ix);
// Paints bounds with the background of the node's parent division.
void Draw_Node_Background(uint16_t nx, const Rect& bounds);
void Draw_Node_Background_Loc(a_locator loc, const Rect& bounds);

// Flicker-free drawing: Node_PushOff makes node nx's offscreen buffer the drawing target
// (FALSE, nothing pushed, when the node has none: draw into the window instead); the pop
// copies the buffer (or the part in subset) to the window in one step.
bool Node_PushOff(uint16_t nx);
void Node_PopAndUpdate();
void Node_PopAndUpdate_Subset(const Rect& subset);

// Paints the nodes of window w whose bounds meet r, parents first (an update of r).
void Intf_Paint_Rect(platform::a_window_ref w, const Rect& r);

} // namespace tamrin::ui
