#pragma once
// Merge coordinates: the pixels of a unit's screen composite (its TOTAL_LAYER world), either
// the unit's own cell grid or a proportionally reduced copy of it.

#include "document/doc.h"

// h × total.right div paint.right (likewise v) when the composite is narrower than the
// unit; unchanged otherwise. Products are formed in 64 bits.
Point CellToMerge(const a_doc_unit& up, Point cell);
Rect CellToMergeRect(const a_doc_unit& up, const Rect& cells);
Point MergeToCell(const a_doc_unit& up, Point merge);
Rect MergeToCellRect(const a_doc_unit& up, const Rect& merge);
// Whether the composite is smaller than the unit (a zoomed-out view).
bool Is_Merge_Reduced(const a_doc_unit& up);
