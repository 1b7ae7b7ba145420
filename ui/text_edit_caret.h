#pragma once
// The caret of text editing in the document view: an I-beam turned with the character it
// stands before, blinking on the idle ticks (one second on, a quarter off). It is drawn with
// the view, so erasing it is drawing the view's pixels again.

#include "content/text_rec.h"
#include "platform/types.h"

namespace tamrin::ui {

// The eight outline points of the I-beam at base (screen) for a text s screen pixels high,
// turned by angle tenths of a degree counter-clockwise.
void Caret_Outline(Point base, double s, int32_t angle, Point out[8]);

// The blink step of the idle pass: sets the caret up when editing with an empty selection.
void Caret_Tick();
// Takes the caret off the screen; the next tick sets it up again.
void Caret_Inval();
// Draws the caret over the view's part dirtys (screen), when it is shown.
void Caret_Paint(const Rect& dirtys);

} // namespace tamrin::ui
