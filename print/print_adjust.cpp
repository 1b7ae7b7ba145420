/*
 * Moves the print-adjust values between the panel and the open project's current media slot.
 * Load_Print_Adjust reads them, Delta_Print_Adjust stores each size slider move, and
 * Final_Print_Adjust hands the stored sizes to rendering and marks the outer masks for redrawing.
 */
#include "print/print_adjust.h"

#include <algorithm>

#include "document/doc.h"
#include "print/media.h"
#include "print/print_job.h"
#include "print/print_state.h"
#include "render/dirty.h"
#include "render/outer_mask.h"

using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::print {

a_adjust_range Outer_Adjust_Range(a_direct_print_kind kind) {
    // CD_DIRECT allows 100 to 120 mm with a default of 118 mm; every other kind allows 74 to 80 mm
    // with a default of 78 mm.
    return kind == CD_DIRECT ? a_adjust_range{1000, 1200, 1180} : a_adjust_range{740, 800, 780};
}

a_print_adjust Load_Print_Adjust() {
    a_print_adjust v;
    // With no open project, or on a sheet layout, the all-zero defaults are returned.
    if (!g_doc.doc_open || !Is_Direct_Print(g_doc.doc_template)) return v;
    const a_print_media_spec spec = Get_Media_Specs(g_doc.doc_template, g_doc.doc_mediax);
    v.inner = spec.adj[INNER_ADJ];
    v.outer = spec.adj[OUTER_ADJ];
    v.side = spec.adj[SIDE_ADJ];
    v.density = spec.adj[VESTA_DENSITY];
    v.quality = spec.adj[VESTA_QUALITY];
    return v;
}

void Delta_Print_Adjust(const a_print_adjust& values) {
    if (!g_doc.doc_open || !Is_Direct_Print(g_doc.doc_template)) return;
    const a_template& t = g_doc.doc_template;
    a_print_media_spec spec = Get_Media_Specs(t, g_doc.doc_mediax);
    // Rectangular card discs have no hole, so their stored inner size is left as it was.
    if (Calc_Direct_Print_KindT(t) != RECT_DIRECT) spec.adj[INNER_ADJ] = values.inner;
    spec.adj[OUTER_ADJ] = values.outer;
    spec.adj[SIDE_ADJ] = values.side;
    Set_Media_Specs(t, g_doc.doc_mediax, spec);
}

void Final_Print_Adjust() {
    if (!g_doc.doc_open) return;
    render::Render_Set_Shape(Job_Shape_Context(g_doc.doc_template));
    for (uint32_t ux = 1; ux <= g_doc.doc_template.nunits; ++ux)
        ++g_doc.unit(ux).layers[OUTERMASK_LAYER].targ_seq;
    if (g_doc.up) render::Unit_PostRender(*g_doc.up);
    if (g_print.hooks.media_changed) g_print.hooks.media_changed();
}

void Print_SelectMedia_Doc(int16_t slot) {
    if (!g_doc.doc_open) return;
    // Media_Slot turns an out-of-range slot into 0 before it is stored and passed on.
    g_doc.doc_mediax = Media_Slot(slot);
    Print_SelectMedia(Calc_Direct_Print_KindT(g_doc.doc_template), g_doc.doc_mediax);
    Final_Print_Adjust();
}

bool Set_Media_Name(const std::u16string& name) {
    if (!g_doc.doc_open || name.empty()) return false;
    a_print_media_spec spec = Get_Media_Specs(g_doc.doc_template, g_doc.doc_mediax);
    // Clearing the whole label first leaves no old characters after a shorter name. At most 63
    // units are copied, so the last unit stays zero.
    std::fill(std::begin(spec.label), std::end(spec.label), u'\0');
    std::copy_n(name.begin(), std::min<size_t>(name.size(), MEDIA_LABEL_LEN - 1), spec.label);
    Set_Media_Specs(g_doc.doc_template, g_doc.doc_mediax, spec);
    if (g_print.hooks.media_changed) g_print.hooks.media_changed();
    return true;
}

} // namespace tamrin::print
