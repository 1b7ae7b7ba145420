#pragma once
// Icon grids: a row or block of picture cells, one of which is the value (gs.grid_vals, the
// selected cell counted from 0), or one-cell grids whose highlight their state procedure gives.

#include <cstdint>

#include "ui/control_items.h"
#include "ui/node_services.h"

namespace tamrin::ui {

// The rectangle of cell e relative to the grid's origin: in the source picture (source TRUE,
// with the picture's own layout and gap; captioned grids share one cell picture) or on screen.
Rect Calc_Grid_Cell(bool source, a_grid_enum gridx, int16_t elementx);
int16_t Grid_Cell_Count(a_grid_enum gridx);

a_tri_state Grid_Get_State(a_grid_enum gridx, int16_t elementx);
bool Will_Grid_Change(a_grid_enum gridx, int16_t newval);
// A click on cell newval (also from menus and keys): records the undo operation, plays the
// grid sound, and sets the value when it changes. A click on the selected cell records the
// operation too.
void Grid_Click(a_grid_enum gridx, int16_t newval);
// Sets the value as a click does but records nothing and plays nothing.
void Grid_SetVal_Silent(a_grid_enum gridx, int16_t newval);
// Stores the value and invalidates the grid when it differs; no reaction.
void Grid_Blast(a_grid_enum gridx, int16_t newval);

void Grid_Paint(a_grid_enum gridx);
void Grid_Paint1(bool do_offscreen, a_grid_enum gridx, int16_t elementx);

// The dispatch entry for mouse events over a grid node.
void Grid_Track(a_track_event ev, const platform::a_mousestroke& stroke, a_grid_enum gridx);

} // namespace tamrin::ui
