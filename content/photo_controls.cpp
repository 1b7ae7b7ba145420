/*
 * Maps control values onto a photo or symbol spec and back. On the way in, each value is held to
 * its spec range; on the way back, spec fields are copied unchanged, so the controls can hold
 * values outside their sliders' range. The symbol pair covers only size, angle, opacity and
 * colour.
 */
#include "content/photo_controls.h"

#include <algorithm>

using namespace tamrin::effects;

namespace tamrin::content {

namespace {

int16_t In(int16_t v, const a_spec_range& r) {
    return std::clamp(v, r.min, r.max);
}

} // namespace

void Sliders_To_PH(const a_photo_controls& c, a_spec& s) {
    // A size beyond the sliders (the scale commands reach 32767) stays until its slider moves:
    // changing another control must not shrink the picture to the slider's end.
    const int16_t h = c.constrain ? c.size : c.sizeh, v = c.constrain ? c.size : c.sizev;
    // A spec size above the range clamps to the range's end. If the slider still shows that end,
    // the two compare equal and the spec keeps its larger value; otherwise the slider's value,
    // held to the range, replaces it.
    if (h != In(s.scalingh, SPEC_SCALING)) s.scalingh = In(h, SPEC_SCALING);
    if (v != In(s.scalingv, SPEC_SCALING)) s.scalingv = In(v, SPEC_SCALING);
    s.angle = In(c.angle, SPEC_ANGLE);
    s.darkness = In(c.darkness, SPEC_DARKNESS);
    s.opacity = In(c.opacity, SPEC_OPACITY);
    s.corner = In(c.corner, SPEC_CORNER);
    s.feather = In(c.feather, SPEC_FEATHER);
    s.edge_kind = In(c.edge_kind, SPEC_EDGE_KIND);
    s.edge_border = In(c.edge_border, SPEC_EDGE_BORDER);
    s.edge_outline = In(c.edge_outline, SPEC_EDGE_OUTLINE);
    s.edge_scallop = In(c.edge_scallop, SPEC_EDGE_SCALLOP);
    s.edge_rough = In(c.edge_rough, SPEC_EDGE_ROUGH);
    s.color_sat = In(c.color_sat, SPEC_COLOR_SAT);
    s.color_hue = In(c.color_hue, SPEC_COLOR_HUE);
    s.color_dist = In(c.color_dist, SPEC_COLOR_DIST);
    s.shad_dx = In(c.shad_dx, SPEC_SHAD_OFFSET);
    s.shad_dy = In(c.shad_dy, SPEC_SHAD_OFFSET);
    s.shad_opacity = In(c.shad_opacity, SPEC_SHAD_OPACITY);
    s.shad_radius = In(c.shad_radius, SPEC_SHAD_RADIUS);
    s.wtransp = c.transp ? 1 : 0;
    s.shadf = c.shadow ? 1 : 0;
    s.constrainf = c.constrain ? 1 : 0;
    s.edge_bord_color = c.edge_bord_color;
    s.edge_outl_color = c.edge_outl_color;
}

a_photo_controls PH_To_Sliders(const a_spec& s) {
    a_photo_controls c{};
    // scalingh feeds both size and sizeh, so with constrain on, writing the controls back gives
    // both spec sizes the value of scalingh.
    c.size = c.sizeh = s.scalingh;
    c.sizev = s.scalingv;
    c.angle = s.angle;
    c.darkness = s.darkness;
    c.opacity = s.opacity;
    c.corner = s.corner;
    c.feather = s.feather;
    c.edge_kind = s.edge_kind;
    c.edge_border = s.edge_border;
    c.edge_outline = s.edge_outline;
    c.edge_scallop = s.edge_scallop;
    c.edge_rough = s.edge_rough;
    c.color_sat = s.color_sat;
    c.color_hue = s.color_hue;
    c.color_dist = s.color_dist;
    c.shad_dx = s.shad_dx;
    c.shad_dy = s.shad_dy;
    c.shad_opacity = s.shad_opacity;
    c.shad_radius = s.shad_radius;
    c.transp = s.wtransp != 0;
    c.shadow = s.shadf != 0;
    c.constrain = s.constrainf != 0;
    c.edge_bord_color = s.edge_bord_color;
    c.edge_outl_color = s.edge_outl_color;
    return c;
}

void Sliders_To_Symbol(const a_symbol_controls& c, a_spec& s) {
    // One size for both axes: a symbol always scales the same horizontally and vertically.
    s.scalingh = s.scalingv = In(c.size, SYMBOL_SIZE);
    s.angle = In(c.angle, SPEC_ANGLE);
    s.opacity = In(c.opacity, SPEC_OPACITY);
    s.symbol_color = c.color;
}

a_symbol_controls Symbol_To_Sliders(const a_spec& s) {
    // Only scalingh is read for the size; the members are in the order size, angle, opacity,
    // colour.
    return a_symbol_controls{s.scalingh, s.angle, s.opacity, s.symbol_color};
}

} // namespace tamrin::content
