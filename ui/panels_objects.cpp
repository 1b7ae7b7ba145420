// The panels of the object phases: symbols, photos, texts and the text being edited.
#include "effects/object_spec.h"
#include "ui/interface_rec.h"
#include "ui/panels.h"

using namespace tamrin::content;
using namespace tamrin::effects;

namespace tamrin::ui {

namespace {

// The text-layout grid's cells as s.text_layout numbers them, 0 to 9. The ten values match the
// clamp to NTEXT_LAYOUTS, so an out-of-range grid value arrives here as LAYOUT_HORZ.
enum : int16_t {
    LAYOUT_HORZ = 0,
    LAYOUT_90,
    LAYOUT_CIRC_CW,
    LAYOUT_SPIRAL_CW,
    LAYOUT_CONTOUR,
    LAYOUT_VERT,
    LAYOUT_270,
    LAYOUT_CIRC_CCW,
    LAYOUT_SPIRAL_CCW,
    LAYOUT_SPOKE
};

// True for no selection or exactly one selected object. The symbol and text panels then show the
// object's own controls, and any larger mix gets alignment rows instead.
bool Single_Or_None(a_selection_mix mix) {
    return mix == ZERO_PURE || mix == ONE_PURE;
}

void Photo_Size_Rows(a_panel& p) {
    Add_Photo_Flips(p);
    p.Add(Toggle(PHOTO_CONSTRAIN_TOGGLE));
    // The toggle is read straight from gs, so flipping it changes the panel the next time it is
    // built. When on there is one size slider; when off there are separate horizontal and vertical
    // sliders.
    if (gs.toggle_vals[PHOTO_CONSTRAIN_TOGGLE]) {
        p.Add(Slider(PHOTO_SIZE_SLIDER));
    } else {
        p.Add(Slider(PHOTO_SIZEH_SLIDER));
        p.Add(Slider(PHOTO_SIZEV_SLIDER));
    }
    p.Add(Slider(PHOTO_ANGLE_SLIDER));
    p.Add(Slider(PHOTO_OPACITY_SLIDER));
}

void Photo_Border_Rows(a_panel& p, uint8_t edge_kind) {
    p.Add(Grid(PHOTO_EDGE_GRID));
    // With no edge, the panel keeps the corner rounding and feathering sliders. Every other edge
    // kind swaps these for border and outline sliders, with one extra slider for the scallop and
    // rough kinds.
    if (edge_kind == PHOTOEDGE_NONE) {
        p.Add(Slider(PHOTO_CORNER_SLIDER));
        p.Add(Slider(PHOTO_FEATHER_SLIDER));
        return;
    }
    p.Add(Slider(PHOTO_EDGE_BORDER_SLIDER));
    p.Add(Slider(PHOTO_EDGE_OUTLINE_SLIDER));
    if (edge_kind == PHOTOEDGE_SCALLOP) p.Add(Slider(PHOTO_EDGE_SCALLOP_SLIDER));
    if (edge_kind == PHOTOEDGE_ROUGH) p.Add(Slider(PHOTO_EDGE_ROUGH_SLIDER));
}

void Photo_One_Rows(a_panel& p, const a_panel_state& s) {
    // A picture that cannot be found gets the fix button beside Replace, in the crop button's
    // place.
    if (s.photo_missing)
        p.Row({OneShot(PHOTO_REPLACE_BUTTON), OneShot(PHOTO_FIX_BUTTON)});
    else
        p.Row({OneShot(PHOTO_REPLACE_BUTTON), OneShot(PHOTO_CROP_BUTTON)});
    p.Row({Toggle(PHOTO_SHAD_TOGGLE), Grid(PHOTO_PHASE_GRID)});
    // photo_phase is clamped to 0..3: 0 is size, 1 colour and 2 border. The default case is
    // reached only by 3, the shadow sliders.
    switch (s.photo_phase) {
    case 0:
        Photo_Size_Rows(p);
        break;
    case 1:
        p.Add(Toggle(PHOTO_TRANSP_TOGGLE));
        p.Add(Slider(PHOTO_DARKNESS_SLIDER));
        Config_Colorizer(p);
        break;
    case 2:
        Photo_Border_Rows(p, s.edge_kind);
        break;
    default:
        for (int16_t x : {PHOTO_SHAD_DX_SLIDER, PHOTO_SHAD_DY_SLIDER, PHOTO_SHAD_RADIUS_SLIDER,
                          PHOTO_SHAD_OPACITY_SLIDER})
            p.Add(Slider(x));
        break;
    }
}

// Picks the justification grid placed beside the layout grid. The vertical and contour layouts
// have their own, the spiral and spoke layouts have none, and every other layout uses the
// horizontal one.
a_panel_item Justification_Grid(int16_t layout) {
    switch (layout) {
    case LAYOUT_VERT:
        return Grid(TEXT_VJUST_GRID);
    case LAYOUT_CONTOUR:
        return Grid(TEXT_CJUST_GRID);
    case LAYOUT_SPIRAL_CW:
    case LAYOUT_SPIRAL_CCW:
    case LAYOUT_SPOKE:
        // An empty item. Config_Text_Tools tests its kind against UNUSED_NODE and then puts the
        // layout grid on a row of its own.
        return {};
    default:
        return Grid(TEXT_HJUST_GRID);
    }
}

// Size and horizontal spacing come first and opacity last for every layout; the layout decides
// only the sliders between them. For example, LAYOUT_SPOKE adds its four spoke and angle sliders
// and no vertical spacing.
void Text_Size_Rows(a_panel& p, int16_t layout) {
    p.Add(Slider(TEXT_SIZE_SLIDER));
    p.Add(Slider(TEXT_HSPACING_SLIDER));
    switch (layout) {
    case LAYOUT_HORZ:
        p.Add(Slider(TEXT_VSPACING_SLIDER));
        p.Add(Slider(TEXT_LINEANGLE_SLIDER));
        break;
    case LAYOUT_90:
    case LAYOUT_VERT:
    case LAYOUT_270:
        p.Add(Slider(TEXT_VSPACING_SLIDER));
        break;
    case LAYOUT_CONTOUR:
        p.Add(Slider(TEXT_VSPACING_SLIDER));
        p.Add(Slider(TEXT_CMARGIN_SLIDER));
        break;
    case LAYOUT_SPOKE:
        for (int16_t x : {TEXT_SPOKE_OUTERD_SLIDER, TEXT_SPOKE_TOTANGLE_SLIDER, TEXT_POLARANGLE_SLIDER,
                          TEXT_SPOKE_TWIST_SLIDER})
            p.Add(Slider(x));
        break;
    default: // the circular and spiral layouts
        p.Add(Slider(TEXT_VSPACING_SLIDER));
        p.Add(Slider(TEXT_RADIUS_SLIDER));
        p.Add(Slider(TEXT_POLARANGLE_SLIDER));
        break;
    }
    p.Add(Slider(TEXT_OPACITY_SLIDER));
}

} // namespace

void Add_Photo_Flips(a_panel& p) {
    p.Row({OneShot(PHOTO_FLIPX_BUTTON), OneShot(PHOTO_FLIPY_BUTTON), OneShot(PHOTO_INVERT_BUTTON),
           OneShot(PHOTO_ROTATECCW_BUTTON), OneShot(PHOTO_ROTATECW_BUTTON)});
}

// Only THREE_PURE adds a spread button as a fourth column to each row. Every other mix gets the
// plain three-by-two grid of align buttons.
void Add_Alignment_Buttons(a_panel& p, a_selection_mix mix) {
    const bool three = mix == THREE_PURE;
    if (three) {
        p.Row(
            {OneShot(OBJ_ALIGN_H_L), OneShot(OBJ_ALIGN_H_C), OneShot(OBJ_ALIGN_H_R), OneShot(OBJ_SPREAD_V)});
        p.Row(
            {OneShot(OBJ_ALIGN_V_T), OneShot(OBJ_ALIGN_V_C), OneShot(OBJ_ALIGN_V_B), OneShot(OBJ_SPREAD_H)});
    } else {
        p.Row({OneShot(OBJ_ALIGN_H_L), OneShot(OBJ_ALIGN_H_C), OneShot(OBJ_ALIGN_H_R)});
        p.Row({OneShot(OBJ_ALIGN_V_T), OneShot(OBJ_ALIGN_V_C), OneShot(OBJ_ALIGN_V_B)});
    }
}

a_panel Config_Symbol_Tools(const a_panel_state& s) {
    a_panel p;
    p.Row({OneShot(SYMBOL_NEW_BUTTON), OneShot(PHOTO_DUP_BUTTON), OneShot(PHOTO_DEL_BUTTON)});
    if (Single_Or_None(s.mix)) {
        p.Add(Slider(SYMBOL_SIZE_SLIDER));
        p.Add(Slider(SYMBOL_ANGLE_SLIDER));
        p.Add(Slider(SYMBOL_OPACITY_SLIDER));
    } else {
        Add_Alignment_Buttons(p, s.mix);
    }
    return p;
}

a_panel Config_Photo_Tools(const a_panel_state& s) {
    a_panel p;
    p.Row({OneShot(PHOTO_NEW_BUTTON), OneShot(PHOTO_DUP_BUTTON), OneShot(PHOTO_DEL_BUTTON)});
    p.Add(OneShot(PHOTO_COLLAGE_BUTTON));
    // ZERO_PURE leaves just the creation rows, one photo gets its full rows, and any larger mix
    // gets alignment buttons.
    if (s.mix == ONE_PURE)
        Photo_One_Rows(p, s);
    else if (s.mix != ZERO_PURE)
        Add_Alignment_Buttons(p, s.mix);
    return p;
}

a_panel Config_Text_Tools(const a_panel_state& s) {
    a_panel p;
    p.Row({OneShot(TEXT_NEW_BUTTON), OneShot(OBJ_DUP_BUTTON), OneShot(OBJ_DEL_BUTTON),
           OneShot(TEXT_EDIT_BUTTON)});
    // Several selected texts get only the alignment rows; the styling rows below apply to none or
    // one text.
    if (!Single_Or_None(s.mix)) {
        Add_Alignment_Buttons(p, s.mix);
        return p;
    }
    const a_panel_item just = Justification_Grid(s.text_layout);
    if (just.kind == UNUSED_NODE)
        p.Add(Grid(TEXT_LAYOUT_GRID));
    else
        p.Row({Grid(TEXT_LAYOUT_GRID), just});
    p.Row({Toggle(TEXT_BOLD_TOGGLE), Toggle(TEXT_ITAL_TOGGLE)});
    p.Row({Toggle(TEXT_OUTL_TOGGLE), Toggle(TEXT_GLOW_TOGGLE), Toggle(TEXT_SHAD_TOGGLE)});
    p.Add(Grid(TEXT_PHASE_GRID));
    // text_phase is clamped to 0..3, so the default case means 3, the shadow sliders.
    switch (s.text_phase) {
    case 0:
        Text_Size_Rows(p, s.text_layout);
        break;
    case 1:
        p.Add(Slider(TEXT_OUTL_RADIUS_SLIDER));
        break;
    case 2:
        p.Add(Slider(TEXT_GLOW_RADIUS_SLIDER));
        p.Add(Slider(TEXT_GLOW_OPACITY_SLIDER));
        break;
    default:
        for (int16_t x :
             {TEXT_SHAD_DX_SLIDER, TEXT_SHAD_DY_SLIDER, TEXT_SHAD_RADIUS_SLIDER, TEXT_SHAD_OPACITY_SLIDER})
            p.Add(Slider(x));
        break;
    }
    return p;
}

// The state is not read; the edit panel is the same fixed list every time.
a_panel Config_Text_Edit(const a_panel_state&) {
    a_panel p;
    p.Add(OneShot(TEXT_OK_BUTTON));
    p.Add(OneShot(TEXT_CANCEL_BUTTON));
    p.Row({Toggle(TEXTR_BOLD_TOGGLE), Toggle(TEXTR_ITAL_TOGGLE)});
    for (int16_t x : {TEXTR_SIZE_SLIDER, TEXTR_ANGLE_SLIDER, TEXTR_DX_SLIDER, TEXTR_DY_SLIDER})
        p.Add(Slider(x));
    p.Add(OneShot(TEXTR_RESET_BUTTON));
    return p;
}

} // namespace tamrin::ui
