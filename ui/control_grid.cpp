#include "ui/control_grid.h"

#include "history/history_op.h"
#include "platform/host.h"
#include "ui/annot.h"
#include "ui/control_buttons.h"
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

constexpr int16_t SOUND_GRID = 131, SOUND_NOTHING = 136;

bool Valid(a_grid_enum g) {
    return g >= 0 && g < NGRIDS;
}

// The cell under the window point m, −1 when none.
int16_t Cell_At(a_grid_enum g, const Rect& node, Point m) {
    for (int16_t e = 0; e < Grid_Cell_Count(g); ++e) {
        Rect r = Calc_Grid_Cell(false, g, e);
        OffsetRect(r, node.left, node.top);
        if (m.h >= r.left && m.h < r.right && m.v >= r.top && m.v < r.bottom) return e;
    }
    return -1;
}

void Paint_Cell(a_grid_enum g, int16_t e, const Rect& node, a_tri_state state) {
    const a_grid_item& item = g_grid[g];
    Rect dst = Calc_Grid_Cell(false, g, e);
    OffsetRect(dst, node.left, node.top);
    Rect src = Calc_Grid_Cell(true, g, e);
    OffsetRect(src, item.src_rect.left, item.src_rect.top);
    const int16_t looks = state == HILITE_BUTTON ? 1 : state == DIM_BUTTON ? 2 : 0;
    OffsetRect(src, item.src_verh * looks, item.src_verv * looks);
    Draw_Node_Background(item.nodex, dst);
    Draw_Pixt(item.src_pixtptr, src, dst, item.translucent ? ALPHA : transparent);
    Draw_Embed_String(dst, state, e, item);
}

} // namespace

int16_t Grid_Cell_Count(a_grid_enum g) {
    return Valid(g) ? static_cast<int16_t>(g_grid[g].grid_ncells.h * g_grid[g].grid_ncells.v) : 0;
}

Rect Calc_Grid_Cell(bool source, a_grid_enum g, int16_t e) {
    if (!Valid(g)) return Rect{};
    const a_grid_item& item = g_grid[g];
    const Point layout = source && item.grid_sncells.h != 0 ? item.grid_sncells : item.grid_ncells;
    const int32_t cols = layout.h > 0 ? layout.h : 1, rows = layout.v > 0 ? layout.v : 1;
    int32_t col = e % cols, row = e / cols;
    if (item.grid_order == TBLR) col = e / rows, row = e % rows;
    if (item.grid_order == LRBT) row = rows - 1 - e / cols;
    if (source && item.embed_flag) (cols > rows ? col : row) = 0;
    const Point gap = source ? MakePoint(item.grid_srcdiv, item.grid_srcdiv) : item.grid_dstdiv;
    const int32_t left = (item.grid_cell.h + gap.h - item.grid_overlap) * col;
    const int32_t top = (item.grid_cell.v + gap.v - item.grid_overlap) * row;
    return MakeRect(left, top, left + item.grid_cell.h, top + item.grid_cell.v);
}

a_tri_state Grid_Get_State(a_grid_enum g, int16_t e) {
    if (!Valid(g)) return HIDDEN_BUTTON;
    if (g_grid[g].hiproc != PROC_NONE) return Proc_State(g_grid[g].hiproc, e);
    return gs.grid_vals[g] == e ? HILITE_BUTTON : PLAIN_BUTTON;
}

bool Will_Grid_Change(a_grid_enum g, int16_t newval) {
    if (!Valid(g)) return false;
    if (g_grid[g].hiproc != PROC_NONE) return Grid_Get_State(g, 0) != HILITE_BUTTON;
    return newval != gs.grid_vals[g];
}

void Grid_Click(a_grid_enum g, int16_t newval) {
    if (!Valid(g) || newval < 0 || newval >= Grid_Cell_Count(g)) return;
    if (g_grid[g].history_op != history::OP_NOP) History_Set_Pending(g_grid[g].history_op);
    Sound_Effect(SOUND_GRID);
    if (Will_Grid_Change(g, newval)) Grid_SetVal_Silent(g, newval);
}

void Grid_SetVal_Silent(a_grid_enum g, int16_t newval) {
    if (!Valid(g) || newval < 0 || newval >= Grid_Cell_Count(g)) return;
    a_grid_item& item = g_grid[g];
    if (item.hiproc != PROC_NONE) return Proc_Run(item.grid_select);
    const int16_t old = gs.grid_vals[g];
    if (newval == old) return;
    gs.grid_vals[g] = newval; // the two cells are painted as they look with the new value
    Grid_Paint1(true, g, old);
    Grid_Paint1(true, g, newval);
    if (item.grid_is_statevar) {
        gs.grid_vals[g] = old; // the state variable stores the value itself and reacts
        SV_Set_Int(item.grid_statevarx, newval);
    } else {
        Proc_Run(item.grid_select);
    }
}

void Grid_Blast(a_grid_enum g, int16_t newval) {
    if (!Valid(g) || newval < 0 || newval >= Grid_Cell_Count(g) || newval == gs.grid_vals[g]) return;
    gs.grid_vals[g] = newval;
    Grid_Inval(g);
}

void Grid_Paint1(bool do_offscreen, a_grid_enum g, int16_t e) {
    if (!Valid(g) || !g_grid[g].nodex || e < 0 || e >= Grid_Cell_Count(g)) return;
    const a_tri_state state = Grid_Get_State(g, e);
    if (state == HIDDEN_BUTTON) return;
    const Rect node = g_curr[g_grid[g].nodex].nbounds;
    if (!do_offscreen) return Paint_Cell(g, e, node, state);
    a_node_draw draw(g_grid[g].nodex);
    if (!draw.ok()) return;
    Rect dst = Calc_Grid_Cell(false, g, e);
    OffsetRect(dst, node.left, node.top);
    draw.Show_Only(dst);
    Paint_Cell(g, e, node, state);
}

void Grid_Paint(a_grid_enum g) {
    if (!Valid(g) || !g_grid[g].nodex) return;
    if (gs.controller == STEALTH) return Grid_Inval(g);
    const a_grid_item& item = g_grid[g];
    const Rect node = g_curr[item.nodex].nbounds;
    a_node_draw draw(item.nodex);
    if (!draw.ok()) return;
    Draw_Node_Background(item.nodex, node);
    for (int16_t e = 0; e < Grid_Cell_Count(g); ++e)
        Grid_Paint1(false, g, e);
    if (item.grid_shadow == 0) return;
    const int16_t s = item.grid_shadow, w = Rect_Width(item.src_rect), h = Rect_Height(item.src_rect);
    const a_transfer_mode mode = item.translucent ? ALPHA : transparent;
    Rect bottom = MakeRect(0, h - s, w, h), right = MakeRect(w - s, 0, w, h);
    for (Rect strip : {bottom, right}) {
        Rect src = strip, dst = strip;
        OffsetRect(src, item.src_rect.left, item.src_rect.top);
        OffsetRect(dst, node.left, node.top);
        Draw_Pixt(item.src_pixtptr, src, dst, mode);
    }
}

void Grid_Track(a_track_event ev, const a_mousestroke& stroke, a_grid_enum g) {
    if (ev == TRACK_LEAVE || !Valid(g) || !g_grid[g].nodex) return;
    Finger_Cursor();
    const int16_t e = Cell_At(g, g_curr[g_grid[g].nodex].nbounds, stroke.lmouse);
    g_tracked.elementx = e;
    if (stroke.button1) {
        Annot_Zap();
        if (e < 0) return Sound_Effect(SOUND_NOTHING);
        return Grid_Click(g, e);
    }
    if (e < 0 || g_grid[g].embed_flag)
        Annot_Zap();
    else
        Item_Annotation(ANNOT_GRID, g, e);
}

} // namespace tamrin::ui
