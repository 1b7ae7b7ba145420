#include "ui/label_paint.h"

#include <cstring>

#include "document/doc.h"
#include "layouts/template_name.h"
#include "platform/utf16.h"
#include "ui/control_items.h"
#include "ui/control_text.h"
#include "ui/label_text.h"

namespace tamrin::ui {

std::string Layout_Name_Shown() {
    const document::a_doc_rec& d = document::g_doc;
    if (!d.doc_open) return {};
    const char* label = d.doc_template.label;
    const std::string_view name(label, strnlen(label, sizeof d.doc_template.label));
    return platform::Utf16_To_Utf8(layouts::Filter_Template_Name(name, layouts::English_Layout_Texts()));
}

void Label_Paint(const a_node_rec& n) {
    uint16_t nx = 0;
    for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE && !nx; ++i)
        if (g_curr[i].loc == n.loc) nx = i;
    std::string text;
    if (!nx || !Label_Text(n.label_strx, text)) return;
    const bool off = Node_PushOff(nx);
    Draw_Node_Background(nx, n.nbounds);
    Draw_UString_Fit(static_cast<a_horz_just>(n.label_just), n.label_size, false,
                     platform::Utf8_To_Utf16(text), n.nbounds, n.label_fore);
    if (off) Node_PopAndUpdate();
}

} // namespace tamrin::ui
