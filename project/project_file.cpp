/*
 * Releases a held document's units and looks up a stored picture by photo id with a linear search
 * that returns the first match, or null.
 */
#include "project/project_file.h"

#include "content/unit_content.h"
#include "document/static_layer.h"

namespace tamrin::project {

a_doc_owner::~a_doc_owner() {
    if (doc) Dispose_Units();
}

void a_doc_owner::Dispose_Units() {
    // Each unit's content and static layers are disposed of before the unit itself is reset; null
    // slots are skipped.
    for (auto& u : doc->doc_units) {
        if (!u) continue;
        content::Dispose_Unit_Content(u->content);
        document::Dispose_Static_Layers(*u);
        u.reset();
    }
}

const a_stored_image* Find_Image(const a_project_tables& t, uint16_t id) {
    for (const a_stored_image& im : t.images)
        if (im.id == id) return &im;
    return nullptr;
}

} // namespace tamrin::project
