#include "ui/print_panel.h"

#include "document/doc.h"
#include "platform/host.h"
#include "platform/utf16.h"
#include "print/media.h"
#include "print/nudge.h"
#include "print/print_adjust.h"
#include "ui/control_procs.h"
#include "ui/control_slider.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/statevar.h"

using namespace tamrin::print;

namespace tamrin::ui {

namespace {

bool Shift_Held() {
    return platform::g_host && (platform::g_host->Mouse_State().mods & platform::HOSTMOD_SHIFT) != 0;
}

// The size sliders of disc printers as they stand (density and quality are the special
// printers' own and stay as stored).
a_print_adjust Adjust_From_Sliders() {
    a_print_adjust a = Load_Print_Adjust();
    a.inner = gs.slider_vals[PRINT_INNERD_SLIDER];
    const bool rect = layouts::Calc_Direct_Print_KindT(document::g_doc.doc_template) == layouts::RECT_DIRECT;
    a.outer = gs.slider_vals[rect ? PRINT_WIDTH_SLIDER : PRINT_OUTERD_SLIDER];
    a.side = gs.slider_vals[rect ? PRINT_HEIGHT_SLIDER : PRINT_BIZSIDE_SLIDER];
    return a;
}

void Adjust_To_Sliders() {
    const a_print_adjust a = Load_Print_Adjust();
    if (a.outer == 0) return; // a sheet layout has no sizes to show
    const bool rect = layouts::Calc_Direct_Print_KindT(document::g_doc.doc_template) == layouts::RECT_DIRECT;
    Slider_Blast(PRINT_INNERD_SLIDER, a.inner);
    Slider_Blast(rect ? PRINT_WIDTH_SLIDER : PRINT_OUTERD_SLIDER, a.outer);
    Slider_Blast(rect ? PRINT_HEIGHT_SLIDER : PRINT_BIZSIDE_SLIDER, a.side);
}

} // namespace

void Print_Panel_Changed() {
    SV_Set_Virtual(SV_CONFIG_LSIDE);
    Edit_InvalAll();
}

void Bind_Print_Panel() {
    const std::pair<a_control_proc, a_nudge_dir> nudges[] = {
        {PROC_PRINT_NUDGE_U, NUDGE_UP},    {PROC_PRINT_NUDGE_D, NUDGE_DOWN},
        {PROC_PRINT_NUDGE_L, NUDGE_LEFT},  {PROC_PRINT_NUDGE_R, NUDGE_RIGHT},
        {PROC_PRINT_NUDGE_0, NUDGE_RESET},
    };
    for (const auto& [p, dir] : nudges)
        Proc_Bind_Action(p, [dir = dir] {
            if (document::g_doc.doc_open) Print_Nudge(dir, Shift_Held());
        });
    Proc_Bind_Action(PROC_PRINT_SELECTMEDIA, [] {
        if (!document::g_doc.doc_open) return;
        Print_SelectMedia_Doc(gs.grid_vals[PRINT_MEDIA_GRID]);
        Adjust_To_Sliders();
        Final_Print_Adjust();
        Print_Panel_Changed();
    });
    Proc_Bind_Text(PROC_CALC_MEDIA_NAME, [](int16_t element) {
        if (!document::g_doc.doc_open) return std::string();
        const a_print_media_spec spec = Get_Media_Specs(document::g_doc.doc_template, element);
        size_t n = 0; // the label ends at its zero, or at the field's end
        while (n < size_t(MEDIA_LABEL_LEN) && spec.label[n] != 0)
            ++n;
        return platform::Utf16_To_Utf8(std::u16string_view(spec.label, n));
    });
    const auto moved = [] {
        if (document::g_doc.doc_open) Delta_Print_Adjust(Adjust_From_Sliders());
    };
    const auto settled = [] {
        if (document::g_doc.doc_open) Final_Print_Adjust();
    };
    Proc_Bind_Action(PROC_DELTA_PRINT_ADJUST, moved);
    Proc_Bind_Action(PROC_FINAL_PRINT_ADJUST, settled);
    Proc_Bind_Action(PROC_JUMP_PRINT_ADJUST, [moved, settled] {
        moved();
        settled();
    });
}

} // namespace tamrin::ui
