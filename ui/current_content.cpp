#include "ui/current_content.h"

#include "document/clone.h"
#include "document/doc.h"
#include "render/current_unit.h"

using namespace tamrin::document;

namespace tamrin::ui {

content::a_unit_content* Current_Content() {
    if (!g_doc.doc_open || g_doc.upx == 0) return nullptr;
    const uint32_t master = Find_Clone_Master(g_doc.upx);
    return master ? g_doc.unit(master).content : nullptr;
}

void With_Content(const std::function<void(content::a_unit_content&)>& change) {
    content::a_unit_content* c = Current_Content();
    if (!c) return;
    change(*c);
    render::All_Units_PostRender();
}

} // namespace tamrin::ui
