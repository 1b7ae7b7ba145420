#include "ui/current_content.h"

#include "document/clone.h"
#include "document/doc.h"

using namespace tamrin::document;

namespace tamrin::ui {

content::a_unit_content* Current_Content() {
    if (!g_doc.doc_open || g_doc.upx == 0) return nullptr;
    const uint32_t master = Find_Clone_Master(g_doc.upx);
    return master ? g_doc.unit(master).content : nullptr;
}

} // namespace tamrin::ui
