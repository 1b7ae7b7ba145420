#pragma once
// The art bars' arithmetic: the grid of equal cells one page of a bar is laid out in, the cells
// of the colour palette, which element a cell shows, paging, and the moves of the arrow keys.
// Pure: a descriptor and the bar's rectangle in, rectangles and element numbers out.

#include <cstdint>
#include <optional>

#include "platform/types.h"
#include "ui/control_items.h"

namespace tamrin::ui {

// The element number that means no element.
constexpr int16_t NO_ELEMENT = -10000;
// The colour palette: 870 entries; 0..6 are the user's colours, 7 and 8 two wide cells.
constexpr int16_t NPALETTE = 870;
constexpr int16_t NUSER_COLORS = 7;
// The column of page buttons left of a bar that has more than one page.
constexpr int16_t PAGE_BUTTON_COLUMN = 57;

// The order of a bar's elements (a_grid_order of the control tables): LRTB along the rows,
// TBLR down the columns.

struct a_bar_row_desc {
    int16_t first_id = 0, last_id = -1; // the elements the bar offers
    int16_t ncells_h = 1, ncells_v = 1, ncells_tot = 1;
    int16_t cell_h = 0, cell_v = 0; // cell width and height
    int16_t cell_margin = 0;        // space between cells; the selection frame's thickness
    Point cell_indent{};            // offset of the first cell from the bar's corner
    int16_t nrows = 1;              // pages
    bool palette = false;           // laid out as the colour palette rather than a grid
    bool showselect = false;        // the selection is framed and the arrow keys move it
    bool resetsliders = false;      // a click resets the warp sliders
    int16_t stringx = 0;            // list-200 text naming an element in its tooltip; 0 none
    a_grid_order order = LRTB;
    int16_t rowstart_id = 0; // the element in the first cell of the page shown
};

// How a grid is laid out: updown leaves room for the page buttons; fixednum takes n1 × n2 as
// the counts of cells (else as the cell size); addcell spreads the leftover over the cells.
struct a_grid_request {
    bool updown = true, fixednum = false, addcell = true;
    int16_t n1 = 0, n2 = 0, margin = 0;
};

// The grid of a bar inside bar; a bar smaller than one cell keeps one cell of at least one
// pixel and no negative leftover.
void Calc_Desc(const Rect& bar, const a_grid_request& q, a_bar_row_desc& d);
// The palette: 126 × 7 cells on one page, without margin.
void Calc_Palette_Desc(const Rect& bar, a_bar_row_desc& d);

// Number of elements (0 for an empty range).
int16_t Bar_Element_Count(const a_bar_row_desc& d);
// The column (h) and row (v) of element id on the page shown; false outside the range or page.
bool Bar_IDToCell(const a_bar_row_desc& d, int16_t id, Point& cell);
Rect Bar_CellToRect(const a_bar_row_desc& d, const Rect& bar, Point cell);
Rect PaletteToRect(const a_bar_row_desc& d, const Rect& bar, int16_t id);
// The rectangle of element id (palette or grid); false when it has none on the page shown.
bool Bar_IDToRect(const a_bar_row_desc& d, const Rect& bar, int16_t id, Rect& r);
// The element whose cell, grown by the margin, holds p; NO_ELEMENT for none.
int16_t Bar_Element_At(const a_bar_row_desc& d, const Rect& bar, Point p);

// Pages: next after the last is the first; previous before the first is a last page that ends
// at last_id. Align moves the page to the one holding id (answers whether it moved); Find
// shows the page holding id, the first page for an id out of range. The page number from 0.
void Bar_NextRow(a_bar_row_desc& d);
void Bar_PrevRow(a_bar_row_desc& d);
bool Bar_Align_Row(a_bar_row_desc& d, int16_t id);
void Bar_Find_Row_Containing(a_bar_row_desc& d, int16_t id);
int16_t Bar_CalcSequence(const a_bar_row_desc& d);

// The arrow keys, Home and End on a bar that frames its selection.
enum a_bar_move : uint8_t { MOVE_UP, MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT, MOVE_HOME, MOVE_END };
struct a_bar_target {
    int16_t id;
    bool wrapped; // moved past an end and came round to the other
};
// Nothing for a bar without a framed selection or without elements.
std::optional<a_bar_target> Bar_Move_Target(const a_bar_row_desc& d, int16_t selection, a_bar_move m);

} // namespace tamrin::ui
