// Apply_Effects: the stages in their fixed order on a working copy of the input.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "effects/effect_worlds.h"
#include "effects/effects.h"

using namespace tamrin::platform;

namespace tamrin::effects {

bool Is_Edge_Used(const a_spec& spec) {
    return spec.edge_kind != PHOTOEDGE_NONE || spec.corner != 0 || spec.feather != 0;
}

bool Is_Angle_Even(int32_t angle) {
    return std::abs(angle) % 900 == 0;
}

namespace {

void Colour_Stages(const a_spec& s, a_masked_gworld_owner& body) {
    if (s.wtransp) {
        Force_Mask_To_Exist(body);
        Apply_Knockout_W(KNOCKOUT_TOLERANCE, body->fore, body->mask);
    }
    if (s.darkness != SPEC_DARKNESS.def) Effect_Darkness(body->fore->pix, s.darkness);
    if (s.color_sat != SPEC_COLOR_SAT.def || s.color_dist != 0)
        PixMap32_HSV(body->fore->pix, s.color_hue, s.color_dist, 50, s.color_sat);
    if (s.invert) PixMap_Invert(body->fore->pix);
}

void Run_Stages(a_cache_purpose purpose, const a_spec& s, const a_masked_gworld& in,
                a_masked_gworld_owner& body, a_masked_gworld_owner& shad) {
    body.reset();
    shad.reset();
    a_masked_gworld work = in; // a view of the caller's worlds, read only
    if (purpose == FOR_SIZING) work.fore = work.mask = nullptr;
    if (purpose == FOR_COLLAGE) work.mask = nullptr;
    const bool prerotate = Is_Angle_Even(s.angle) || (!Is_Edge_Used(s) && !s.shadf);

    {
        a_masked_gworld_owner temp;
        if (s.is_symbol) Colorize_Symbol(s.symbol_color, work, temp);
        Apply_Basic(purpose, s, prerotate, s.is_symbol ? *temp : work, body);
    }
    if (body->fore) Colour_Stages(s, body);
    if (Is_Edge_Used(s)) {
        a_masked_gworld_owner edged;
        Apply_Edge(s, body, edged);
        body = std::move(edged);
    }
    if (body->fore && s.opacity != SPEC_OPACITY.def) Apply_Opacity(s.opacity, body);
    if (s.shadf) {
        a_masked_gworld_owner newbody;
        Apply_Shadow(s.shad_dx, s.shad_dy, s.shad_opacity, s.shad_radius, Make_Pixel32(0, 0, 0, 0), body,
                     newbody, shad);
        body = std::move(newbody);
    }
    if (!prerotate) {
        a_masked_gworld_owner turned;
        Apply_Rotation(purpose, s.angle, body, turned);
        body = std::move(turned);
        if (shad->fore) {
            Apply_Rotation(purpose, s.angle, shad, turned);
            shad = std::move(turned);
        }
    }
}

int32_t Largest_Side(const a_masked_gworld& body, const a_masked_gworld& shad) {
    return std::max({Rect_Width(body.bounds), Rect_Height(body.bounds), Rect_Width(shad.bounds),
                     Rect_Height(shad.bounds)});
}

// The size clamp keeps the sized picture within SIZE_MAX_PIXELS, but borders, shadows and a
// last rotation add to it; a 32-bit world cannot be wider than WORLD_MAX_PIXELS. While the
// finished object would not fit, both sizes shrink by a tenth (bounds only, no pixels).
void Fit_World_Limits(a_spec& s, const a_masked_gworld& in) {
    for (int guard = 0; guard < 100; ++guard) {
        a_masked_gworld_owner body, shad;
        Run_Stages(FOR_SIZING, s, in, body, shad);
        if (Largest_Side(*body, *shad) <= WORLD_MAX_PIXELS) return;
        if (s.scalingh <= 1 && s.scalingv <= 1) return;
        s.scalingh = static_cast<int16_t>(std::max(1, s.scalingh * 9 / 10));
        s.scalingv = static_cast<int16_t>(std::max(1, s.scalingv * 9 / 10));
    }
}

} // namespace

void Apply_Effects(a_cache_purpose purpose, const a_spec& spec, const a_masked_gworld& in,
                   a_masked_gworld_owner& body, a_masked_gworld_owner& shad) {
    a_spec s = spec;
    Clamp_Effect_Spec(s);
    // A crop reaches no further than the picture; one outside it entirely means all of it.
    if (!EmptyRect(s.subset) && !EmptyRect(in.bounds)) SectRect(s.subset, in.bounds, s.subset);
    Fit_World_Limits(s, in);
    Run_Stages(purpose, s, in, body, shad);
}

} // namespace tamrin::effects
