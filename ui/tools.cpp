#include "ui/tools.h"

#include "ui/interface_rec.h"

namespace tamrin::ui {

namespace {

constexpr a_ring_kind k_tool_rings[NTOOLS] = {
    BRUSH_RING, PAINT_RING,   SPRAY_RING, AREA_RING,  AREA_RING,      AREA_RING,  AREA_RING,
    PAINT_RING, STAMP_RING,   PAINT_RING, AREA_RING,  LINE_RING,      FOVAL_RING, DROPPER_RING,
    FRAME_RING, DROPPER_RING, PAINT_RING, PAINT_RING, TEXT_SIZE_RING, PHOTO_RING, NULL_RING,
    PAINT_RING, PAINT_RING,   FRAME_RING, AREA_RING,  PAINT_RING,
};

constexpr a_bar_set COLOURS = Bar_Bit(PAINT_COLORBAR);
constexpr a_bar_set LAYERS = Bar_Bit(LAYER_BAR);

// Every paint ring also offers the layer bar; the other phases' rings hold their own bars.
constexpr a_bar_set k_ring_bars[NRINGS] = {
    LAYERS,                                                          // PAINT_RING
    LAYERS | COLOURS | Bar_Bit(GRADIENT_BAR),                        // BRUSH_RING
    LAYERS | COLOURS | Bar_Bit(GRADIENT_BAR),                        // SPRAY_RING
    LAYERS | COLOURS | Bar_Bit(PATTERN_BAR) | Bar_Bit(GRADIENT_BAR), // AREA_RING
    LAYERS | Bar_Bit(STAMP_BAR),                                     // STAMP_RING
    LAYERS | COLOURS | Bar_Bit(PATTERN_BAR) | Bar_Bit(GRADIENT_BAR), // LINE_RING
    LAYERS | COLOURS | Bar_Bit(PATTERN_BAR),                         // FOVAL_RING
    LAYERS | COLOURS,                                                // DROPPER_RING
    LAYERS | COLOURS | Bar_Bit(PATTERN_BAR) | Bar_Bit(BORDER_BAR),   // FRAME_RING
    LAYERS | COLOURS | Bar_Bit(FONT_BAR) | Bar_Bit(GLYPH_BAR) | Bar_Bit(TEXT_OUTL_COLORBAR) |
        Bar_Bit(TEXT_SHAD_COLORBAR) | Bar_Bit(TEXT_GLOW_COLORBAR),      // TEXT_SIZE_RING
    LAYERS | Bar_Bit(EDGE_BORD_COLORBAR) | Bar_Bit(EDGE_OUTL_COLORBAR), // PHOTO_RING
    LAYERS | Bar_Bit(SYMBOL_BAR) | Bar_Bit(SYMBOLS_COLORBAR),           // SYMBOL_RING
    Bar_Bit(CANVAS_BAR),                                                // CANVAS_RING
    Bar_Bit(GRIDLINES_COLORBAR) | Bar_Bit(CUTLINES_COLORBAR),           // GRID_RING
    0,                                                                  // COLLAGE_RING
    0,                                                                  // NULL_RING
};

} // namespace

a_ring_kind Tool_Ring(uint8_t tool) {
    return tool < NTOOLS ? k_tool_rings[tool] : PAINT_RING;
}

a_bar_set Ring_Capability(uint8_t ring) {
    return ring < NRINGS ? k_ring_bars[ring] : 0;
}

a_bar Ring_First_Bar(uint8_t ring) {
    const a_bar_set set = Ring_Capability(ring);
    for (uint8_t b = EMPTY_BAR + 1; b < NBARS; ++b)
        if (b != LAYER_BAR && (set & Bar_Bit(a_bar(b)))) return a_bar(b);
    return (set & LAYERS) ? LAYER_BAR : EMPTY_BAR;
}

a_fill_kind Bar_Fill_Kind(uint8_t bar, uint8_t tool) {
    if (tool == ERASER_TOOL) return ERASER_FILL;
    switch (bar) {
    case PAINT_COLORBAR:
        return COLOR_FILL;
    case PATTERN_BAR:
        return PATTERN_FILL;
    case GRADIENT_BAR:
        return GRADIENT_FILL;
    case STAMP_BAR:
        return STAMP_FILL;
    case BORDER_BAR:
        return BORDER_FILL;
    default:
        return NULL_FILL;
    }
}

a_tool_in_effect Calc_Tool_In_Effect(uint8_t phase, int16_t palette_cell) {
    switch (phase) {
    case PAINT_PHASE: {
        const a_tool t =
            palette_cell >= 0 && palette_cell < NPALETTE_TOOLS ? a_tool(palette_cell) : BRUSH_TOOL;
        return {t, Tool_Ring(t)};
    }
    case TEXT_PHASE:
        return {TEXT_TOOL, TEXT_SIZE_RING};
    case SYMBOL_PHASE:
        return {PHOTO_TOOL, SYMBOL_RING};
    case PHOTO_PHASE:
        return {PHOTO_TOOL, PHOTO_RING};
    case COLLAGE_PHASE:
        return {PHOTO_TOOL, COLLAGE_RING};
    case CANVAS_PHASE:
        return {NULL_TOOL, CANVAS_RING};
    case GRID_PHASE:
        return {NULL_TOOL, GRID_RING};
    default:
        return {NULL_TOOL, NULL_RING};
    }
}

} // namespace tamrin::ui
