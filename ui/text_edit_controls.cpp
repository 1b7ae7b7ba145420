// The text controls in the window: the text tool's panel into the selected text (and back when
// a text is selected), the adjust controls of an edit into the selected characters, and the
// bindings of the text buttons.
#include "ui/text_edit_session.h"

#include <utility>

#include "content/selection.h"
#include "content/text_controls.h"
#include "content/text_edit.h"
#include "content/text_params.h"
#include "content/text_state.h"
#include "document/doc.h"
#include "ui/control_buttons.h"
#include "ui/control_grid.h"
#include "ui/control_procs.h"
#include "ui/control_slider.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/text_edit_internal.h"

using namespace tamrin::content;
using namespace tamrin::document;

namespace tamrin::ui {

namespace {

constexpr int16_t OVERRIDE_SIZE_DEFAULT = 100;

const std::pair<a_toggle_enum, bool a_text_controls::*> k_toggles[] = {
    {TEXT_BOLD_TOGGLE, &a_text_controls::bold},
    {TEXT_ITAL_TOGGLE, &a_text_controls::ital},
    {TEXT_GLOW_TOGGLE, &a_text_controls::glow},
    {TEXT_SHAD_TOGGLE, &a_text_controls::shad},
    {TEXT_OUTL_TOGGLE, &a_text_controls::outl}};

const std::pair<a_grid_enum, uint8_t a_text_controls::*> k_grids[] = {
    {TEXT_LAYOUT_GRID, &a_text_controls::layout},
    {TEXT_HJUST_GRID, &a_text_controls::hjust},
    {TEXT_VJUST_GRID, &a_text_controls::vjust},
    {TEXT_CJUST_GRID, &a_text_controls::cjust}};

// g_text.controls onto the panel, without reactions; a new layout lays the panel out anew.
void Panel_From_Text_Controls() {
    const a_text_controls& c = g_text.controls;
    if (gs.grid_vals[TEXT_LAYOUT_GRID] != c.layout) SV_Set_Virtual(SV_CONFIG_LSIDE);
    for (int p = 0; p < NTEXTPARAMS; ++p)
        Slider_Blast(a_slider_enum(TEXT_PARAMS[p].slider), c.value[p]);
    for (const auto& [t, field] : k_toggles)
        Toggle_Blast(t, c.*field);
    for (const auto& [g, field] : k_grids)
        Grid_Blast(g, c.*field);
}

// A change of the text controls reaches the selected text; the panel shows what it took.
void Text_Major(a_colour_bar changed) {
    a_unit_content* c = Current_Content();
    if (!c || !g_doc.up) return;
    const a_text_unit_scope scope = Edit_Unit_Scope();
    Text_Controls_From_Panel();
    Delta_Text_Major(c->oj, changed);
    Panel_From_Text_Controls();
}

// The adjust controls into the selected characters of the edited text.
void Delta_Text_Override() {
    int32_t omx = 0;
    a_om_rec* om = Edited_In_Edit(omx);
    if (!om) return;
    a_char_override o;
    o.size = gs.slider_vals[TEXTR_SIZE_SLIDER];
    o.angle = gs.slider_vals[TEXTR_ANGLE_SLIDER];
    o.dx = gs.slider_vals[TEXTR_DX_SLIDER];
    o.dy = gs.slider_vals[TEXTR_DY_SLIDER];
    o.bold = gs.toggle_vals[TEXTR_BOLD_TOGGLE];
    o.ital = gs.toggle_vals[TEXTR_ITAL_TOGGLE];
    o.undl = gs.toggle_vals[TEXTR_UNDL_TOGGLE];
    const a_text_unit_scope scope = Edit_Unit_Scope();
    Apply_Overrides(omx, *om, o);
}

void Text_Clear_Overrides() {
    for (a_toggle_enum t : {TEXTR_BOLD_TOGGLE, TEXTR_ITAL_TOGGLE, TEXTR_UNDL_TOGGLE})
        Toggle_Blast(t, false);
    Slider_Blast(TEXTR_SIZE_SLIDER, OVERRIDE_SIZE_DEFAULT);
    for (a_slider_enum s : {TEXTR_ANGLE_SLIDER, TEXTR_DX_SLIDER, TEXTR_DY_SLIDER})
        Slider_Blast(s, 0);
    Delta_Text_Override();
}

void Bind_Text_Major() {
    Proc_Bind_Action(PROC_DELTA_TEXT_MAJOR, [] { Text_Major(NO_COLORBAR); });
    Proc_Bind_Action(PROC_DELTA_TEXT_LAYOUT, [] {
        Text_Layout_Chosen(g_text.controls, uint8_t(gs.grid_vals[TEXT_LAYOUT_GRID]));
        Panel_From_Text_Controls();
        Text_Major(NO_COLORBAR);
        SV_Set_Virtual(SV_CONFIG_LSIDE);
    });
    const std::pair<a_control_proc, a_text_param> effects[] = {
        {PROC_DELTA_SHAD, TP_SHAD_DX}, {PROC_DELTA_GLOW, TP_GLOW_RADIUS}, {PROC_DELTA_OUTL, TP_OUTL_RADIUS}};
    for (const auto& [proc, param] : effects)
        Proc_Bind_Action(proc, [param = param] {
            Text_Controls_From_Panel();
            Effect_Slider_Moved(g_text.controls, param);
            Panel_From_Text_Controls();
            Text_Major(NO_COLORBAR);
        });
    for (a_control_proc proc : {PROC_DO_TEXT_GLOW_TOGGLE, PROC_DO_TEXT_SHAD_TOGGLE, PROC_DO_TEXT_OUTL_TOGGLE})
        Proc_Bind_Action(proc, [] { Text_Major(NO_COLORBAR); });
    // A straight text keeps its place when its justification changes.
    Proc_Bind_Action(PROC_DELTA_HORZ_JUST, [] {
        a_unit_content* c = Current_Content();
        int32_t omx = NULL_OMX;
        if (c && g_doc.up && Is_One_Selected(c->oj, omx) && c->oj.at(omx).om) {
            const a_text_unit_scope scope = Edit_Unit_Scope();
            a_om_rec& om = *c->oj.at(omx).om;
            Begin_Text_Change(om);
            Set_Text_Block_HJust(uint8_t(gs.grid_vals[TEXT_HJUST_GRID]), om);
            End_Text_Change(omx, om);
        }
        Text_Major(NO_COLORBAR);
    });
}

} // namespace

void Text_Controls_From_Panel() {
    a_text_controls& c = g_text.controls;
    for (int p = 0; p < NTEXTPARAMS; ++p)
        c.value[p] = gs.slider_vals[TEXT_PARAMS[p].slider];
    for (const auto& [t, field] : k_toggles)
        c.*field = gs.toggle_vals[t];
    for (const auto& [g, field] : k_grids)
        c.*field = uint8_t(gs.grid_vals[g]);
}

void Text_To_Panel(a_om_rec& om) {
    OM_To_Sliders(om, g_text.palette, g_text.controls);
    Panel_From_Text_Controls();
}

void Set_Style_Sliders(const a_xyl_char& c) {
    Toggle_Blast(TEXTR_BOLD_TOGGLE, c.cc_boldf != 0);
    Toggle_Blast(TEXTR_ITAL_TOGGLE, c.cc_italf != 0);
    Toggle_Blast(TEXTR_UNDL_TOGGLE, c.cc_undf != 0);
    Slider_Blast(TEXTR_SIZE_SLIDER, c.cc_size == 0 ? OVERRIDE_SIZE_DEFAULT : c.cc_size);
    Slider_Blast(TEXTR_DX_SLIDER, c.cc_nudgex);
    Slider_Blast(TEXTR_DY_SLIDER, c.cc_nudgey);
    Slider_Blast(TEXTR_ANGLE_SLIDER, c.cc_nudget);
    // The adjust controls are shown only over a selected range.
    static bool shown = false;
    const bool range = g_ed.in_edit && Sel_Lo() != Sel_Hi();
    if (range != shown) SV_Set_Virtual(SV_CONFIG_LSIDE);
    shown = range;
}

void Bind_Text_Edit_Procs() {
    Proc_Bind_Action(PROC_TEXT_NEW, [] { Text_New_At(NO_ANCHOR); });
    Proc_Bind_Action(PROC_TEXT_EDIT, Text_Edit);
    Proc_Bind_Action(PROC_EDIT_OK, Edit_OK);
    Proc_Bind_Action(PROC_EDIT_CANCEL, Edit_Cancel);
    Proc_Bind_Action(PROC_DELTA_TEXT_OVERRIDE, Delta_Text_Override);
    Proc_Bind_Action(PROC_TEXT_CLEAR_OVERRIDES, Text_Clear_Overrides);
    Proc_Bind_State(PROC_CALC_OVERRIDE_VIS, [](int16_t) {
        return g_ed.in_edit && g_ed.edit_objid != 0 && Sel_Lo() != Sel_Hi() ? PLAIN_BUTTON : HIDDEN_BUTTON;
    });
    Bind_Text_Major();
}

} // namespace tamrin::ui
