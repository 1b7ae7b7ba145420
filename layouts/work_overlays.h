#pragma once
// The two overlays of the work area: the cut lines of the current unit and the alignment grid.
// Both draw into the current target in screen coordinates; what they read from the document,
// the preferences and the sliders comes in as inputs.

#include "layouts/template.h"
#include "layouts/unit_shape.h"
#include "platform/pixel.h"

namespace tamrin::layouts {

// Cut lines of unit ux of ctx.doc_template: its bled, nudged box is fitted onto sbounds (the
// unit's paint bounds on screen), so the cut line lies inside by the bleed. Dashed in color on
// white, with the disc crosshair. The mapping stack is left as it was found.
void Draw_CutLines(const a_shape_context& ctx, uint32_t ux, const Rect& sbounds,
                   platform::a_win_pixel32 cutlines_color);
void Draw_Cutlines2(const a_shape_context& ctx, uint32_t ux, platform::a_win_pixel32 cutlines_color);

struct a_grid_inputs {
    Rect paintbounds;                   // the unit's cell extent (0, 0, bottom, right)
    Point ruler_origin;                 // grid origin, cell coordinates
    a_coord_mapping to_screen;          // cell → screen (fdec 0, mult the zoom, origin cell 0's place)
    Rect view_bounds;                   // the view's screen area; lines are cut to it
    int32_t horz_count = 10;            // vertical lines per half width (slider, 1..)
    int32_t vert_count = 10;            // horizontal lines per half height
    int32_t dash = 10;                  // pixels painted in every 10 (10 = solid)
    int32_t opacity = 50;               // percent
    platform::a_win_pixel32 color = {}; // the grid colour preference
};

// Draws the grid in colour (is_mask false) or as opacity into an 8-bit mask (is_mask true).
// A step of 0 (a unit narrower than twice the count) draws the origin lines only.
void Draw_Grid_Lines(const a_grid_inputs& in, bool is_mask);
// One grid line at cell coordinate cell.h (vertical) or cell.v (horizontal); false, and
// nothing drawn, when the coordinate is outside 0 ≤ c < paintbounds' right (bottom).
bool Vert_Grid_Line(const a_grid_inputs& in, Point cell);
bool Horz_Grid_Line(const a_grid_inputs& in, Point cell);
// Sets the fore colour of a grid line: the origin darker in colour, 20 points more opaque.
void Calc_Grid_Color(const a_grid_inputs& in, bool is_origin, bool is_mask);
// Each channel 20 lower, not below 0.
void Calc_Darker_Color(platform::a_win_pixel32 base, platform::a_win_pixel32& dark);

} // namespace tamrin::layouts
