#pragma once
// The photo, symbol and text controls in step with the selected object: a selection change
// shows the single selected object's settings on its controls (silently, no reaction and no
// undo step), and a control the user moves changes that object and marks it for drawing.

#include <string>

#include "content/object_table.h"

namespace tamrin::ui {

// Shows the single selected photo, symbol or text of the current unit on its controls; with no
// single selection the controls keep their values. Also sets the paint status line.
void Load_Selection_Controls();

// The description of the single selected object for the status line: "Text object", "Paint
// layer", or a picture's source (file name, "Clipboard", "Collage", nothing for art), two
// spaces and its size in pixels, " (MISSING)" when the picture cannot be found, "Empty" for an
// empty collage slot. Empty when not exactly one object is selected.
std::string Calc_Default_PStatus(const content::a_oj_master& m);

// Binds the reactions of the photo, symbol and text controls.
void Bind_Object_Controls();

} // namespace tamrin::ui
