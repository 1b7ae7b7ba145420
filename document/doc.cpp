/*
 * Holds the single document record g_doc, the installed content plug-ins and the list of
 * listeners. It opens new projects and projects read from files, builds and disposes of unit
 * records, and selects the current unit. A project is opened by disposing of any open one, setting
 * the template, building or taking unit records, starting the history, and then letting init_sp1
 * open it or opening it here on unit 1. Unit content is made and disposed of only through the
 * plug-ins.
 */
#include "document/doc.h"

#include <filesystem>

#include "document/clone.h"
#include "document/doc_notify.h"

#include "layouts/template_list.h"
#include "platform/fail.h"

using namespace tamrin::layouts;

namespace tamrin::document {

a_doc_rec g_doc;

namespace {

a_doc_plugins plugins;
std::vector<std::pair<a_doc_listener_id, a_doc_listener>> listeners;
// Ids are pre-incremented, so the first id is 1. Removal does not make an id available again.
a_doc_listener_id last_listener_id = 0;

Point Centre_Of(const Rect& r) {
    // Integer midpoint: left 0, right 600, top 0, bottom 400 gives (300, 200).
    return MakePoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

} // namespace

void Doc_Init(const a_doc_plugins& p) {
    // The reset comes before the install, so any open document is disposed of through the plug-ins
    // that made it.
    Doc_Reset();
    plugins = p;
}

void Doc_Reset() {
    // Content is disposed of before the record is cleared. Otherwise the unit records would be
    // dropped without the dispose plug-in running.
    Doc_Dispose();
    g_doc = a_doc_rec{};
}

void Doc_Shutdown() {
    Doc_Reset();
    plugins = a_doc_plugins{};
    listeners.clear();
}

a_doc_unit& a_doc_rec::unit(uint32_t ux) {
    // Any number outside 1..MAXNUNITS, or a slot without a record, goes to the spare. The spare is
    // emptied on every such call, so writes made through one bad call do not reach the next.
    if (ux >= 1 && ux <= MAXNUNITS && doc_units[ux - 1]) return *doc_units[ux - 1];
    platform::Internal_Error("Doc unit");
    static a_doc_unit spare;
    spare = a_doc_unit{}; // whatever an earlier caller left in it goes
    return spare;
}

const a_doc_unit& a_doc_rec::unit(uint32_t ux) const {
    return const_cast<a_doc_rec&>(*this).unit(ux);
}

const a_doc_plugins& Doc_Plugins() {
    return plugins;
}

a_doc_listener_id Doc_Add_Listener(const a_doc_listener& listener) {
    // Listeners are stored in the order they were added, which is the order Doc_Notify uses.
    listeners.emplace_back(++last_listener_id, listener);
    return last_listener_id;
}

void Doc_Remove_Listener(a_doc_listener_id id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

const std::vector<std::pair<a_doc_listener_id, a_doc_listener>>& Doc_Listeners() {
    return listeners;
}

std::string Doc_Name_Changed(const std::string& newname) {
    std::string title = APP_DESCRIPTION;
    if (!newname.empty()) title += " - " + newname;
    Doc_Notify(&a_doc_listener::set_title, title);
    return title;
}

bool Doc_New(const a_template& t) {
    // The template is checked before anything is disposed of, so a refusal leaves the open project
    // as it was.
    if (!Is_Template_Usable(t)) return false;
    if (g_doc.doc_open) Doc_Dispose();
    g_doc.doc_new = true;
    g_doc.doc_template = t;
    g_doc.doc_path = UNTITLED_NAME;
    Doc_Name_Changed(g_doc.doc_path);
    New_Doc_Buffers();
    if (plugins.init_sp1) {
        plugins.init_sp1();
    } else {
        g_doc.doc_open = true;
        Select_Doc_Unit(1);
    }
    return true;
}

void Doc_Open_Read(const a_template& t, std::unique_ptr<a_doc_unit> (&units)[MAXNUNITS],
                   const std::string& path, bool is_template, int16_t mediax) {
    if (g_doc.doc_open) Doc_Dispose();
    Dispose_Doc_Buffers();
    g_doc.doc_template = t;
    // Only the first nunits records are moved. Any slots in the caller's array beyond that are
    // left as they are.
    for (uint32_t ux = 1; ux <= t.nunits && ux <= MAXNUNITS; ++ux)
        g_doc.doc_units[ux - 1] = std::move(units[ux - 1]);
    g_doc.doc_path = path;
    g_doc.doc_new = is_template;
    g_doc.doc_changed = false;
    g_doc.doc_ncopies = 1;
    g_doc.doc_mediax = mediax;
    Doc_Name_Changed(std::filesystem::path(path).filename().string());
    // Clones are repaired before the history starts, so the mending is not recorded as a change.
    Repair_Doc_Units();
    Doc_Notify(&a_doc_listener::history_start);
    if (plugins.init_sp1) {
        plugins.init_sp1();
    } else {
        g_doc.doc_open = true;
        Select_Doc_Unit(1);
    }
}

bool Proj_PickLayout2(uint32_t paperx) {
    if (paperx < 1 || paperx > Template_List_Count()) return false;
    // The expanded template is held only until Doc_New copies it into g_doc.
    static a_template expanded; // 14 KB: kept off the stack
    if (Expand_Template(Template_List_Get(paperx), expanded) != EXPAND_OK) return false;
    return Doc_New(expanded);
}

void Dispose_Unit_Content(a_doc_unit& up) {
    // The pointer is nulled even when no dispose plug-in is installed.
    if (up.content) Doc_Run_Plugin(&a_doc_plugins::dispose_content, up);
    up.content = nullptr;
    up.paintinuse = false;
    Dispose_Static_Layers(up);
}

void Dispose_Doc_Buffers() {
    // Clears all MAXNUNITS slots, not only those below nunits, and then leaves no current unit.
    for (auto& u : g_doc.doc_units) {
        if (u) Dispose_Unit_Content(*u);
        u.reset();
    }
    g_doc.upx = NO_UNIT;
    g_doc.up = nullptr;
}

void Doc_Dispose() {
    Dispose_Doc_Buffers();
    // The history is cleared only when a project was open.
    if (g_doc.doc_open) Doc_Notify(&a_doc_listener::history_clear);
    g_doc.doc_open = false;
}

void Null_Doc_Unit(uint32_t ux, uint32_t new_groupx) {
    // Sets up a clone placeholder. Its symmetry centre, ruler origin and edit focus all start at
    // the middle of its canvas.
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
    // The content plug-in builds the unit from the template's spec for that unit.
    Doc_Run_Plugin(&a_doc_plugins::new_content, u, g_doc.doc_template.unit(ux));
    u.layers[TOTAL_LAYER].targ_seq = 1;
    u.layers[MINUS_LAYER].targ_seq = 1;
}

void New_Doc_Buffers() {
    const a_template& t = g_doc.doc_template;
    g_doc.doc_changed = false;
    g_doc.doc_ncopies = 1;
    // Without a medium plug-in the medium is 0.
    g_doc.doc_mediax = Doc_Ask_Plugin(&a_doc_plugins::current_medium, int16_t{0}, Calc_Direct_Print_KindT(t));
    g_doc.upx = NO_UNIT;
    g_doc.up = nullptr;
    uint32_t run = 0;
    // For kinds A, A, B the units get groupx 1, 2, 1. Units 1 and 3 receive content and unit 2
    // stays a clone.
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        g_doc.doc_units[ux - 1] = std::make_unique<a_doc_unit>();
        const bool starts_run = ux == 1 || t.unit(ux).kind != t.unit(ux - 1).kind;
        run = starts_run ? 1 : run + 1;
        Null_Doc_Unit(ux, run);
        if (starts_run) New_Doc_Unit(ux);
    }
    Doc_Notify(&a_doc_listener::history_start);
}

a_direct_print_kind Calc_Direct_Print_Kind() {
    return g_doc.doc_open ? Calc_Direct_Print_KindT(g_doc.doc_template) : NOT_DIRECT;
}

void Select_Doc_Unit(uint32_t newx) {
    // Because upx is set here, selecting the current unit again does not notify the listeners a
    // second time.
    if (newx == g_doc.upx || newx < 1 || newx > g_doc.doc_template.nunits) return;
    g_doc.upx = newx;
    g_doc.up = &g_doc.unit(newx);
    Doc_Notify(&a_doc_listener::unit_selected, newx);
}

} // namespace tamrin::document
