#pragma once
// The selection frames of a unit's objects, drawn over the view into the current target.

#include <functional>

#include "content/object_table.h"

namespace tamrin::content {

// Draws the frames of the objects whose box meets dirty (cells): with all_frames, those of the
// unselected objects first (grey), then the selected ones (blue; a single selected photo or
// symbol that is not turned also gets its four corner handles). to_screen maps cells to
// window pixels.
void Enum_Draw_Frames(const a_oj_master& m, const Rect& dirty, bool all_frames,
                      const std::function<Rect(const Rect& cells)>& to_screen);

// The object's box in cells (texts through the text module; empty without one).
Rect Obj_Box(const a_oj_item& it);

} // namespace tamrin::content
