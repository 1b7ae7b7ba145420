#pragma once
// Documents for the tests of the window: the plain-paper disc layout (two disc units, the
// second a clone), and one rectangular unit whose content holds an object table.

#include "content/unit_content.h"
#include "document/doc.h"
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

} // namespace tamrin::ui
