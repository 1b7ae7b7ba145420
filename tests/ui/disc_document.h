#pragma once
// A document on the plain-paper disc layout (two disc units, the second a clone), for the
// tests of the window.

#include "document/doc.h"
#include "layouts/template_list.h"

namespace tamrin::ui {

inline bool Open_Disc_Document() {
    document::Doc_Init(document::a_doc_hooks{});
    layouts::Build_Template_List();
    return document::Proj_PickLayout2(layouts::Find_Template_Key("-AAA_CD00A4_"));
}

} // namespace tamrin::ui
