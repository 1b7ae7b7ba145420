#include "app/doc_plugins.h"

#include "content/unit_content.h"

using namespace tamrin::document;
using namespace tamrin::content;

namespace tamrin::app {

a_doc_plugins Content_Doc_Plugins() {
    a_doc_plugins p;
    p.new_content = [](a_doc_unit& up, const layouts::a_unit& spec) {
        up.content = New_Unit_Content(spec.kind);
    };
    p.dispose_content = [](a_doc_unit& up) { Dispose_Unit_Content(up.content); };
    p.copy_content = [](const a_doc_unit& src, a_doc_unit& dst) {
        if (src.content) dst.content = Copy_Unit_Content(*src.content);
    };
    p.has_content = [](const a_doc_unit& up) { return up.content && Unit_Content_Has_Anything(*up.content); };
    p.equal_content = [](const a_doc_unit& a, const a_doc_unit& b) {
        if (a.paintinuse || b.paintinuse) return false;
        if (!a.content || !b.content) return a.content == b.content;
        return Unit_Contents_Equal(*a.content, *b.content);
    };
    return p;
}

} // namespace tamrin::app
