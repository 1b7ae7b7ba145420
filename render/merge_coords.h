#pragma once
// Merge coordinates: the pixels of a unit's screen composite (its TOTAL_LAYER world), either
// the unit's own cell grid or a proportionally reduced copy of it.

#include "document/doc.h"

namespace tamrin::render {

// h × total.right div paint.right (likewise v) when the composite is narrower than the
// unit; unchanged otherwise. Products are formed in 64 bits.
Point CellToMerge(const document::a_doc_unit& up, Point cell);
Rect CellToMergeRect(const document::a_doc_unit& up, const Rect& cells);
Point MergeToCell(const document::a_doc_unit& up, Point merge);
Rect MergeToCellRect(const document::a_doc_unit& up, const Rect& merge);
// Whether the composite is smaller than the unit (a zoomed-out view).
bool Is_Merge_Reduced(const document::a_doc_unit& up);

} // namespace tamrin::render
