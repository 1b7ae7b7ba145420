#pragma once
// Marking what of a unit's screen composite is out of date (render_dirty, unit pixels).

#include "content/object_table.h"
#include "document/doc.h"

namespace tamrin::render {

void Add_Render_Dirty(document::a_doc_unit& up, const Rect& cells); // empty boxes are ignored
// The whole unit; the object table gets a fresh seq.
void Unit_PostRender(document::a_doc_unit& up);
// The object's box (photos, symbols, texts); the paint layer makes the whole unit dirty.
void Obj_PostRender(document::a_doc_unit& up, int32_t omx);
// A box in merge coordinates.
void Merge_PostRender(document::a_doc_unit& up, const Rect& mergebox);

} // namespace tamrin::render
