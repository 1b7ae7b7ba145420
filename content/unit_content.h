#pragma once
// What a unit holds beyond its pixels: the object table and the canvas choice. The document
// keeps it opaque and reaches it through its content plug-ins, which the program builds on
// these procedures.

#include <cstdint>

#include "decor/canvas.h"
#include "content/object_table.h"

namespace tamrin::content {

struct a_unit_content {
    a_oj_master oj;
    decor::a_cached_canvas canv;
};

// A new content: the paint-layer-only table and the canvas of the kind (white, unadjusted).
// The content is handed across to the document on purpose, as a bare pointer its plug-ins
// keep in the unit record (document/doc.h): Dispose_Unit_Content is its one disposer.
a_unit_content* New_Unit_Content(int32_t kind);
void Dispose_Unit_Content(a_unit_content*& c);
// A deep copy (objects with their records; the canvas choice, not its rendered copy).
a_unit_content* Copy_Unit_Content(const a_unit_content& src);
bool Unit_Content_Has_Objects(const a_unit_content& c);
// Whether the content holds anything: objects or slots, or a canvas other than none (the
// paint layer's pixels are the document's to check).
bool Unit_Content_Has_Anything(const a_unit_content& c);
// Equal as the clone switch compares units: the same canvas choice and tables of the same
// length whose entries have the same kinds in the same order (places and sizes not compared).
bool Unit_Contents_Equal(const a_unit_content& a, const a_unit_content& b);

} // namespace tamrin::content
