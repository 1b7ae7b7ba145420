#include "ui/control_bindings.h"

#include <functional>

#include "content/arrange.h"
#include "content/selection.h"
#include "content/unit_content.h"
#include "decor/canvas.h"
#include "decor/stamp.h"
#include "document/clone.h"
#include "document/doc.h"
#include "render/current_unit.h"
#include "ui/control_buttons.h"
#include "ui/control_procs.h"
#include "ui/current_content.h"
#include "ui/window_reactions.h"
#include "ui/control_slider.h"
#include "ui/interface_rec.h"
#include "ui/slider_math.h"
#include "ui/string_list.h"

using namespace tamrin::content;
using namespace tamrin::decor;
using namespace tamrin::document;

namespace tamrin::ui {

namespace {

constexpr int16_t TEXT_SEVENTH_GRADIENT = 476;
constexpr int16_t SEVENTH_GRADIENT_CELL = 6;

a_canvas_sliders Canvas_Sliders() {
    return {gs.slider_vals[CANV_DARKNESS_SLIDER], gs.slider_vals[CANV_FUZZ_IN_SLIDER],
            gs.slider_vals[CANV_FUZZ_OUT_SLIDER], gs.slider_vals[COLOR_SAT_SLIDER],
            gs.slider_vals[COLOR_HUE_SLIDER],     gs.slider_vals[COLOR_DIST_SLIDER]};
}

void Bind_Canvas() {
    const auto adjust = [] {
        With_Content([](a_unit_content& c) { Sliders_To_CV(Canvas_Sliders(), c.canv.cv); });
    };
    Proc_Bind_Action(PROC_DELTA_CANVAS, adjust);
    Proc_Bind_Action(PROC_CANVAS_FUZZ_DELTA, adjust);
    const std::pair<a_control_proc, void (*)(a_canvas_spec&)> commands[] = {
        {PROC_CANVAS_FLIPX, Canvas_FlipX},           {PROC_CANVAS_FLIPY, Canvas_FlipY},
        {PROC_CANVAS_INVERT, Canvas_Invert},         {PROC_CANVAS_ROTATE_CW, Canvas_Rotate_CW},
        {PROC_CANVAS_ROTATE_CCW, Canvas_Rotate_CCW},
    };
    for (const auto& [proc, command] : commands)
        Proc_Bind_Action(proc,
                         [command] { With_Content([command](a_unit_content& c) { command(c.canv.cv); }); });
}

void Bind_Objects() {
    const std::pair<a_control_proc, a_align_edge> aligns[] = {
        {PROC_ENUM_ALIGN_H_L, ALIGN_H_L}, {PROC_ENUM_ALIGN_H_C, ALIGN_H_C}, {PROC_ENUM_ALIGN_H_R, ALIGN_H_R},
        {PROC_ENUM_ALIGN_V_T, ALIGN_V_T}, {PROC_ENUM_ALIGN_V_C, ALIGN_V_C}, {PROC_ENUM_ALIGN_V_B, ALIGN_V_B},
    };
    for (const auto& [proc, edge] : aligns)
        Proc_Bind_Action(proc, [edge = edge] {
            With_Content([edge](a_unit_content& c) { Enum_Align(c.oj, edge, g_doc.up->paintbounds); });
        });
    Proc_Bind_Action(PROC_OBJ_SPREAD_H, [] {
        With_Content([](a_unit_content& c) { Obj_Spread(c.oj, true, g_doc.up->paintbounds); });
    });
    Proc_Bind_Action(PROC_OBJ_SPREAD_V, [] {
        With_Content([](a_unit_content& c) { Obj_Spread(c.oj, false, g_doc.up->paintbounds); });
    });
    Proc_Bind_Action(PROC_ENUM_OBJ_DUP, [] {
        With_Content([](a_unit_content& c) { Enum_Obj_Dup(c.oj, g_doc.up->paintbounds); });
    });
    Proc_Bind_Action(PROC_ENUM_OBJ_DEL, [] { With_Content([](a_unit_content& c) { Enum_Obj_Del(c.oj); }); });
    // The buttons are plain while their command can run, dimmed otherwise.
    const std::pair<a_control_proc, bool (*)(const a_oj_master&)> states[] = {
        {PROC_CALC_HILITE_SEL1, Calc_Hilite_Sel1},
        {PROC_CALC_HILITE_DEL, Calc_Hilite_Del},
        {PROC_CALC_HILITE_OBJNEW, Calc_Hilite_ObjNew},
        {PROC_CALC_HILITE_JUST1, Calc_Hilite_Just1},
    };
    for (const auto& [proc, enabled] : states)
        Proc_Bind_State(proc, [enabled = enabled](int16_t) {
            const a_unit_content* c = Current_Content();
            return c && enabled(c->oj) ? PLAIN_BUTTON : DIM_BUTTON;
        });
}

// The stamp warp lives in the stamp sliders and the two flip toggles.
a_warp_settings Warp_From_Controls() {
    a_warp_settings w;
    w.flipx = gs.toggle_vals[FLIPX_TOGGLE];
    w.flipy = gs.toggle_vals[FLIPY_TOGGLE];
    w.size = gs.slider_vals[STAMP_SIZE_SLIDER];
    w.rotate = gs.slider_vals[STAMP_ROTATE_SLIDER];
    w.stretch = gs.slider_vals[STAMP_STRETCH_SLIDER];
    w.darkness = gs.slider_vals[STAMP_DARKNESS_SLIDER];
    w.colorshift = gs.slider_vals[STAMP_COLORSHIFT_SLIDER];
    w.skewx = gs.slider_vals[STAMP_SKEWX_SLIDER];
    w.skewy = gs.slider_vals[STAMP_SKEWY_SLIDER];
    w.bendx = gs.slider_vals[STAMP_BENDX_SLIDER];
    w.bendy = gs.slider_vals[STAMP_BENDY_SLIDER];
    return w;
}

void Warp_To_Controls(const a_warp_settings& w) {
    Toggle_Blast(FLIPX_TOGGLE, w.flipx);
    Toggle_Blast(FLIPY_TOGGLE, w.flipy);
    Slider_Blast(STAMP_SIZE_SLIDER, w.size);
    Slider_Blast(STAMP_ROTATE_SLIDER, w.rotate);
}

void Bind_Stamp_Warp() {
    const std::pair<a_control_proc, void (*)(a_warp_settings&)> commands[] = {
        {PROC_STAMP_FLIPX, Stamp_FlipX},
        {PROC_STAMP_FLIPY, Stamp_FlipY},
        {PROC_STAMP_ROTATECW, Stamp_RotateCW},
        {PROC_STAMP_ROTATECCW, Stamp_RotateCCW},
    };
    for (const auto& [proc, command] : commands)
        Proc_Bind_Action(proc, [command = command] {
            a_warp_settings w = Warp_From_Controls();
            command(w);
            Warp_To_Controls(w);
        });
}

// The disc printer's switches: its speed and verify controls need burning on, its density and
// black-pen controls printing on, and its OK button one of the two.
void Bind_Disc_Printer() {
    const auto on_if = [](bool on) { return on ? PLAIN_BUTTON : DIM_BUTTON; };
    Proc_Bind_State(PROC_CALC_IS_JOLT_BURNING,
                    [on_if](int16_t) { return on_if(gs.toggle_vals[JOLT_BURN_TOGGLE]); });
    Proc_Bind_State(PROC_CALC_IS_JOLT_PRINTING,
                    [on_if](int16_t) { return on_if(gs.toggle_vals[JOLT_PRINT_TOGGLE]); });
    Proc_Bind_State(PROC_CALC_JOLT_OK_VIS, [](int16_t) {
        return gs.toggle_vals[JOLT_BURN_TOGGLE] || gs.toggle_vals[JOLT_PRINT_TOGGLE] ? PLAIN_BUTTON
                                                                                     : HIDDEN_BUTTON;
    });
}

} // namespace

void Bind_Control_Procs() {
    Bind_Canvas();
    Bind_Objects();
    Bind_Stamp_Warp();
    Bind_Disc_Printer();
    Proc_Bind_Action(PROC_CURR_UNIT_POSTRENDER, render::Curr_Unit_PostRender);
    Proc_Bind_Step(PROC_CALC_TEXT_INC, [](bool big, bool upwards) {
        return static_cast<int16_t>(Text_Size_Step(gs.slider_vals[TEXT_SIZE_SLIDER], big, upwards));
    });
    Proc_Bind_Text(PROC_GRAD_KIND_TEXT, [](int16_t e) {
        std::string s;
        Get_DLOG_String(s, e == SEVENTH_GRADIENT_CELL
                               ? TEXT_SEVENTH_GRADIENT
                               : static_cast<int16_t>(g_grid[GRAD_KIND_GRID].stringx + e));
        return s;
    });
}

void SV_Control_Reactions(a_sv_reactions& r) {
    r.toggle_repaint = [](a_statevar sx) {
        for (int t = 0; t < NTOGGLES; ++t)
            if (g_toggles[t].toggle_is_statevar && g_toggles[t].toggle_statevarx == sx)
                Toggle_Inval(static_cast<a_toggle_enum>(t));
    };
}

} // namespace tamrin::ui
