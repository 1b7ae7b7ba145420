#pragma once
// The selection frames of a unit's objects, drawn over the view into the current target.

#include <functional>

#include "content/object_table.h"
#include "content/text_marks.h"

namespace tamrin::content {

// Draws the frames of the objects whose box meets dirty (cells): with all_frames, those of the
// unselected objects first, then the selected ones. Photos and symbols: grey, or blue when
// selected (a single selected one that is not turned also gets its four corner handles);
// texts through the text module's frame. to_view maps cells to window pixels.
void Enum_Draw_Frames(const a_oj_master& m, const Rect& dirty, bool all_frames,
                      const a_cell_to_view& to_view);

// The object's box in cells (texts through the text module; empty without one).
Rect Obj_Box(const a_oj_item& it);

} // namespace tamrin::content
