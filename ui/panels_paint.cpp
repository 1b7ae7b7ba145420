// The panels of the paint, canvas, grid-line and collage phases, and the choice by phase.
#include "ui/panels.h"

#include "platform/fail.h"
#include "ui/interface_rec.h"
#include "ui/tools.h"

using namespace tamrin::layouts;

namespace tamrin::ui {

namespace {

constexpr int16_t COLORIZE_HEIGHT = 150;

// The gradient kinds whose control is the angle, and the radar's twist.
enum : int16_t { GRAD_LINEAR = 0, GRAD_RADAR = 3, GRAD_RIDGES = 4, GRAD_WAVY = 5 };
// ERASER_GRID cells whose shapes also get the from-corner grid.
constexpr int16_t ERASER_RECT = 9, ERASER_OVAL = 10;
// The MARQ_KIND_GRID cell that gets no from-corner grid.
constexpr int16_t MARQ_POLYGON = 2;

// Rows for the shape-fill tools and the bucket. The from-corner grid comes first for SRECT and
// SOVAL, then gradient or stamp controls by fill kind, then the corner slider for SRECT and
// SFURTER.
void Area_Tool_Rows(a_panel& p, const a_panel_state& s) {
    if (s.tool == SRECT_TOOL || s.tool == SOVAL_TOOL) p.Add(Grid(FROM_CORNER_GRID));
    if (s.fill == GRADIENT_FILL) {
        p.Add(Grid(GRAD_KIND_GRID));
        p.Add(Grid(GRAD_DIR_GRID));
        // Read unclamped from gs. Kinds 1 and 2, or any value not named in the enum, get neither
        // the angle nor the twist slider, only the repetition slider.
        const int16_t kind = gs.grid_vals[GRAD_KIND_GRID];
        if (kind == GRAD_LINEAR || kind == GRAD_RIDGES || kind == GRAD_WAVY) p.Add(Slider(GRAD_ANGLE_SLIDER));
        if (kind == GRAD_RADAR) p.Add(Slider(GRAD_TWIST_SLIDER));
        p.Add(Slider(GRAD_REP_SLIDER));
    }
    if (s.fill == STAMP_FILL) {
        p.Add(Slider(STAMP_SIZE_SLIDER));
        p.Add(Slider(STAMP_SPACINGF_SLIDER));
        p.Add(Slider(STAMP_COLORSHIFT_SLIDER));
    }
    if (s.tool == SRECT_TOOL || s.tool == SFURTER_TOOL) p.Add(Slider(PAINT_CORNER_SLIDER));
}

// Reached from the default case of Tool_Rows, so it handles every tool that Tool_Rows does not
// name. A tool listed in neither function adds no rows.
void Line_Tool_Rows(a_panel& p, const a_panel_state& s) {
    switch (s.tool) {
    case LINE_TOOL:
        p.Add(Slider(LINE_THICKNESS_SLIDER));
        break;
    case FOVAL_TOOL:
        p.Add(Grid(FROM_CORNER_GRID));
        p.Add(Slider(LINE_THICKNESS_SLIDER));
        break;
    case FFURTER_TOOL:
        p.Add(Slider(LINE_THICKNESS_SLIDER));
        p.Add(Slider(PAINT_CORNER_SLIDER));
        break;
    case FRECT_TOOL:
        p.Add(Grid(FROM_CORNER_GRID));
        // With a border fill, FRECT shows only the from-corner grid, with no thickness or corner
        // slider.
        if (s.fill != BORDER_FILL) {
            p.Add(Slider(LINE_THICKNESS_SLIDER));
            p.Add(Slider(PAINT_CORNER_SLIDER));
        }
        break;
    default:
        break;
    }
}

void Tool_Rows(a_panel& p, const a_panel_state& s) {
    switch (s.tool) {
    case BRUSH_TOOL:
        p.Add(Grid(BRUSH_SHAPE_GRID));
        p.Add(Slider(BRUSH_SPACING_SLIDER));
        break;
    case ERASER_TOOL: {
        p.Add(Grid(ERASER_GRID));
        const int16_t shape = gs.grid_vals[ERASER_GRID];
        // The shape is read from gs, so choosing another eraser shape rebuilds the panel with or
        // without the from-corner grid.
        if (shape == ERASER_RECT || shape == ERASER_OVAL) p.Add(Grid(FROM_CORNER_GRID));
        p.Add(OneShot(PAINT_ZAP_BUTTON));
        break;
    }
    case SPRAY_TOOL:
        p.Add(Grid(SPRAY_KIND_GRID));
        p.Add(Slider(SPRAY_RADIUS_SLIDER));
        break;
    case SPOLYGON_TOOL:
    case SOVAL_TOOL:
    case SFURTER_TOOL:
    case SRECT_TOOL:
    case BUCKET_TOOL:
        Area_Tool_Rows(p, s);
        break;
    case STAMP_TOOL:
        p.Row({OneShot(WARP_FLIPX_BUTTON), OneShot(WARP_FLIPY_BUTTON), OneShot(WARP_ROTATECCW_BUTTON),
               OneShot(WARP_ROTATECW_BUTTON)});
        p.Add(Slider(STAMP_SIZE_SLIDER));
        p.Add(Slider(STAMP_ROTATE_SLIDER));
        p.Add(Slider(STAMP_SPACING_SLIDER));
        p.Add(Slider(STAMP_DARKNESS_SLIDER));
        break;
    case SELECT_TOOL:
        p.Add(Grid(MARQ_KIND_GRID));
        p.Add(Grid(MARQ_CUT_GRID));
        p.Add(Grid(MARQ_TRANSP_GRID));
        // Every marquee kind except MARQ_POLYGON adds the from-corner grid.
        if (gs.grid_vals[MARQ_KIND_GRID] != MARQ_POLYGON) p.Add(Grid(FROM_CORNER_GRID));
        break;
    default:
        Line_Tool_Rows(p, s);
        break;
    }
}

// Decided by ring, not by tool. Six rings always show opacity, the frame ring shows it only when
// the fill is not a border, and any other ring shows it only for FFURTER_TOOL.
bool Shows_Opacity(const a_panel_state& s) {
    switch (s.ring) {
    case LINE_RING:
    case BRUSH_RING:
    case AREA_RING:
    case STAMP_RING:
    case SPRAY_RING:
    case FOVAL_RING:
        return true;
    case FRAME_RING:
        return s.fill != BORDER_FILL;
    default:
        return s.tool == FFURTER_TOOL;
    }
}

// Unit kinds whose canvas gets the rotate buttons. Other kinds get a three-button row without
// them, with invert in the middle.
bool Is_Turnable_Disc(int32_t kind) {
    return kind == UNIT_CD || kind == UNIT_CD_CORE || kind == UNIT_MINICD_RING ||
           kind == UNIT_MINICD_HOCKEY || kind == UNIT_MINICD_LID1 || kind == UNIT_JEWEL_LID1;
}

// A subset of the turnable kinds that also gets the outer and inner fuzz sliders.
bool Is_Fuzzed(int32_t kind) {
    return kind == UNIT_CD || kind == UNIT_CD_CORE || kind == UNIT_MINICD_RING;
}

} // namespace

// The tool grid always heads the panel, and the opacity slider, when shown, always ends it.
a_panel Config_Paint_Tools(const a_panel_state& s) {
    a_panel p;
    p.Add(Grid(TOOL_GRID));
    Tool_Rows(p, s);
    if (Shows_Opacity(s)) p.Add(Slider(PAINT_OPACITY_SLIDER));
    return p;
}

// A custom node COLORIZE_HEIGHT pixels high with its reset button below it. The photo colour phase
// and the canvas panel both use it.
void Config_Colorizer(a_panel& p) {
    p.Add(Custom(CUSTOM_COLORIZE, 0, COLORIZE_HEIGHT));
    p.Add(OneShot(COLORIZE_RESET_BUTTON));
}

a_panel Config_Canvas_Tools(const a_panel_state& s) {
    a_panel p;
    if (Is_Turnable_Disc(s.unit_kind))
        p.Row({OneShot(CANV_FLIPX_BUTTON), OneShot(CANV_FLIPY_BUTTON), OneShot(CANV_INVERT_BUTTON),
               OneShot(CANV_ROTATECCW_BUTTON), OneShot(CANV_ROTATECW_BUTTON)});
    else
        p.Row({OneShot(CANV_FLIPX_BUTTON), OneShot(CANV_INVERT_BUTTON), OneShot(CANV_FLIPY_BUTTON)});
    p.Add(Slider(CANV_DARKNESS_SLIDER));
    if (Is_Fuzzed(s.unit_kind)) {
        p.Add(Slider(CANV_FUZZ_OUT_SLIDER));
        p.Add(Slider(CANV_FUZZ_IN_SLIDER));
    }
    Config_Colorizer(p);
    return p;
}

a_panel Config_Grid_Tools(const a_panel_state& s) {
    a_panel p;
    p.Add(Toggle(GRIDLINES_TOGGLE));
    p.Add(OneShot(GRIDLINES_CENTER_BUTTON));
    p.Add(Slider(GRIDLINES_OPACITY_SLIDER));
    p.Add(Slider(GRIDLINES_HORZ_SLIDER));
    p.Add(Slider(GRIDLINES_VERT_SLIDER));
    p.Add(Slider(GRIDLINES_DASH_SLIDER));
    // The cut-lines toggle shows only when direct is NOT_DIRECT, which also holds with no document
    // open, since direct then keeps its default.
    if (s.direct == NOT_DIRECT) p.Add(Toggle(CUTLINES_TOGGLE));
    p.Add(Toggle(RULERS_TOGGLE));
    p.Add(Grid(RULERS_UNITS_GRID));
    return p;
}

a_panel Config_Collage_Tools(const a_panel_state& s) {
    // Cells of the pack-kind grid, 0 to 4, matching the clamp of pack_kind to NPACK_KINDS.
    enum : int16_t { PACK_GRID = 0, PACK_CLOCK1, PACK_CLOCK2, PACK_CLOCKSQ, PACK_LOTUS };
    a_panel p;
    p.Add(Grid(PACK_KIND_GRID));
    // Sliders shared by both clock kinds and PACK_CLOCKSQ; the lotus case adds only the first two
    // of them itself.
    const a_panel_item clock_common[] = {Slider(PACK_CLOCK_OUTERD_SLIDER),
                                         Slider(PACK_CLOCK_THICKNESS_SLIDER),
                                         Slider(PACK_CLOCK_TOTANGLE_SLIDER), Slider(PACK_CLOCK_START_SLIDER)};
    switch (s.pack_kind) {
    case PACK_GRID:
        for (int16_t x : {PACK_GRID_NX_SLIDER, PACK_GRID_NY_SLIDER, PACK_GRID_CORNER_SLIDER,
                          PACK_GRID_SPACING_SLIDER, PACK_OUTLINE_SLIDER})
            p.Add(Slider(x));
        break;
    case PACK_CLOCK1:
    case PACK_CLOCK2:
        p.Add(Grid(PACK_ORIENT_GRID));
        p.Add(Slider(PACK_CLOCK_NOUTER_SLIDER));
        // Only PACK_CLOCK2 adds the inner-count slider after the outer one.
        if (s.pack_kind == PACK_CLOCK2) p.Add(Slider(PACK_CLOCK_NINNER_SLIDER));
        for (const a_panel_item& it : clock_common)
            p.Add(it);
        p.Add(Slider(PACK_CLOCK_SPACING_SLIDER));
        p.Add(Slider(PACK_OUTLINE_SLIDER));
        break;
    case PACK_CLOCKSQ:
        p.Add(Slider(PACK_CLOCK_NOUTER_SLIDER));
        for (const a_panel_item& it : clock_common)
            p.Add(it);
        p.Add(Slider(PACK_OUTLINE_SLIDER));
        p.Add(Slider(PACK_GRID_CORNER_SLIDER));
        break;
    // pack_kind is clamped to 0..4, so only PACK_LOTUS reaches this case.
    default:
        p.Add(Grid(PACK_ORIENT_GRID));
        p.Add(Slider(PACK_LOTUS_N_SLIDER));
        p.Add(Slider(PACK_CLOCK_OUTERD_SLIDER));
        p.Add(Slider(PACK_CLOCK_THICKNESS_SLIDER));
        p.Add(Slider(PACK_OUTLINE_SLIDER));
        break;
    }
    // Set only when a single selected slot holds a photo whose source is not SOURCE_NULL. The
    // photo flips and an item size slider then follow.
    if (s.slot_sizable) {
        Add_Photo_Flips(p);
        p.Add(Slider(PACK_ITEM_SIZE_SLIDER));
    }
    p.Add(OneShot(PACK_GET_BUTTON));
    // slot_selected is true only for a single selected slot.
    if (s.slot_selected) p.Row({OneShot(PACK_DUP_BUTTON), OneShot(PACK_CLEAR_BUTTON)});
    p.Bottom();
    p.Row({OneShot(PACK_OK_BUTTON), OneShot(PACK_CANCEL_BUTTON)});
    return p;
}

a_panel Config_Tools_Panel(const a_panel_state& s) {
    switch (s.phase) {
    case PREVIEW_PHASE:
        return Config_Preview_Tools(s);
    case PAINT_PHASE:
        return Config_Paint_Tools(s);
    case CANVAS_PHASE:
        return Config_Canvas_Tools(s);
    case SYMBOL_PHASE:
        return Config_Symbol_Tools(s);
    case PHOTO_PHASE:
        return Config_Photo_Tools(s);
    case GRID_PHASE:
        return Config_Grid_Tools(s);
    case TEXT_PHASE:
        // The text phase has two panels: the edit panel while txedit is TXEDIT_EDIT, and the text
        // tools otherwise.
        return s.txedit == TXEDIT_EDIT ? Config_Text_Edit(s) : Config_Text_Tools(s);
    case COLLAGE_PHASE:
        return Config_Collage_Tools(s);
    case PAPER_PHASE:
        return Config_Paper_Tools(s);
    // Any phase value not listed here, including one stored out of range, reaches Internal_Error.
    default:
        platform::Internal_Error("Config_Tools: a phase without a tool panel");
        return {};
    }
}

} // namespace tamrin::ui
