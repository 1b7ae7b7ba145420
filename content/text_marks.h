#pragma once
// What the document view draws over texts: their frames and their overflow marks, into the
// current target, through the view's mapping from cells to its pixels.

#include <cstdint>
#include <functional>

#include "content/object_table.h"
#include "content/text_rec.h"

namespace tamrin::content {

using a_cell_to_view = std::function<Point(Point cell)>;

// The frame 2 pixels thick: (255, 200, 0) for the text being edited, (240, 0, 0) for another
// highlighted text, (0, 240, 0) otherwise; solid when the text is visible, dashed when hidden.
void OM_Draw_Frame(const a_om_rec& om, bool hilite, bool editing, bool visible,
                   const a_cell_to_view& to_view);
// Every posted mark of the table's visible texts: a 16-pixel orange disc framed in black with a
// black plus sign.
void Draw_Overflow_Marks(const a_oj_master& m, const a_cell_to_view& to_view);

} // namespace tamrin::content
