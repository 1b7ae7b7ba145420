#include "document/doc.h"

#include "layouts/template_list.h"

using namespace tamrin::layouts;

namespace tamrin::document {

a_doc_rec g_doc;

namespace {

a_doc_hooks hooks;

Point Centre_Of(const Rect& r) {
    return MakePoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

} // namespace

void Doc_Init(const a_doc_hooks& h) {
    Doc_Reset();
    hooks = h;
}

void Doc_Reset() {
    Doc_Dispose();
    g_doc = a_doc_rec{};
}

void Doc_Shutdown() {
    Doc_Reset();
    hooks = a_doc_hooks{};
}

const a_doc_hooks& Doc_Hooks() {
    return hooks;
}

std::string Doc_Name_Changed(const std::string& newname) {
    std::string title = APP_DESCRIPTION;
    if (!newname.empty()) title += " - " + newname;
    if (hooks.set_title) hooks.set_title(title);
    return title;
}

bool Doc_New(const a_template& t) {
    if (!Is_Template_Usable(t)) return false;
    if (g_doc.doc_open) Doc_Dispose();
    g_doc.doc_new = true;
    g_doc.doc_template = t;
    g_doc.doc_path = UNTITLED_NAME;
    Doc_Name_Changed(g_doc.doc_path);
    New_Doc_Buffers();
    if (hooks.init_sp1) {
        hooks.init_sp1();
    } else {
        g_doc.doc_open = true;
        Select_Doc_Unit(1);
    }
    return true;
}

bool Proj_PickLayout2(uint32_t paperx) {
    if (paperx < 1 || paperx > Template_List_Count()) return false;
    static a_template expanded; // 14 KB: kept off the stack
    if (Expand_Template(Template_List_Get(paperx), expanded) != EXPAND_OK) return false;
    return Doc_New(expanded);
}

void Dispose_Unit_Content(a_doc_unit& up) {
    if (up.content && hooks.dispose_content) hooks.dispose_content(up);
    up.content = nullptr;
    up.paintinuse = false;
    Dispose_Static_Layers(up);
}

void Dispose_Doc_Buffers() {
    for (auto& u : g_doc.doc_units) {
        if (u) Dispose_Unit_Content(*u);
        u.reset();
    }
    g_doc.upx = 0;
    g_doc.up = nullptr;
}

void Doc_Dispose() {
    Dispose_Doc_Buffers();
    if (g_doc.doc_open && hooks.history_clear) hooks.history_clear();
    g_doc.doc_open = false;
}

void Null_Doc_Unit(uint32_t ux, uint32_t new_groupx) {
    a_doc_unit& u = g_doc.unit(ux);
    u.groupx = new_groupx;
    u.clonef = true;
    u.printf = true;
    Calc_Unit_Bounds(g_doc.doc_template.unit(ux), u.paintbounds);
    u.symmetry_center = u.ruler_origin = u.edit_focus = Centre_Of(u.paintbounds);
}

void New_Doc_Unit(uint32_t ux) {
    a_doc_unit& u = g_doc.unit(ux);
    u.clonef = false;
    u.printf = true;
    if (hooks.new_content) hooks.new_content(u, g_doc.doc_template.unit(ux));
    u.layers[TOTAL_LAYER].targ_seq = 1;
    u.layers[MINUS_LAYER].targ_seq = 1;
}

void New_Doc_Buffers() {
    const a_template& t = g_doc.doc_template;
    g_doc.doc_changed = false;
    g_doc.doc_ncopies = 1;
    g_doc.doc_mediax = hooks.current_medium ? hooks.current_medium(Calc_Direct_Print_KindT(t)) : 0;
    g_doc.upx = 0;
    g_doc.up = nullptr;
    uint32_t run = 0;
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        g_doc.doc_units[ux - 1] = std::make_unique<a_doc_unit>();
        const bool starts_run = ux == 1 || t.unit(ux).kind != t.unit(ux - 1).kind;
        run = starts_run ? 1 : run + 1;
        Null_Doc_Unit(ux, run);
        if (starts_run) New_Doc_Unit(ux);
    }
    if (hooks.history_start) hooks.history_start();
}

a_direct_print_kind Calc_Direct_Print_Kind() {
    return g_doc.doc_open ? Calc_Direct_Print_KindT(g_doc.doc_template) : NOT_DIRECT;
}

void Select_Doc_Unit(uint32_t newx) {
    if (newx == g_doc.upx || newx < 1 || newx > g_doc.doc_template.nunits) return;
    g_doc.upx = newx;
    g_doc.up = &g_doc.unit(newx);
    if (hooks.unit_selected) hooks.unit_selected(newx);
}

} // namespace tamrin::document
