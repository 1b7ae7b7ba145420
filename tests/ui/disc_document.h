#pragma once
// A document on the plain-paper disc layout (two disc units, the second a clone), for the
// tests of the window.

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

} // namespace tamrin::ui
