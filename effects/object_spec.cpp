#include "effects/object_spec.h"

#include <algorithm>
#include <cstring>

using namespace tamrin::platform;
using namespace tamrin::art;

namespace tamrin::effects {

void Null_Spec(a_spec& spec) {
    Null_Spec(spec, Make_Pixel32(255, 255, 255), Make_Pixel32(0, 0, 0));
}

void Null_Spec(a_spec& spec, a_win_pixel32 edge_bord_color, a_win_pixel32 edge_outl_color) {
    spec = a_spec{};
    spec.angle = SPEC_ANGLE.def;
    spec.scalingh = SPEC_SCALING.def;
    spec.scalingv = SPEC_SCALING.def;
    spec.darkness = SPEC_DARKNESS.def;
    spec.opacity = SPEC_OPACITY.def;
    spec.corner = SPEC_CORNER.def;
    spec.feather = SPEC_FEATHER.def;
    spec.edge_kind = SPEC_EDGE_KIND.def;
    spec.edge_border = SPEC_EDGE_BORDER.def;
    spec.edge_outline = SPEC_EDGE_OUTLINE.def;
    spec.edge_scallop = SPEC_EDGE_SCALLOP.def;
    spec.edge_rough = SPEC_EDGE_ROUGH.def;
    spec.color_sat = SPEC_COLOR_SAT.def;
    spec.color_hue = SPEC_COLOR_HUE.def;
    spec.color_dist = SPEC_COLOR_DIST.def;
    spec.shad_dx = SPEC_SHAD_OFFSET.def;
    spec.shad_dy = SPEC_SHAD_OFFSET.def;
    spec.shad_opacity = SPEC_SHAD_OPACITY.def;
    spec.shad_radius = SPEC_SHAD_RADIUS.def;
    spec.constrainf = true;
    spec.edge_bord_color = edge_bord_color;
    spec.edge_outl_color = edge_outl_color;
}

void Clean_Spec(a_spec& spec) {
    a_source_desc clean;
    clean = a_source_desc{};
    clean.sid = spec.source.sid;
    clean.kind = spec.source.kind;
    if (clean.kind == SOURCE_DATABASE) clean.key = spec.source.key;
    if (clean.kind == SOURCE_EXTFILE) {
        clean.path.vol = spec.source.path.vol;
        clean.path.dirid = spec.source.path.dirid;
        std::memcpy(clean.path.name, spec.source.path.name, spec.source.path.name[0] + 1u);
    }
    spec.source = clean;
}

bool Equal_Source(const a_source_desc& s1, const a_source_desc& s2) {
    if (s1.sid != s2.sid || s1.kind != s2.kind) return false;
    if (s1.kind == SOURCE_DATABASE) return Equal_Keys(s1.key, s2.key);
    if (s1.kind == SOURCE_EXTFILE)
        return s1.path.vol == s2.path.vol && s1.path.dirid == s2.path.dirid &&
               std::memcmp(s1.path.name, s2.path.name, s1.path.name[0] + 1u) == 0;
    return true;
}

namespace {

bool Equal_RGB(a_win_pixel32 a, a_win_pixel32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool Equal_Edge(const a_spec& s1, const a_spec& s2) {
    if (s1.edge_kind != s2.edge_kind) return false;
    switch (s1.edge_kind) {
    case PHOTOEDGE_SCALLOP:
        if (s1.edge_scallop != s2.edge_scallop) return false;
        [[fallthrough]];
    case PHOTOEDGE_SOLID:
        return s1.edge_border == s2.edge_border && s1.edge_outline == s2.edge_outline &&
               Equal_RGB(s1.edge_bord_color, s2.edge_bord_color) &&
               Equal_RGB(s1.edge_outl_color, s2.edge_outl_color);
    case PHOTOEDGE_ROUGH:
        return s1.edge_rough == s2.edge_rough;
    default: // PHOTOEDGE_NONE, and unknown kinds, which render as none
        return true;
    }
}

} // namespace

bool Equal_Spec(bool subsetf, const a_spec& s1, const a_spec& s2) {
    if (!Equal_Source(s1.source, s2.source)) return false;
    if (s1.angle != s2.angle || s1.scalingh != s2.scalingh || s1.scalingv != s2.scalingv ||
        s1.darkness != s2.darkness || s1.opacity != s2.opacity || s1.corner != s2.corner ||
        s1.feather != s2.feather)
        return false;
    if (!Equal_Edge(s1, s2)) return false;
    if (s1.color_sat != s2.color_sat || s1.color_hue != s2.color_hue || s1.color_dist != s2.color_dist)
        return false;
    if (s1.shadf != s2.shadf) return false;
    if (s1.shadf && (s1.shad_dx != s2.shad_dx || s1.shad_dy != s2.shad_dy ||
                     s1.shad_opacity != s2.shad_opacity || s1.shad_radius != s2.shad_radius))
        return false;
    if (s1.flipx != s2.flipx || s1.flipy != s2.flipy || s1.invert != s2.invert || s1.wtransp != s2.wtransp)
        return false;
    if (s1.is_symbol != s2.is_symbol) return false;
    if (s1.is_symbol && !Equal_RGB(s1.symbol_color, s2.symbol_color)) return false;
    return !subsetf || EqualRect(s1.subset, s2.subset);
}

namespace {

bool Clamp_Field(int16_t& v, int32_t lo, int32_t hi) {
    const int16_t c = static_cast<int16_t>(std::clamp<int32_t>(v, lo, hi));
    const bool changed = c != v;
    v = c;
    return changed;
}

bool Clamp_Range(int16_t& v, const a_spec_range& r) {
    return Clamp_Field(v, r.min, r.max);
}

bool Clamp_Kinds(a_spec& spec) {
    bool changed = false;
    if (spec.edge_kind < PHOTOEDGE_NONE || spec.edge_kind > PHOTOEDGE_ROUGH) {
        spec.edge_kind = PHOTOEDGE_NONE;
        changed = true;
    }
    if (spec.source.kind > SOURCE_KIND_MAX) {
        spec.source.kind = SOURCE_NULL;
        changed = true;
    }
    changed |= Clamp_Field(spec.scalingh, 1, INT16_MAX);
    changed |= Clamp_Field(spec.scalingv, 1, INT16_MAX);
    return changed;
}

} // namespace

bool Clamp_Spec(a_spec& spec) {
    bool c = Clamp_Kinds(spec);
    c |= Clamp_Range(spec.darkness, SPEC_DARKNESS);
    c |= Clamp_Range(spec.opacity, SPEC_OPACITY);
    c |= Clamp_Range(spec.corner, SPEC_CORNER);
    c |= Clamp_Range(spec.feather, SPEC_FEATHER);
    c |= Clamp_Range(spec.edge_border, SPEC_EDGE_BORDER);
    c |= Clamp_Range(spec.edge_outline, SPEC_EDGE_OUTLINE);
    c |= Clamp_Range(spec.edge_scallop, SPEC_EDGE_SCALLOP);
    c |= Clamp_Range(spec.edge_rough, SPEC_EDGE_ROUGH);
    c |= Clamp_Range(spec.color_sat, SPEC_COLOR_SAT);
    c |= Clamp_Range(spec.color_hue, SPEC_COLOR_HUE);
    c |= Clamp_Range(spec.color_dist, SPEC_COLOR_DIST);
    c |= Clamp_Range(spec.shad_dx, SPEC_SHAD_OFFSET);
    c |= Clamp_Range(spec.shad_dy, SPEC_SHAD_OFFSET);
    c |= Clamp_Range(spec.shad_opacity, SPEC_SHAD_OPACITY);
    c |= Clamp_Range(spec.shad_radius, SPEC_SHAD_RADIUS);
    return c;
}

bool Clamp_Effect_Spec(a_spec& spec) {
    bool c = Clamp_Kinds(spec);
    for (int16_t* pct : {&spec.darkness, &spec.opacity, &spec.corner, &spec.feather, &spec.edge_scallop,
                         &spec.color_sat, &spec.shad_opacity})
        c |= Clamp_Field(*pct, 0, 100);
    c |= Clamp_Field(spec.edge_rough, SPEC_EDGE_ROUGH.min, SPEC_EDGE_ROUGH.max);
    c |= Clamp_Range(spec.color_hue, SPEC_COLOR_HUE);
    c |= Clamp_Range(spec.color_dist, SPEC_COLOR_DIST);
    c |= Clamp_Field(spec.edge_border, 0, EFFECT_PIXEL_LIMIT);
    c |= Clamp_Field(spec.edge_outline, 0, EFFECT_PIXEL_LIMIT);
    c |= Clamp_Field(spec.shad_dx, -EFFECT_PIXEL_LIMIT, EFFECT_PIXEL_LIMIT);
    c |= Clamp_Field(spec.shad_dy, -EFFECT_PIXEL_LIMIT, EFFECT_PIXEL_LIMIT);
    c |= Clamp_Field(spec.shad_radius, 0, EFFECT_BLUR_LIMIT);
    return c;
}

void Apply_Scaling_Pt(int32_t scalingh, int32_t scalingv, Point in, Point& out) {
    out.h = Clamp16((static_cast<int64_t>(in.h) * scalingh + 500) / 1000);
    out.v = Clamp16((static_cast<int64_t>(in.v) * scalingv + 500) / 1000);
}

} // namespace tamrin::effects
