#include "ui/control_tables.h"

#include "art/control_artwork.h"
#include "ui/control_items.h"
#include "ui/interface_rec.h"
#include "ui/statevar.h"

using namespace tamrin::art;

namespace tamrin::ui {

a_slider_item g_sliders[NSLIDERS];
a_oneshot_item g_oneshots[NONESHOTS];
a_toggle_item g_toggles[NTOGGLES];
a_grid_item g_grid[NGRIDS];
a_custom_item g_custom[NCUSTOM];

namespace {

a_control_inputs g_inputs;

constexpr int16_t SLIDER_WIDTH = 319, SLIDER_HEIGHT = 34;

// The artwork of a row: picture, plain rectangle of its first cell, look offsets.
void Take_Art(a_basic_item& item, a_control_art_id id) {
    if (id == ART_CTL_NONE) {
        item.src_pixtx = 0;
        return;
    }
    const a_control_art& a = Control_Art(id);
    item.src_pixtx = a.picture;
    item.src_rect = MakeRect(a.left, a.top, a.left + a.cell_w, a.top + a.cell_h);
    item.src_verh = a.verh;
    item.src_verv = a.verv;
    item.translucent = true; // the artwork is anti-aliased with an alpha channel
}

// The head every kind of row gives its item: artwork, tooltip, key filter, state, undo step.
void Take_Head(a_basic_item& item, a_control_art_id art, int16_t tip, a_control_proc keys,
               a_control_proc state, uint8_t history_op) {
    Take_Art(item, art);
    item.stringx = tip;
    item.keyfilter = keys;
    item.hiproc = state;
    item.history_op = history_op;
}

void Init_Sliders() {
    for (int i = 0; i < NSLIDERS; ++i) {
        const a_slider_row& r = SLIDER_ROWS[i];
        a_slider_item& s = g_sliders[i];
        s = a_slider_item{};
        s.stringx = static_cast<int16_t>(i);
        s.src_pixtx = PIXT_CONTROLS;
        s.src_rect = MakeRect(0, 0, SLIDER_WIDTH, SLIDER_HEIGHT);
        s.hiproc = r.state;
        s.history_op = r.history_op;
        s.state = r.hidden ? HIDDEN_BUTTON : PLAIN_BUTTON;
        s.minval = r.minval;
        s.maxval = r.maxval;
        s.defaultval = r.defaultval;
        s.small_step = r.small_step;
        s.big_step = r.big_step;
        s.jump_proc = r.jump;
        s.thumb_trak = r.live;
        s.thumb_init = r.start;
        s.thumb_stop = r.stop;
        s.incproc = r.inc;
    }
}

void Init_OneShots() {
    for (int i = 0; i < NONESHOTS; ++i) {
        const a_oneshot_row& r = ONESHOT_ROWS[i];
        a_oneshot_item& o = g_oneshots[i];
        o = a_oneshot_item{};
        Take_Head(o, r.art, r.tip, r.keys, r.state, r.history_op);
        o.embed_flag = r.caption;
        o.embed_just = JUST_CENTER;
        o.one_proc = r.action;
        o.one_draw = r.draw;
        o.one_sound = r.sound;
    }
}

void Init_Toggles() {
    for (int i = 0; i < NTOGGLES; ++i) {
        const a_toggle_row& r = TOGGLE_ROWS[i];
        a_toggle_item& t = g_toggles[i];
        t = a_toggle_item{};
        Take_Head(t, r.art, r.tip, PROC_NONE, r.state, r.history_op);
        t.toggle_defaultval = r.defaultval == DEFAULT_TRUE;
        t.toggle_is_statevar = r.is_statevar;
        t.toggle_statevarx = r.statevar;
        t.toggle_proc = r.react;
    }
}

void Widen_Grid(a_grid_item& g) {
    const Point size = Grid_Node_Size(g);
    g.src_rect.right = static_cast<int16_t>(g.src_rect.left + size.h);
    g.src_rect.bottom = static_cast<int16_t>(g.src_rect.top + size.v);
}

void Init_Grids() {
    for (int i = 0; i < NGRIDS; ++i) {
        const a_grid_row& r = GRID_ROWS[i];
        a_grid_item& g = g_grid[i];
        g = a_grid_item{};
        Take_Head(g, r.art, r.tip, r.keys, r.state, r.history_op);
        const a_control_art& a = Control_Art(r.art);
        g.grid_cell = MakePoint(a.cell_w, a.cell_h);
        g.grid_srcdiv = a.gap;
        g.grid_ncells = MakePoint(r.cols, r.rows);
        // Captioned cells share one cell picture; other art lays its cells out as the screen
        // does unless its block differs.
        if (!r.captions && (a.cols != r.cols || a.rows != r.rows)) g.grid_sncells = MakePoint(a.cols, a.rows);
        g.string_calc = r.texts;
        g.embed_flag = r.captions;
        g.embed_just = JUST_CENTER;
        g.when_init = r.when_init;
        g.grid_exclusive = r.exclusive;
        g.grid_defaultval = r.defaultval;
        g.grid_is_statevar = r.is_statevar;
        g.grid_statevarx = r.statevar;
        g.grid_select = r.react;
        Widen_Grid(g);
    }
}

void Init_Custom() {
    for (int i = 0; i < NCUSTOM; ++i) {
        const a_custom_row& r = CUSTOM_ROWS[i];
        a_custom_item& c = g_custom[i];
        c = a_custom_item{};
        c.src_pixtx = r.picture;
        c.keyfilter = r.keys;
        c.custom_draw = r.draw;
        c.custom_hit = r.hit;
        c.custom_exit = r.exit;
    }
}

bool Pref(const bool* option) {
    return option && *option;
}

} // namespace

Point Grid_Node_Size(const a_grid_item& g) {
    const int32_t cols = g.grid_ncells.h, rows = g.grid_ncells.v;
    return MakePoint(g.grid_shadow + g.grid_cell.h * cols + (g.grid_dstdiv.h - g.grid_overlap) * (cols - 1),
                     g.grid_shadow + g.grid_cell.v * rows + (g.grid_dstdiv.v - g.grid_overlap) * (rows - 1));
}

void Intf_Init(const a_control_inputs& inputs) {
    g_inputs = inputs;
    Init_Sliders();
    Init_Grids();
    Init_OneShots();
    Init_Toggles();
    Init_Custom();
    for (int i = 0; i < NSLIDERS; ++i)
        gs.slider_vals[i] = g_sliders[i].defaultval;
    g_toggles[CUTLINES_TOGGLE].toggle_defaultval = Pref(g_inputs.cutlines_option);
    g_toggles[RULERS_TOGGLE].toggle_defaultval = Pref(g_inputs.ruler_option);
    for (int i = 0; i < NTOGGLES; ++i)
        gs.toggle_vals[i] = g_toggles[i].toggle_defaultval;
    for (int i = 0; i < NGRIDS; ++i)
        gs.grid_vals[i] = g_grid[i].grid_defaultval;
    Init_Grid_Values(INIT_BOOT);
}

void Intf_Reset() {
    g_inputs = a_control_inputs{};
    for (auto& s : g_sliders)
        s = a_slider_item{};
    for (auto& o : g_oneshots)
        o = a_oneshot_item{};
    for (auto& t : g_toggles)
        t = a_toggle_item{};
    for (auto& g : g_grid)
        g = a_grid_item{};
    for (auto& c : g_custom)
        c = a_custom_item{};
}

void Intf_Shutdown() {
    Intf_Reset();
}

void Init_Grid_Values(a_when_init when) {
    for (int i = 0; i < NGRIDS; ++i)
        if (g_grid[i].when_init == when) gs.grid_vals[i] = g_grid[i].grid_defaultval;
}

void Init_SV() {
    for (int i = 0; i < NSLIDERS; ++i)
        if (g_sliders[i].when_init == INIT_NEWDOC) gs.slider_vals[i] = g_sliders[i].defaultval;
    g_toggles[CUTLINES_TOGGLE].toggle_defaultval = Pref(g_inputs.cutlines_option);
    g_toggles[RULERS_TOGGLE].toggle_defaultval = Pref(g_inputs.ruler_option);
    for (int i = 0; i < NTOGGLES; ++i)
        if (g_toggles[i].when_init == INIT_NEWDOC) gs.toggle_vals[i] = g_toggles[i].toggle_defaultval;
    Init_Grid_Values(INIT_NEWDOC);
    if (g_inputs.reset_bar_selections) g_inputs.reset_bar_selections();
}

void History_Set_Pending(uint8_t op) {
    if (g_inputs.set_pending)
        g_inputs.set_pending(op);
    else
        SV_Set_Pending(op);
}

a_echo_tool Control_Echo_Tool() {
    return g_inputs.echo_tool ? g_inputs.echo_tool() : ECHO_TOOL_OTHER;
}

int16_t Control_Language() {
    return g_inputs.language_offset ? *g_inputs.language_offset : 0;
}

a_basic_item* Item_Of(a_node_kind kind, int16_t ix) {
    if (ix < 0) return nullptr;
    switch (kind) {
    case SLIDER_NODE:
        return ix < NSLIDERS ? &g_sliders[ix] : nullptr;
    case ONESHOT_NODE:
        return ix < NONESHOTS ? &g_oneshots[ix] : nullptr;
    case TOGGLE_NODE:
        return ix < NTOGGLES ? &g_toggles[ix] : nullptr;
    case ICONGRID_NODE:
        return ix < NGRIDS ? &g_grid[ix] : nullptr;
    case CUSTOM_NODE:
        return ix < NCUSTOM ? &g_custom[ix] : nullptr;
    default:
        return nullptr;
    }
}

} // namespace tamrin::ui
