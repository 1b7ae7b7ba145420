/*
 * Starts and stops the program's modules in a fixed order and wires them to the interface. It
 * gives the object table hooks for sounds, alerts, redraws and undo steps, and gives the document
 * a listener and plug-ins. It also builds the state-variable references and reactions.
 * Modules_Init brings up control text, the render and stamp caches, borders, layouts, objects,
 * rendering and then the document. Modules_Stop releases them with the later modules first.
 * Init_SP1 resets the per-project interface state; it is given to the document as its init_sp1
 * plug-in, and it always ends in Init_SP2, which sets the rendering shape from the project's
 * layout.
 */
#include "app/module_start.h"

#include "app/app_prefs.h"
#include "app/doc_plugins.h"

#include <cstdio>

#include "app/app_alerts.h"
#include "content/unit_content.h"
#include "decor/border.h"
#include "decor/stamp.h"
#include "document/doc.h"
#include "history/history_op.h"
#include "effects/render_cache.h"
#include "layouts/coord_mapping.h"
#include "layouts/layout_lookup.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"
#include "platform/host.h"
#include "print/media.h"
#include "print/print_job.h"
#include "render/outer_mask.h"
#include "render/dirty.h"
#include "render/text_hook.h"
#include "content/text_state.h"
#include "platform/font_draw.h"
#include "ui/control_bindings.h"
#include "ui/control_font_text.h"
#include "ui/control_tables.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/examples_panel.h"
#include "ui/layout_picker.h"
#include "ui/sheet_preview.h"
#include "ui/sound_effect.h"
#include "ui/sv_reactions.h"
#include "ui/tools.h"
#include "ui/unit_list.h"
#include "ui/window_reactions.h"

using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

// The limit handed to the stamp cache at start-up; Init_SP2 leaves it unchanged for later
// projects.
constexpr int64_t CUSTOM_STAMP_LIMIT = 100000000;
// The object table's two sounds: one for a selection and one for anything it refuses.
constexpr int16_t SOUND_SELECT = 131, SOUND_REFUSED = 136;

// Stamp cache notices are written to standard error with the program's prefix rather than shown as
// alerts.
void Stamp_Notice(const char* text) {
    std::fprintf(stderr, "tamrin: %s\n", text);
}

// The controls' words in the interface font (the font layer is up by now).
a_font_control_text g_control_text;

// The undo step of each change the object table makes.
void Object_History(a_oj_history_op op) {
    // Entry i is the undo step for operation value i, so the order of this array is what maps each
    // object change to its history step.
    static const uint8_t steps[] = {
        history::OP_BLOCK_MOVEXY, history::OP_BLOCK_MOVEZ, history::OP_BLOCK_ALIGN,
        history::OP_BLOCK_SPREAD, history::OP_BLOCK_DEL,   history::OP_BLOCK_DUP,
        history::OP_SYMBOL_NEW,   history::OP_PHOTO_NEW,   history::OP_PHOTO_PASTE,
        history::OP_PHOTO_SIZE,   history::OP_SYMBOL_SIZE, history::OP_PHOTO_FLIP,
        history::OP_PHOTO_INVERT, history::OP_PHOTO_ANGLE, history::OP_PHOTO_FIXLINK,
        history::OP_PHOTO_CROP};
    // sizeof gives the element count here because the elements are one byte each; an operation
    // value past the end records no pending undo step.
    if (op < sizeof steps) SV_Set_Pending(steps[op]);
}

a_oj_hooks Object_Hooks() {
    a_oj_hooks h;
    // Only OBJ_SND_SELECT gets the select sound; every other object sound plays the refusal sound.
    h.sound = [](a_oj_sound s) { Sound_Effect(s == OBJ_SND_SELECT ? SOUND_SELECT : SOUND_REFUSED); };
    h.alert = [](const char* message) { Plain_Alert(message, ""); };
    // Rendered cells are marked dirty on the unit that is up; with no unit up the notice is
    // dropped.
    h.post_render = [](const Rect& cells) {
        if (g_doc.up) render::Add_Render_Dirty(*g_doc.up, cells);
    };
    h.selection_changed = Window_Selection_Changed;
    h.history = Object_History;
    h.text = Text_Table_Ops();
    // A negative inset grows the rectangle by margin on every side before invalidating, e.g. cells
    // 10..20 with margin 2 become 8..22.
    h.redraw_frame = [](const Rect& cells, int32_t margin) {
        Rect r = cells;
        InsetRect(r, -margin, -margin);
        Doc_InvalCells(r);
    };
    return h;
}

// What the program does when the document changes.
a_doc_listener Document_Listener() {
    a_doc_listener h;
    h.sound = [](int n) { Sound_Effect(static_cast<int16_t>(n)); };
    h.set_title = [](const std::string& title) {
        // The title is set only once a host exists; before that the change is ignored.
        if (platform::g_host) platform::g_host->Window_Set_Title(platform::MAIN_WINDOW, title);
    };
    h.unit_selected = [](uint32_t ux) {
        // The view's focus moves to the edit focus stored with the newly selected unit.
        Focus_Set(g_doc.unit(ux).edit_focus);
        SV_Set_Virtual(SV_CONFIG_ALL); // the fit zoom and the canvas panel follow the unit
    };
    h.changed_view = [] {
        Edit_InvalAll();
        Sheet_Views_Inval();
    };
    return h;
}

} // namespace

// The order matters: the control text comes first, objects and rendering come before the document
// that uses them, and the listener is added only after Doc_Init has set the document up.
void Modules_Init(int64_t physical_memory) {
    // Static, so the pointer handed to Cache_Init stays valid after this function returns.
    static const effects::a_missing_text_ops missing_words{platform::Interface_Text_Width,
                                                           platform::Interface_Draw_Text};
    Control_Text_Init(&g_control_text);
    effects::Cache_Init(physical_memory, &missing_words);
    decor::Stamp_Cache_Init(CUSTOM_STAMP_LIMIT, Stamp_Notice);
    decor::Border_Init();
    layouts::Mapping_Stack_Init();
    layouts::Build_Template_List(); // the layouts the picker and the command line offer
    Obj_Init(Object_Hooks());
    render::a_render_settings settings;
    settings.draw_text = render::Render_Text_Block;
    render::Render_Init(settings);
    a_doc_plugins plugins = Content_Doc_Plugins();
    plugins.init_sp1 = Init_SP1;
    // The document asks which media slot is current for a direct-print kind; the answer comes from
    // the print module.
    plugins.current_medium = [](layouts::a_direct_print_kind kind) {
        return print::Media_Current_Slot(kind);
    };
    Doc_Init(plugins);
    Doc_Add_Listener(Document_Listener());
}

a_doc_view_steps Document_View_Steps() {
    a_doc_view_steps view;
    view.view_focus = [] { return gs.view_focus; };
    view.set_edit_focus = Focus_Set;
    return view;
}

// Releases the modules with the later ones first: the sheet preview and the document before
// rendering and objects, and the caches and control text last.
void Modules_Stop() {
    Sheet_Preview_Reset();
    Doc_Shutdown();
    render::Render_Shutdown();
    Obj_Shutdown();
    Layout_Picker_Reset();
    Examples_Reset();
    layouts::Template_List_Reset();
    layouts::Mapping_Stack_Shutdown();
    decor::Border_Shutdown();
    decor::Stamp_Cache_Shutdown();
    effects::Cache_Shutdown();
    Control_Text_Reset();
}

// Starts from the gs bindings and adds the preference and document flags by address; all of them
// are globals, so the pointers stay valid.
a_sv_refs Program_Refs() {
    a_sv_refs r = SV_Gs_Refs();
    r.sound_option = &gs.pref.sound_option;
    r.history_option = &gs.pref.history_option;
    r.status_option = &gs.pref.status_option;
    r.doc_open = &g_doc.doc_open;
    r.doc_changed = &g_doc.doc_changed;
    return r;
}

// The framework reactions get the address of the document's open flag; history_emit is passed
// through as it is and may be any function the caller chooses.
a_sv_reactions Program_Reactions(void (*history_emit)(uint8_t op)) {
    a_sv_reactions r;
    SV_Framework_Reactions(r, &g_doc.doc_open);
    SV_Control_Reactions(r);
    SV_Window_Reactions(r);
    r.history_emit = history_emit;
    return r;
}

// The tool and zoom are set before Init_SV, and the unit list is cleared before the document is
// marked open. Unit 1 is then selected, and the virtual SV_CONFIG_ALL refreshes the views that
// follow the unit.
void Init_SP1() {
    SV_Set_Int(SV_TOOL_SELECTION, BRUSH_TOOL);
    SV_Set_Int(SV_ZOOM_IX, 0);
    Init_SV();
    UnitList_Reset();
    SV_Set_Bool(SV_DOC_OPEN, true);
    Select_Doc_Unit(1);
    SV_Set_Virtual(SV_CONFIG_ALL);
    Init_SP2();
}

void Init_SP2() {
    // The custom-stamp limit stays the start-up one. Disc printers show and print the disc at
    // the sizes of the project's medium.
    render::Render_Set_Shape(print::Job_Shape_Context(g_doc.doc_template));
}

bool Open_Start_Layout(const std::string& key) {
    // A result of 0 means no layout matched; the && then skips Proj_PickLayout2 altogether.
    const uint32_t found = layouts::Find_Template_By_Name(key, layouts::English_Layout_Texts());
    // The layout pick runs as one state-variable interaction, which is closed on both outcomes.
    SV_Begin_Interaction();
    const bool ok = found && Proj_PickLayout2(found);
    SV_End_Interaction();
    // Only a project that was actually opened is added to the recent layouts, by its label and the
    // size of the label's buffer.
    if (ok) App_Recent_Layout(g_doc.doc_template.label, sizeof g_doc.doc_template.label);
    if (!ok) std::fprintf(stderr, "tamrin: no usable layout has the sort key or label \"%s\"\n", key.c_str());
    return ok;
}

} // namespace tamrin::app
