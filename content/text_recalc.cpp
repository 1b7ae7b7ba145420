// Recalculating a text's layout, and the brackets around changes of its content.
#include "content/text_layout.h"

#include "content/text_scale.h"
#include "content/text_state.h"

namespace tamrin::content {

namespace {

// Empty rectangles are skipped, so the post_render hook hears only of areas with something to
// redraw.
void Mark(const Rect& cells) {
    if (!EmptyRect(cells)) Obj_Hook(&a_oj_hooks::post_render, cells);
}

} // namespace

// Grows a box in cells by the reach of glow, outline and shadow; the shadow grows one side only.
// Example: shad_dx -5 and shad_radius 3 move left out by 3 - (-5) = 8 and leave right as it was.
Rect Grow_For_Effects(const a_om_content& om, Rect b) {
    if (om.glowf) InsetRect(b, -om.glow_radius, -om.glow_radius);
    if (om.outlf) InsetRect(b, -om.outl_radius, -om.outl_radius);
    if (om.shadf) {
        const int32_t r = om.shad_radius;
        if (om.shad_dx > 0)
            b.right = Clamp16(b.right + om.shad_dx + r);
        else
            b.left = Clamp16(b.left - (r - om.shad_dx));
        if (om.shad_dy > 0)
            b.bottom = Clamp16(b.bottom + om.shad_dy + r);
        else
            b.top = Clamp16(b.top - (r - om.shad_dy));
    }
    return b;
}

void OM_Recalc(int32_t omx, a_om_rec& om) {
    // An open unit scope wins; without one the text is laid out again for the unit of its last
    // layout.
    const a_text_unit unit = Has_Text_Unit() ? Current_Text_Unit() : om.cache.unit;
    a_text_unit_scope scope(unit);
    switch (om.layout) {
    case LAYOUT_VERT:
        Reformat_Vert(omx, om);
        break;
    case LAYOUT_CIRC_CW:
    case LAYOUT_CIRC_CCW:
        Reformat_Circular(omx, om);
        break;
    case LAYOUT_SPIRAL_CW:
    case LAYOUT_SPIRAL_CCW:
        Reformat_Spiral(omx, om);
        break;
    case LAYOUT_CONTOUR:
        Reformat_Contour(omx, om);
        break;
    case LAYOUT_SPOKE:
        Reformat_Spoke(omx, om);
        break;
    // Horizontal, 90 and 270 layouts, and any value outside the listed ones, take the rectangular
    // layout.
    default:
        Reformat_Rect(omx, om);
        break;
    }
    // Growing after the reformat makes the stored box, used for marking redraws, cover the effects
    // too.
    om.bbox = Grow_For_Effects(om, om.bbox);
    om.cache.unit = unit;
    om.cache.progress = READY_COORD;
}

bool OM_BringUpToDate(int32_t omx, a_om_rec& om) {
    const bool other_unit = Has_Text_Unit() && !Same_Text_Unit(Current_Text_Unit(), om.cache.unit);
    // When the layout is current for the unit in effect nothing is marked or recalculated and
    // false is returned.
    if ((om.cache.progress & READY_COORD) && !other_unit) return false;
    // The old box is marked before recalculating and the new one after, so both the area the text
    // leaves and the one it takes are redrawn.
    if (om.cache.progress & READY_COORD) Mark(om.bbox);
    OM_Recalc(omx, om);
    Mark(om.bbox);
    return true;
}

void Begin_Text_Change(a_om_rec& om) {
    // Changes nest through change_depth: only the outermost Begin hides the caret and marks the
    // old box, and only the matching outermost End lays the text out again.
    if (++g_text.change_depth != 1) return;
    if (g_text.hooks.hide_caret) g_text.hooks.hide_caret();
    Mark(om.bbox);
}

void End_Text_Change(int32_t omx, a_om_rec& om) {
    // An End with no open change leaves the depth at zero and does nothing.
    if (g_text.change_depth <= 0 || --g_text.change_depth != 0) return;
    OM_Recalc(omx, om);
    Mark(om.bbox);
}

} // namespace tamrin::content
