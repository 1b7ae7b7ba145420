#include "ui/object_controls.h"

#include "content/photo.h"
#include "content/photo_controls.h"
#include "content/photo_rec.h"
#include "content/selection.h"
#include "content/text_controls.h"
#include "content/text_params.h"
#include "content/text_state.h"
#include "ui/control_buttons.h"
#include "ui/control_grid.h"
#include "ui/control_procs.h"
#include "ui/control_slider.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/paint_status.h"
#include "ui/statevar.h"

using namespace tamrin::content;
using namespace tamrin::effects;

namespace tamrin::ui {

namespace {

// The single selected entry of the current unit and its kind; nullptr when not exactly one.
a_oj_item* Single_Selected(a_oj_master*& m) {
    a_unit_content* c = Current_Content();
    m = c ? &c->oj : nullptr;
    int32_t omx = NULL_OMX;
    if (!m || !Is_One_Selected(*m, omx)) return nullptr;
    return &m->at(omx);
}

int32_t Single_Index(const a_oj_master& m) {
    int32_t omx = NULL_OMX;
    return Is_One_Selected(m, omx) ? omx : NULL_OMX;
}

int16_t S(a_slider_enum x) {
    return gs.slider_vals[x];
}

// The photo controls as they stand; the edge colours are the record's own until their colour
// bars exist.
a_photo_controls Photo_Controls(const a_spec& now) {
    a_photo_controls c{};
    c.size = S(PHOTO_SIZE_SLIDER);
    c.sizeh = S(PHOTO_SIZEH_SLIDER);
    c.sizev = S(PHOTO_SIZEV_SLIDER);
    c.angle = S(PHOTO_ANGLE_SLIDER);
    c.darkness = S(PHOTO_DARKNESS_SLIDER);
    c.opacity = S(PHOTO_OPACITY_SLIDER);
    c.corner = S(PHOTO_CORNER_SLIDER);
    c.feather = S(PHOTO_FEATHER_SLIDER);
    c.edge_kind = gs.grid_vals[PHOTO_EDGE_GRID];
    c.edge_border = S(PHOTO_EDGE_BORDER_SLIDER);
    c.edge_outline = S(PHOTO_EDGE_OUTLINE_SLIDER);
    c.edge_scallop = S(PHOTO_EDGE_SCALLOP_SLIDER);
    c.edge_rough = S(PHOTO_EDGE_ROUGH_SLIDER);
    c.color_sat = S(COLOR_SAT_SLIDER);
    c.color_hue = S(COLOR_HUE_SLIDER);
    c.color_dist = S(COLOR_DIST_SLIDER);
    c.shad_dx = S(PHOTO_SHAD_DX_SLIDER);
    c.shad_dy = S(PHOTO_SHAD_DY_SLIDER);
    c.shad_opacity = S(PHOTO_SHAD_OPACITY_SLIDER);
    c.shad_radius = S(PHOTO_SHAD_RADIUS_SLIDER);
    c.transp = gs.toggle_vals[PHOTO_TRANSP_TOGGLE];
    c.shadow = gs.toggle_vals[PHOTO_SHAD_TOGGLE];
    c.constrain = gs.toggle_vals[PHOTO_CONSTRAIN_TOGGLE];
    c.edge_bord_color = now.edge_bord_color;
    c.edge_outl_color = now.edge_outl_color;
    return c;
}

void Show_Photo(const a_spec& spec) {
    const a_photo_controls c = PH_To_Sliders(spec);
    const std::pair<a_slider_enum, int16_t> sliders[] = {
        {PHOTO_SIZE_SLIDER, c.size},
        {PHOTO_SIZEH_SLIDER, c.sizeh},
        {PHOTO_SIZEV_SLIDER, c.sizev},
        {PHOTO_ANGLE_SLIDER, c.angle},
        {PHOTO_DARKNESS_SLIDER, c.darkness},
        {PHOTO_OPACITY_SLIDER, c.opacity},
        {PHOTO_CORNER_SLIDER, c.corner},
        {PHOTO_FEATHER_SLIDER, c.feather},
        {PHOTO_EDGE_BORDER_SLIDER, c.edge_border},
        {PHOTO_EDGE_OUTLINE_SLIDER, c.edge_outline},
        {PHOTO_EDGE_SCALLOP_SLIDER, c.edge_scallop},
        {PHOTO_EDGE_ROUGH_SLIDER, c.edge_rough},
        {COLOR_SAT_SLIDER, c.color_sat},
        {COLOR_HUE_SLIDER, c.color_hue},
        {COLOR_DIST_SLIDER, c.color_dist},
        {PHOTO_SHAD_DX_SLIDER, c.shad_dx},
        {PHOTO_SHAD_DY_SLIDER, c.shad_dy},
        {PHOTO_SHAD_OPACITY_SLIDER, c.shad_opacity},
        {PHOTO_SHAD_RADIUS_SLIDER, c.shad_radius},
    };
    for (const auto& [x, v] : sliders)
        Slider_Blast(x, v);
    Toggle_Blast(PHOTO_TRANSP_TOGGLE, c.transp);
    Toggle_Blast(PHOTO_SHAD_TOGGLE, c.shadow);
    Toggle_Blast(PHOTO_CONSTRAIN_TOGGLE, c.constrain);
    Grid_Blast(PHOTO_EDGE_GRID, c.edge_kind);
}

void Show_Symbol(const a_spec& spec) {
    const a_symbol_controls c = Symbol_To_Sliders(spec);
    Slider_Blast(SYMBOL_SIZE_SLIDER, c.size);
    Slider_Blast(SYMBOL_ANGLE_SLIDER, c.angle);
    Slider_Blast(SYMBOL_OPACITY_SLIDER, c.opacity);
}

// The text controls of g_text onto the interface's controls, and back.
void Show_Text_Controls(const a_text_controls& c) {
    for (int p = 0; p < NTEXTPARAMS; ++p)
        Slider_Blast(a_slider_enum(TEXT_PARAMS[p].slider), c.value[p]);
    Toggle_Blast(TEXT_BOLD_TOGGLE, c.bold);
    Toggle_Blast(TEXT_ITAL_TOGGLE, c.ital);
    Toggle_Blast(TEXT_GLOW_TOGGLE, c.glow);
    Toggle_Blast(TEXT_SHAD_TOGGLE, c.shad);
    Toggle_Blast(TEXT_OUTL_TOGGLE, c.outl);
    Grid_Blast(TEXT_LAYOUT_GRID, c.layout);
    Grid_Blast(TEXT_HJUST_GRID, c.hjust);
    Grid_Blast(TEXT_VJUST_GRID, c.vjust);
    Grid_Blast(TEXT_CJUST_GRID, c.cjust);
}

void Take_Text_Controls(a_text_controls& c) {
    for (int p = 0; p < NTEXTPARAMS; ++p)
        c.value[p] = S(a_slider_enum(TEXT_PARAMS[p].slider));
    c.bold = gs.toggle_vals[TEXT_BOLD_TOGGLE];
    c.ital = gs.toggle_vals[TEXT_ITAL_TOGGLE];
    c.glow = gs.toggle_vals[TEXT_GLOW_TOGGLE];
    c.shad = gs.toggle_vals[TEXT_SHAD_TOGGLE];
    c.outl = gs.toggle_vals[TEXT_OUTL_TOGGLE];
    c.layout = uint8_t(gs.grid_vals[TEXT_LAYOUT_GRID]);
    c.hjust = uint8_t(gs.grid_vals[TEXT_HJUST_GRID]);
    c.vjust = uint8_t(gs.grid_vals[TEXT_VJUST_GRID]);
    c.cjust = uint8_t(gs.grid_vals[TEXT_CJUST_GRID]);
}

// A photo or symbol control moved: the single selected object of that kind takes the controls'
// values and shows them back, its old and new areas are drawn anew.
void Delta_Picture(a_oj_kind kind) {
    a_oj_master* m = nullptr;
    a_oj_item* it = Single_Selected(m);
    if (!it || it->kind != kind || !it->ph) return;
    Obj_Hook(&a_oj_hooks::post_render, it->ph->dst_box);
    a_spec& spec = it->ph->spec;
    if (kind == PHOTO_BLOCK) {
        Sliders_To_PH(Photo_Controls(spec), spec);
    } else {
        const a_symbol_controls c{S(SYMBOL_SIZE_SLIDER), S(SYMBOL_ANGLE_SLIDER), S(SYMBOL_OPACITY_SLIDER),
                                  spec.symbol_color};
        Sliders_To_Symbol(c, spec);
    }
    Photo_Merge(*m, Single_Index(*m), false);
    // The controls show what the object took (with the constrain toggle, both sizes).
    if (kind == PHOTO_BLOCK)
        Show_Photo(spec);
    else
        Show_Symbol(spec);
}

// A text control moved: the selected text takes the controls; the controls show what the text
// made of them (a size above its layout's largest comes back lowered). Moving a glow, shadow
// or outline slider (effect) switches its effect on.
void Delta_Text(int effect, bool layout = false) {
    a_unit_content* c = Current_Content();
    if (!c) return;
    Take_Text_Controls(g_text.controls);
    if (effect >= 0) Effect_Slider_Moved(g_text.controls, a_text_param(effect));
    if (layout) Text_Layout_Chosen(g_text.controls, g_text.controls.layout);
    Show_Text_Controls(g_text.controls);
    if (Delta_Text_Major(c->oj, NO_COLORBAR)) Show_Text_Controls(g_text.controls);
}

} // namespace

std::string Calc_Default_PStatus(const a_oj_master& m) {
    const int32_t omx = Single_Index(m);
    if (omx == NULL_OMX) return {};
    const a_oj_item& it = m.at(omx);
    if (it.kind == TEXT_BLOCK) return "Text object";
    if (it.kind == PAINT_BLOCK || !it.ph) return "Paint layer";
    a_ph_rec& ph = *it.ph;
    std::string text;
    switch (ph.spec.source.kind) {
    case SOURCE_EXTFILE: {
        const unsigned char* name = ph.spec.source.path.name;
        const std::string path(reinterpret_cast<const char*>(name + 1), name[0]);
        text = path.substr(path.find_last_of('/') + 1);
        break;
    }
    case SOURCE_CLIPBOARD:
        text = "Clipboard";
        break;
    case SOURCE_COLLAGE:
        text = "Collage";
        break;
    case SOURCE_NULL:
        return it.kind == SLOT_BLOCK ? "Empty" : "";
    default:
        break;
    }
    int32_t w = 0, h = 0;
    if (!PH_Source_Size(ph, w, h) || !PH_Picture_Held(ph)) return text + " (MISSING)";
    return text + "  " + std::to_string(w) + " x " + std::to_string(h);
}

void Load_Selection_Controls() {
    a_oj_master* m = nullptr;
    a_oj_item* it = Single_Selected(m);
    PStatus_Set(m ? Calc_Default_PStatus(*m) : std::string());
    if (!it) return;
    if ((it->kind == PHOTO_BLOCK || it->kind == SLOT_BLOCK) && it->ph) Show_Photo(it->ph->spec);
    if (it->kind == SYMBOL_BLOCK && it->ph) Show_Symbol(it->ph->spec);
    if (it->kind == TEXT_BLOCK && it->om) {
        OM_To_Sliders(*it->om, g_text.palette, g_text.controls);
        Show_Text_Controls(g_text.controls);
    }
}

void Bind_Object_Controls() {
    const auto photo = [] { Delta_Picture(PHOTO_BLOCK); };
    const auto symbol = [] { Delta_Picture(SYMBOL_BLOCK); };
    for (a_control_proc p : {PROC_DELTA_PHOTO, PROC_DELTA_PHOTO_SHADOW, PROC_DO_PHOTO_SHAD_TOGGLE,
                             PROC_TRACK_PHOTO_GEOM, PROC_STOP_PHOTO_GEOM})
        Proc_Bind_Action(p, photo);
    for (a_control_proc p : {PROC_DELTA_SYMBOL, PROC_TRACK_SYMBOL_GEOM, PROC_STOP_SYMBOL_GEOM})
        Proc_Bind_Action(p, symbol);
    Proc_Bind_Action(PROC_INIT_PHOTO_GEOM, [] {});
    Proc_Bind_Action(PROC_INIT_SYMBOL_GEOM, [] {});
    // The edge kind and the constrain toggle also change which rows the panel shows.
    for (a_control_proc p : {PROC_DELTA_EDGE, PROC_DELTA_CONSTRAIN})
        Proc_Bind_Action(p, [photo] {
            photo();
            SV_Set_Virtual(SV_CONFIG_LSIDE);
        });
    // The effect sliders name the parameter whose move switches their effect on (-1: none).
    const std::pair<a_control_proc, int> texts[] = {
        {PROC_DELTA_TEXT_MAJOR, -1},       {PROC_DELTA_SHAD, TP_SHAD_DX},  {PROC_DELTA_GLOW, TP_GLOW_OPACITY},
        {PROC_DELTA_OUTL, TP_OUTL_RADIUS}, {PROC_DO_TEXT_GLOW_TOGGLE, -1}, {PROC_DO_TEXT_SHAD_TOGGLE, -1},
        {PROC_DO_TEXT_OUTL_TOGGLE, -1},
    };
    for (const auto& [p, effect] : texts)
        Proc_Bind_Action(p, [effect = effect] { Delta_Text(effect); });
    Proc_Bind_Action(PROC_DELTA_HORZ_JUST, [] { Delta_Text(-1); });
    // A new layout also changes the size range and the panel's rows.
    Proc_Bind_Action(PROC_DELTA_TEXT_LAYOUT, [] {
        Delta_Text(-1, true);
        SV_Set_Virtual(SV_CONFIG_LSIDE);
    });
    Proc_Bind_Draw(PROC_PSTATUS_PAINT, PStatus_Paint);
}

} // namespace tamrin::ui
