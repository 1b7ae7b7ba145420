#pragma once
// Drawing canvases: the part of a prepared canvas picture that fills a unit (the cover rule,
// or a fixed part when the picture was borrowed from another family), solid canvases, the
// unit's cached canvas world, and the cells of the canvas bar. Everything draws into the
// current drawing target; rectangles are in its coordinates.

#include <cstdint>

#include "decor/canvas.h"
#include "platform/types.h"

namespace tamrin::decor {

// The part of the prepared picture P (bounds pbounds) to scale into dest for a unit of the
// given kind. full_family is the family the picture was found in, own_family the family of
// the chosen key. The answer always lies inside pbounds.
Rect Canvas_Source_Rect(int32_t kind, int16_t full_family, int16_t own_family, const Rect& pbounds,
                        const Rect& dest);

// Draws the canvas picture of cv to fill dest. A key without any picture paints dest white
// (after the internal-error hook: Canvas_Verify is to prevent it).
void Render_Picture_Canvas(int32_t kind, const a_canvas_spec& cv, const Rect& dest);
// Paints dest in the canvas colour (hue, distance and darkness of cv).
void Render_Solid_Canvas(const a_canvas_spec& cv, const Rect& dest);
platform::a_win_pixel32 Solid_Canvas_Colour(const a_canvas_spec& cv);

// Draws the part s of unit canvas canv (total: the unit's whole rectangle) into the current
// target. With cachef the picture is rendered once per choice and size into canv's cached
// world and then copied; without it, it is drawn directly over total.
void Render_Canvas(bool cachef, int32_t kind, a_cached_canvas& canv, const Rect& s, const Rect& total);

// One cell of the canvas bar: light grey, with the canvas's bar picture centred at its size.
void Canvas_DrawElement(int32_t kind, int32_t canvx, const Rect& destrect);

} // namespace tamrin::decor
