/*
 * Gathers the program state in gs, the open document in g_doc and the current content's selection
 * into one a_panel_state record. Calc_Panel_State copies the plain fields first and reads the
 * document only while one is open. It then clamps each grid value to its range. It ends with
 * Selection_State, which can replace the edge kind with the one from a single selected object.
 */
#include "ui/panel_state.h"

#include <algorithm>

#include "document/doc.h"
#include "effects/object_spec.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"

using namespace tamrin::content;
using namespace tamrin::document;

namespace tamrin::ui {

namespace {

// The single selected object of the current table, NULL_OMX when there is not exactly one.
int32_t Single_Selected(const a_oj_master* m) {
    int32_t omx = NULL_OMX;
    if (!m || !Is_One_Selected(*m, omx)) return NULL_OMX;
    return omx;
}

// The mix is ZERO_PURE when there is no current content. A single selected photo or slot replaces
// the edge grid's value with its own spec. slot_selected is true only when that one selected
// object is a slot.
void Selection_State(a_panel_state& s) {
    const a_unit_content* c = Current_Content();
    const a_oj_master* m = c ? &c->oj : nullptr;
    s.mix = m ? Calc_Selection_Mix(*m) : ZERO_PURE;
    s.edge_kind = Clamp_Edge_Kind(gs.grid_vals[PHOTO_EDGE_GRID]);
    const int32_t one = Single_Selected(m);
    if (one == NULL_OMX) return;
    const a_oj_item& it = m->list[one];
    if (it.ph && (it.kind == PHOTO_BLOCK || it.kind == SLOT_BLOCK))
        s.edge_kind = Clamp_Edge_Kind(it.ph->spec.edge_kind);
    if (it.kind == SLOT_BLOCK) s.slot_sizable = it.ph && it.ph->spec.source.kind != effects::SOURCE_NULL;
    s.slot_selected = it.kind == SLOT_BLOCK;
}

} // namespace

uint8_t Clamp_Edge_Kind(int32_t edge_kind) {
    return edge_kind >= effects::PHOTOEDGE_NONE && edge_kind <= effects::PHOTOEDGE_ROUGH
               ? uint8_t(edge_kind)
               : uint8_t(effects::PHOTOEDGE_NONE);
}

// Any cell outside 0 to ncells-1 becomes 0. With ncells 4, cells 4 and -1 both give 0, and cell 3
// stays 3.
int16_t Clamp_Cell(int32_t cell, int32_t ncells) {
    return cell >= 0 && cell < ncells ? int16_t(cell) : int16_t(0);
}

a_panel_state Calc_Panel_State() {
    a_panel_state s;
    s.phase = gs.curr_phase;
    s.txedit = gs.txedit_phase;
    s.tool = gs.tool_net;
    s.ring = gs.curr_ring;
    s.fill = gs.fill_kind;
    s.bar = gs.curr_bar;
    s.has_doc = g_doc.doc_open;
    s.tool_show = gs.tool_show;
    s.history_option = gs.pref.history_option;
    s.status_option = gs.pref.status_option;
    s.rulers = gs.toggle_vals[RULERS_TOGGLE];
    // Without an open document, tflags, direct and unit_kind keep their defaults. unit_kind is
    // read only when upx is nonzero.
    if (g_doc.doc_open) {
        s.tflags = g_doc.doc_template.tflags;
        s.direct = Calc_Direct_Print_Kind();
        s.unitlist_rows = layouts::Unit_List_Rows_Needed(g_doc.doc_template);
        if (g_doc.upx) s.unit_kind = g_doc.doc_template.unit(g_doc.upx).kind;
    }
    s.text_layout = Clamp_Cell(gs.grid_vals[TEXT_LAYOUT_GRID], NTEXT_LAYOUTS);
    s.text_phase = Clamp_Cell(gs.grid_vals[TEXT_PHASE_GRID], NTEXT_PHASES);
    s.photo_phase = Clamp_Cell(gs.grid_vals[PHOTO_PHASE_GRID], NPHOTO_PHASES);
    s.pack_kind = Clamp_Cell(gs.grid_vals[PACK_KIND_GRID], NPACK_KINDS);
    Selection_State(s);
    return s;
}

} // namespace tamrin::ui
