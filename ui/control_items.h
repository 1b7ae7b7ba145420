#pragma once
// The five tables of control items: every slider, one-shot, toggle, icon grid and custom item
// exists once, indexed by its enumeration. An item holds its artwork, texts, limits and
// procedures; its value lives in gs (slider_vals, toggle_vals, grid_vals). The tables are
// filled from the rows of data/controls/ at start (Intf_Init) and never change afterwards,
// except the back pointers and states kept by the node lists, the picture references of the
// tool picture cache and the range the print module sets per medium.

#include <cstdint>

#include "art/pixt_cache.h"
#include "platform/pixel.h"
#include "ui/control_rows.h"
#include "ui/node_list.h"

namespace tamrin::ui {

enum a_horz_just : uint8_t { JUST_LEFT, JUST_CENTER, JUST_RIGHT };

// How the cell numbers of a grid run: left to right then top to bottom; top to bottom then
// left to right; left to right then bottom to top.
enum a_grid_order : uint8_t { LRTB, TBLR, LRBT };

// The head of every item.
struct a_basic_item {
    a_control_proc keyfilter = PROC_NONE;
    a_control_proc hiproc = PROC_NONE; // none: the item is plain
    int16_t stringx = 0;               // tooltip entry of list 200 (a slider: its name in list 500)
    a_control_proc string_calc = PROC_NONE;
    int16_t src_pixtx = 0;              // the interface picture drawn from, 0 none
    art::a_pixt* src_pixtptr = nullptr; // set by Load_Tool_Pixt while on screen
    int16_t src_verh = 0, src_verv = 0; // plain to highlighted artwork; dimmed at twice
    Rect src_rect{};                    // the plain artwork; its size is the node's size
    uint8_t history_op = 0;             // a_history_op recorded by an interaction
    bool translucent = false;           // drawn in ALPHA mode over its container
    bool embed_flag = false;            // a text is drawn into the item
    int16_t embed_dx = 0, embed_dy = 0, embed_fontsize = 0;
    a_horz_just embed_just = JUST_LEFT;
    bool embed_color_set = false; // a colour swatch is drawn on the button
    platform::a_pixel24 embed_color{};
    a_when_init when_init = INIT_NEWDOC;
    uint16_t nodex = 0; // the CURR entry that shows the item, 0 when not on screen
    a_tri_state state = PLAIN_BUTTON;
};

struct a_slider_item : a_basic_item {
    int16_t minval = 0, maxval = 0, defaultval = 0;
    int16_t small_step = 0, big_step = 0; // big 0: no big step
    a_control_proc thumb_init = PROC_NONE, thumb_trak = PROC_NONE, thumb_stop = PROC_NONE;
    a_control_proc jump_proc = PROC_NONE, incproc = PROC_NONE;
    bool show_reset = true;
};

struct a_grid_item : a_basic_item {
    bool grid_exclusive = true;
    a_grid_order grid_order = LRTB;
    Point grid_sncells{}; // rows (v) and columns (h) of the source picture; h 0: as on screen
    Point grid_ncells{};  // rows and columns on screen
    Point grid_cell{};    // height (v) and width (h) of one cell
    int16_t grid_srcdiv = 0;
    Point grid_dstdiv{};
    int16_t grid_overlap = 0, grid_shadow = 0;
    int16_t grid_defaultval = 0;
    bool grid_is_statevar = false;
    a_control_proc grid_select = PROC_NONE;
    a_statevar grid_statevarx = SV_COUNT;
};

struct a_oneshot_item : a_basic_item {
    a_control_proc one_proc = PROC_NONE, one_draw = PROC_NONE;
    int16_t one_sound = 0;
};

struct a_toggle_item : a_basic_item {
    bool toggle_defaultval = false;
    bool toggle_is_statevar = false;
    a_control_proc toggle_proc = PROC_NONE;
    a_statevar toggle_statevarx = SV_COUNT;
};

struct a_custom_item : a_basic_item {
    a_control_proc custom_draw = PROC_NONE, custom_hit = PROC_NONE, custom_exit = PROC_NONE;
};

extern a_slider_item g_sliders[NSLIDERS];
extern a_oneshot_item g_oneshots[NONESHOTS];
extern a_toggle_item g_toggles[NTOGGLES];
extern a_grid_item g_grid[NGRIDS];
extern a_custom_item g_custom[NCUSTOM];

// A grid node's size (h width, v height): every cell on screen with the screen gaps between
// them, less the overlaps, and the shadow. (The screen gap, not the picture's: this is the
// size on screen.)
Point Grid_Node_Size(const a_grid_item& g);

// The item a node of `kind` shows (nullptr for other kinds or an index outside its table).
a_basic_item* Item_Of(a_node_kind kind, int16_t ix);

} // namespace tamrin::ui
