#pragma once
// Documents for the tests of the window: the plain-paper disc layout (two disc units, the
// second a clone), and one rectangular unit whose content holds an object table.

#include <functional>
#include <utility>

#include "content/object_table.h"
#include "content/text_state.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "layouts/layout_lookup.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"

namespace tamrin::ui {

inline bool Open_Disc_Document() {
    document::Doc_Init(document::a_doc_plugins{});
    layouts::Build_Template_List();
    return document::Proj_PickLayout2(
        layouts::Find_Template_By_Name("-AAA_CD00A4_", layouts::English_Layout_Texts()));
}

// One 80 × 50 mm rectangular unit on A4, current, with its content (canvas and object table).
inline bool Open_Rect_Document() {
    document::a_doc_plugins plugins;
    plugins.new_content = [](document::a_doc_unit& u, const layouts::a_unit& spec) {
        u.content = content::New_Unit_Content(spec.kind);
    };
    plugins.dispose_content = [](document::a_doc_unit& u) { content::Dispose_Unit_Content(u.content); };
    document::Doc_Init(plugins);
    layouts::a_template t{};
    t.nunits = 1;
    t.papersize = a_fpoint{210.0f, 297.0f};
    t.units[0].kind = layouts::UNIT_RECT;
    t.units[0].bbox = a_frect{0.0f, 0.0f, 80.0f, 50.0f};
    if (!document::Doc_New(t)) return false;
    document::Select_Doc_Unit(1);
    return document::g_doc.up != nullptr;
}

// The modules a document with objects needs (the render cache, texts, the object table with the
// text operations and the given selection hook), then the rectangular document opened on them.
inline bool Start_Object_Document(std::function<void()> selection_changed = {}) {
    effects::Cache_Init(int64_t(1) << 30, nullptr);
    content::Text_Init(content::a_text_inputs{});
    content::a_oj_hooks oh;
    oh.selection_changed = std::move(selection_changed);
    oh.text = content::Text_Table_Ops();
    content::Obj_Init(oh);
    content::g_oj.curr_kindset = content::KINDSET_OBJECTS;
    return Open_Rect_Document();
}

// Closes the document and stops those modules in reverse order.
inline void Stop_Object_Document() {
    document::Doc_Shutdown();
    content::Obj_Shutdown();
    content::Text_Shutdown();
    effects::Cache_Shutdown();
}

} // namespace tamrin::ui
