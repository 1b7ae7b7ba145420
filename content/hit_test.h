#pragma once
// Finding the object under a cell, and the status text of an object under the mouse.

#include <string>

#include "content/object_table.h"

namespace tamrin::content {

enum a_obj_part {
    NO_PART,
    ULCORNER_PART,
    URCORNER_PART,
    LRCORNER_PART,
    LLCORNER_PART,
    DRAG_PART,
    CONTENT_PART
};

// Walks the selectable entries from the top down; each hit scores its box area plus 100 per
// entry visited; the lowest score wins (the higher entry on ties). NULL_OMX when nothing.
int32_t Obj_Find(const a_oj_master& m, Point cell, a_obj_part& part);

// "Text object", "Paint layer", or the source ("" for art, the file name, "Clipboard",
// "Collage"), two spaces, "W x H"; " (MISSING)" or "Empty" when there is no picture.
std::string Calc_Hover_PStatus(a_oj_master& m, int32_t omx);

} // namespace tamrin::content
