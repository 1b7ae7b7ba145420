#pragma once
// Drawing the current art bar (its page of cells from the owners' drawing procedures, the
// selection frame), the mouse over it (cursor, tooltip target, a press choosing an element)
// and the text of an element's tooltip.

#include <cstdint>
#include <string>

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

// Paints the current bar as if it stood at bounds, into the current drawing target.
void Bar_Paint_Into(const Rect& bounds);
// The drawing procedure of the bar's custom item.
void Bar_Paint(const Rect& nbounds);
// The selection frame of element id (a bar at bounds): red when hilite, else removed.
void Bar_DrawElementFrame(const Rect& bounds, bool hilite, int16_t id);
// Hover (cursor and tooltip target) and presses over the bar.
bool Bar_MouseDown(const platform::a_mousestroke& stroke);
// Redefining user colour id (0..6) of colour bar `bar` through the colour chooser: a confirmed
// colour is stored and selected; either way the bar is drawn again and its own reaction runs.
void Bar_Redefine_User_Color(uint8_t bar, int16_t id);
// The tooltip of element id of bar; empty for a bar without element names.
std::string Bar_Tip_String(uint8_t bar, int16_t id);

} // namespace tamrin::ui
