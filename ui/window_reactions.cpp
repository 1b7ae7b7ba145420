/*
 * Registers the window's state-variable reactions and binds the window's custom drawing, mouse and
 * key procedures. A phase change resets text editing to move, picks the selectable kinds and
 * primary kind, recomputes the tool and ring in effect, and repaints the view. A ring change
 * restores the bar remembered for that ring, and a bar change stores it back and sets the fill
 * kind. Both ring and bar changes ask for panel relayouts through SV_Set_Virtual rather than
 * calling the layout procedures directly. Window_Selection_Changed moves to the phase of a single
 * selected object's kind, then reloads the selection controls and the panels.
 */
#include "ui/window_reactions.h"

#include "content/selection.h"
#include "document/doc.h"
#include "render/current_unit.h"
#include "ui/control_procs.h"
#include "ui/art_bar_elements.h"
#include "platform/draw.h"
#include "ui/control_draw.h"
#include "ui/copies_box.h"
#include "ui/current_content.h"
#include "ui/edit_mouse.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/object_controls.h"
#include "ui/phase_strip.h"
#include "ui/sheet_preview.h"
#include "ui/text_edit_session.h"
#include "ui/tools.h"
#include "ui/window_config.h"

using namespace tamrin::content;

namespace tamrin::ui {

namespace {

// The kinds an object phase selects, and its primary kind.
void Set_Kindset(uint8_t phase) {
    // Photo, symbol and text phases select objects, with the matching block as primary. Collage
    // selects slots. Any other phase selects no kinds and makes painting primary.
    switch (phase) {
    case PHOTO_PHASE:
    case SYMBOL_PHASE:
    case TEXT_PHASE:
        g_oj.curr_kindset = KINDSET_OBJECTS;
        g_oj.primary = phase == PHOTO_PHASE ? PHOTO_BLOCK : phase == SYMBOL_PHASE ? SYMBOL_BLOCK : TEXT_BLOCK;
        break;
    case COLLAGE_PHASE:
        g_oj.curr_kindset = KINDSET_SLOTS;
        g_oj.primary = SLOT_BLOCK;
        break;
    default:
        g_oj.curr_kindset = 0;
        g_oj.primary = PAINT_BLOCK;
        break;
    }
}

// The tool and ring depend on both the phase and the tool grid's value, so phase changes and
// tool-selection changes both call this.
void Recalc_Tool_In_Effect() {
    const a_tool_in_effect t = Calc_Tool_In_Effect(gs.curr_phase, gs.grid_vals[TOOL_GRID]);
    SV_Set_Enum(SV_TOOL_NET, t.tool);
    SV_Set_Enum(SV_CURR_RING, t.ring);
}

void Delta_Phase(const a_sv_old&) {
    SV_Set_Enum(SV_TXEDIT_PHASE, TXEDIT_MOVE);
    Custom_Inval(CUSTOM_PHASE);
    // The kind set and primary kind are updated before the edit check and the repaint, so both see
    // the new phase's kinds.
    Set_Kindset(gs.curr_phase);
    Recalc_Tool_In_Effect();
    Check_Edit_Change(false);
    Edit_InvalAll();
}

void Delta_Ring(const a_sv_old&) {
    uint8_t bar = gs.bar_in_ring[gs.curr_ring];
    // Falls back to the ring's first bar when no bar is remembered or the ring cannot show the
    // remembered one. For example, a ring holding EMPTY_BAR shows Ring_First_Bar.
    if (bar == EMPTY_BAR || !(Ring_Capability(gs.curr_ring) & Bar_Bit(a_bar(bar))))
        bar = Ring_First_Bar(gs.curr_ring);
    SV_Set_Enum(SV_CURR_BAR, bar);
    SV_Set_Virtual(SV_CONFIG_LSIDE);
}

void Delta_Bar(const a_sv_old&) {
    // Remembering the bar per ring is what lets Delta_Ring restore it when that ring comes back.
    gs.bar_in_ring[gs.curr_ring] = gs.curr_bar;
    // The fill kind depends on the tool net as well as on the bar.
    SV_Set_Enum(SV_FILL_KIND, Bar_Fill_Kind(gs.curr_bar, gs.tool_net));
    SV_Set_Virtual(SV_CONFIG_BSIDE);
    SV_Set_Virtual(SV_CONFIG_LSIDE);
}

void Unit_UpToDate() {
    const a_view& v = gs.views[0];
    // Only the first view's zoom is used, passed vertical first and then horizontal.
    render::Current_Unit_UpToDate({v.zoom_factor.v, v.zoom_factor.h}, Doc_Draw);
}

// A control whose value changes the panel's rows lays the panel out again.
void Bind_Relayouts() {
    const auto lside = [] { SV_Set_Virtual(SV_CONFIG_LSIDE); };
    // Each of these controls changes the tool panel's rows, so it relays only the left side.
    for (a_control_proc p :
         {PROC_CONFIG_TOOLS, PROC_DELTA_TEXT_PHASE, PROC_DELTA_PHOTO_PHASE, PROC_DELTA_EDGE,
          PROC_DELTA_PACK_KIND, PROC_DELTA_TEXT_LAYOUT, PROC_DELTA_CONSTRAIN})
        Proc_Bind_Action(p, lside);
    Proc_Bind_Action(PROC_RULERS_TOGGLE, [] { SV_Set_Virtual(SV_CONFIG_ALL); });
    // The alignment grid is drawn over the view.
    Proc_Bind_Action(PROC_GRIDLINES_TOGGLE, Edit_InvalAll);
    Proc_Bind_Action(PROC_GRIDLINES_DELTA, Edit_InvalAll);
    Proc_Bind_Action(PROC_DELTA_PROJ_AGE, [] { SV_Set_Virtual(SV_CONFIG_ALL); });
}

// The tag buttons show their bar.
void Bind_Tags() {
    const std::pair<a_control_proc, a_bar> jumps[] = {
        {PROC_BAR_JUMP_PALETTE, PAINT_COLORBAR},
        {PROC_BAR_JUMP_FONT, FONT_BAR},
        {PROC_BAR_JUMP_PATTERN, PATTERN_BAR},
        {PROC_BAR_JUMP_BORDER, BORDER_BAR},
        {PROC_BAR_JUMP_GRADIENT, GRADIENT_BAR},
        {PROC_BAR_JUMP_STAMP, STAMP_BAR},
        {PROC_BAR_JUMP_LAYERS, LAYER_BAR},
        {PROC_BAR_JUMP_GRID_COLOR, GRIDLINES_COLORBAR},
        {PROC_BAR_JUMP_CUTL_COLOR, CUTLINES_COLORBAR},
        {PROC_BAR_JUMP_BORD_COLOR, EDGE_BORD_COLORBAR},
        {PROC_BAR_JUMP_OUTL_COLOR, EDGE_OUTL_COLORBAR},
        {PROC_BAR_JUMP_SYMB_COLOR, SYMBOLS_COLORBAR},
        {PROC_BAR_JUMP_CANVAS, CANVAS_BAR},
        {PROC_BAR_JUMP_GLYPHS, GLYPH_BAR},
    };
    // The capture copies bar because a structured binding cannot be captured directly before
    // C++20.
    for (const auto& [proc, bar] : jumps)
        Proc_Bind_Action(proc, [bar = bar] { SV_Set_Enum(SV_CURR_BAR, bar); });
}

// The light stripe where its tile is loaded, over a light grey that shows where it is not.
void Outer_Pattern(const Rect& r) {
    platform::SetForeColor24(platform::a_pixel24{236, 238, 237});
    platform::PaintRect(r);
    // The grey is painted first, so wherever the stripe's tile is not loaded the grey stays
    // visible.
    platform::ForeColor(1);
    Fill_LightStripe(r);
}

} // namespace

// The delta entries receive the variable's old value. The SV_CONFIG_* actions are the layout
// procedures behind the SV_Set_Virtual calls in this file.
void SV_Window_Reactions(a_sv_reactions& r) {
    r.delta[SV_PHASE] = Delta_Phase;
    r.delta[SV_TXEDIT_PHASE] = Delta_TxEdit_Phase;
    r.delta[SV_TOOL_SELECTION] = [](const a_sv_old&) { Recalc_Tool_In_Effect(); };
    r.delta[SV_CURR_RING] = Delta_Ring;
    r.delta[SV_CURR_BAR] = Delta_Bar;
    r.delta[SV_FILL_KIND] = [](const a_sv_old&) { SV_Set_Virtual(SV_CONFIG_LSIDE); };
    r.delta[SV_ZOOM_IX] = [](const a_sv_old& old) { Delta_Zoom(old.i); };
    r.recalc[SV_ZOOMFACTOR] = Recalc_ZoomFactor;
    r.action[SV_CONFIG_ALL] = Config_All;
    r.action[SV_CONFIG_LSIDE] = Config_LSide;
    r.action[SV_CONFIG_BSIDE] = Config_BSide;
    r.action[SV_CONFIG_EDIT] = Config_EditArea;
    r.action[SV_EDIT_ORIGIN] = Recalc_Edit_Origin;
    r.unit_uptodate = Unit_UpToDate;
}

void Bind_Window_Procs() {
    Proc_Bind_Draw(PROC_EDIT1_PAINTALL, Edit1_PaintAll);
    Proc_Bind_Hit(PROC_EDIT1_MOUSEDOWN, Edit1_MouseDown);
    // Leaving the edit area needs no action.
    Proc_Bind_Action(PROC_EDIT1_EXIT, [] {});
    Proc_Bind_Draw(PROC_PHASE_PAINT, Phase_Paint);
    Proc_Bind_Hit(PROC_PHASE_MOUSEDOWN, Phase_MouseDown);
    Proc_Bind_Draw(PROC_QCOMBO_PAINT, QCombo_Paint);
    Proc_Bind_Draw(PROC_FILL_LIGHTSTRIPE, Outer_Pattern);
    Proc_Bind_Hit(PROC_QCOMBO_MOUSEDOWN, QCombo_MouseDown);
    Proc_Bind_Keys(PROC_QCOMBO_KEYFILTER, QCombo_KeyFilter);
    Bind_Relayouts();
    Bind_Tags();
    Bind_Sheet_View_Procs();
    Art_Bars_Start();
}

void Window_Selection_Changed() {
    const a_unit_content* c = Current_Content();
    int32_t omx = NULL_OMX;
    // Is_One_Selected writes the selected object's index into omx. Only a single photo, symbol or
    // text object changes the phase; other kinds, several objects or none keep the current phase.
    if (c && Is_One_Selected(c->oj, omx)) {
        switch (c->oj.list[omx].kind) {
        case PHOTO_BLOCK:
            SV_Set_Enum(SV_PHASE, PHOTO_PHASE);
            break;
        case SYMBOL_BLOCK:
            SV_Set_Enum(SV_PHASE, SYMBOL_PHASE);
            break;
        case TEXT_BLOCK:
            SV_Set_Enum(SV_PHASE, TEXT_PHASE);
            break;
        default:
            break;
        }
    }
    // The controls are reloaded before the relayouts so the panels are laid out with the new
    // selection's values.
    Load_Selection_Controls();
    SV_Set_Virtual(SV_CONFIG_LSIDE);
    SV_Set_Virtual(SV_CONFIG_BSIDE);
    Check_Edit_Change(true);
}

} // namespace tamrin::ui
