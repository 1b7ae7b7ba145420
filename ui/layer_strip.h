#pragma once
// The layer bar in the window: the current unit's photos, symbols and paint layer, bottom
// first, each cell with a thumbnail, its layer number and a visibility eye. A click selects the
// object, a click on the eye hides or shows it, and dragging a cell to another place restacks.

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

void LayerBar_Paint(const Rect& nbounds);
bool LayerBar_MouseDown(const platform::a_mousestroke& stroke);
// Binds the layer bar's procedures (after Procs_Init).
void LayerStrip_Start();

} // namespace tamrin::ui
