#pragma once
// The sheet preview (CUSTOM_PREVIEW): the open project's sheet with every unit's content, its
// frame and its print checkbox carrying the unit's number. A press on a unit makes it
// current; a press on the current unit turns its printing on or off. Select All and Select
// None set every unit's print flag.
//
// Global record: the preview's cache of scaled unit contents (Sheet_Preview_Reset empties it).

#include <cstdint>

#include "layouts/template.h"
#include "layouts/unit_shape.h"
#include "platform/keys.h"
#include "render/preview_cache.h"
#include "ui/node_list.h"

namespace tamrin::ui {

void Sheet_Preview_Reset();
// Binds the draw, mouse and key procedures of the preview and the unit list.
void Bind_Sheet_View_Procs();
render::a_preview_cache& Sheet_Preview_Cache();

// The preview's mapping of sheet millimetres onto the node's bounds.
layouts::a_coord_mapping PrintPreview_Mapping(const Rect& nbounds);

// The checkbox of a unit box: its artwork in the picture (src), where it goes (dst) and the
// box its number is written in. Large for a box at least 138 × 60, small otherwise; centred,
// and moved left for every kind but the four discs (the small one always).
struct a_checkbox_bounds {
    Rect src, dst, num;
};
a_checkbox_bounds Calc_Checkbox_Bounds(a_tri_state state, bool printed, uint8_t kind, const Rect& ubox);

void Unit_CheckNum_Paint1(a_tri_state state, uint32_t ux, const Rect& ubox);
void Unit_Number_Paint1(a_tri_state state, uint32_t ux, const Rect& ubox);

void PrintPreview_Paint(const Rect& nbounds);
// Both views of the sheet drawn again (a unit, a flag or the current unit changed).
void Sheet_Views_Inval();
bool PrintPreview_MouseDown(const platform::a_mousestroke& stroke);
// Every unit printed (TRUE) or none; with a single unit only sound 136.
void PrintPreview_SetToggleStates(bool targstate);
inline void PrintPreview_Select_All() {
    PrintPreview_SetToggleStates(true);
}
inline void PrintPreview_Select_None() {
    PrintPreview_SetToggleStates(false);
}

} // namespace tamrin::ui
