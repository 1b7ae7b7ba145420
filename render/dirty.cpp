#include "render/dirty.h"

#include "content/unit_content.h"
#include "render/merge_coords.h"

using namespace tamrin::document;
using namespace tamrin::content;

namespace tamrin::render {

void Add_Render_Dirty(a_doc_unit& up, const Rect& cells) {
    if (EmptyRect(cells)) return;
    UnionRect(up.render_dirty, cells, up.render_dirty);
}

void Unit_PostRender(a_doc_unit& up) {
    up.render_dirty = up.paintbounds;
    if (up.content) up.content->oj.seq = NextUniqueID();
}

void Obj_PostRender(a_doc_unit& up, int32_t omx) {
    if (!up.content || omx < 1 || omx > up.content->oj.nlist) return;
    a_oj_master& m = up.content->oj;
    switch (m.at(omx).kind) {
    case PHOTO_BLOCK:
    case SYMBOL_BLOCK:
    case TEXT_BLOCK:
        Add_Render_Dirty(up, Obj_BBox(m, omx));
        break;
    case PAINT_BLOCK:
        Unit_PostRender(up);
        break;
    default:
        break; // collage slots are invalidated by their collage
    }
    ++m.seq;
}

void Merge_PostRender(a_doc_unit& up, const Rect& mergebox) {
    if (EmptyRect(mergebox)) return;
    Add_Render_Dirty(up, MergeToCellRect(up, mergebox));
}

} // namespace tamrin::render
