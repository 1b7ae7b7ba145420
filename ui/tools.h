#pragma once
// The tools, rings, art bars and fill kinds the panels are chosen by: the tool table's rings,
// which bars each ring offers, and the tool in effect of every phase.

#include <cstdint>

namespace tamrin::ui {

enum a_tool : uint8_t {
    BRUSH_TOOL = 0,
    ERASER_TOOL,
    SPRAY_TOOL,
    SPOLYGON_TOOL,
    SOVAL_TOOL,
    SFURTER_TOOL,
    SRECT_TOOL,
    GRABBER_TOOL,
    STAMP_TOOL,
    SELECT_TOOL,
    BUCKET_TOOL,
    LINE_TOOL,
    FOVAL_TOOL,
    FFURTER_TOOL,
    FRECT_TOOL,
    DROPPER_TOOL,
    SYMMETRY_TOOL,
    ZOOM_TOOL,
    TEXT_TOOL,
    PHOTO_TOOL,
    PACK_TOOL,
    BRUSHLINE_TOOL,
    ERASERLINE_TOOL,
    FROUNDRECT_TOOL,
    SROUNDRECT_TOOL,
    NULL_TOOL,
    NTOOLS
};
// The tools of the palette (TOOL_GRID's cells, in order).
constexpr int NPALETTE_TOOLS = 16;

// The rings of the paint tools, then one ring for each other phase.
enum a_ring_kind : uint8_t {
    PAINT_RING = 0,
    BRUSH_RING,
    SPRAY_RING,
    AREA_RING,
    STAMP_RING,
    LINE_RING,
    FOVAL_RING,
    DROPPER_RING,
    FRAME_RING,
    TEXT_SIZE_RING,
    PHOTO_RING,
    SYMBOL_RING,
    CANVAS_RING,
    GRID_RING,
    COLLAGE_RING,
    NULL_RING,
    NRINGS
};

enum a_bar : uint8_t {
    EMPTY_BAR = 0,
    CANVAS_BAR,
    STAMP_BAR,
    PAINT_COLORBAR,
    TEXT_OUTL_COLORBAR,
    TEXT_SHAD_COLORBAR,
    TEXT_GLOW_COLORBAR,
    CUTLINES_COLORBAR,
    GRIDLINES_COLORBAR,
    EDGE_OUTL_COLORBAR,
    EDGE_BORD_COLORBAR,
    SYMBOLS_COLORBAR,
    PATTERN_BAR,
    GRADIENT_BAR,
    BORDER_BAR,
    SYMBOL_BAR,
    LAYER_BAR,
    FONT_BAR,
    GLYPH_BAR,
    PAPER_BAR,
    NBARS
};

enum a_fill_kind : uint8_t {
    NULL_FILL = 0,
    COLOR_FILL,
    PATTERN_FILL,
    GRADIENT_FILL,
    STAMP_FILL,
    BORDER_FILL,
    ERASER_FILL,
    TRACKING_MARQUEE,
    GETTING_MARQUEE
};

// A set of bars: bit n is bar n.
using a_bar_set = uint32_t;
constexpr a_bar_set Bar_Bit(a_bar b) {
    return a_bar_set{1} << b;
}

// The ring of a tool (PAINT_RING for tools without one).
a_ring_kind Tool_Ring(uint8_t tool);
// The bars a ring offers (empty for a value outside the rings).
a_bar_set Ring_Capability(uint8_t ring);
// The bar a ring shows first: its first bar other than the layer bar, else the layer bar, else
// EMPTY_BAR.
a_bar Ring_First_Bar(uint8_t ring);
// The fill a bar paints with while it is current.
a_fill_kind Bar_Fill_Kind(uint8_t bar, uint8_t tool);

// The tool and ring in effect in a phase, with the palette's tool for the paint phase (a cell
// outside the palette is the brush) and the text sub-phase for the text phase.
struct a_tool_in_effect {
    a_tool tool;
    a_ring_kind ring;
};
a_tool_in_effect Calc_Tool_In_Effect(uint8_t phase, int16_t palette_cell);

} // namespace tamrin::ui
