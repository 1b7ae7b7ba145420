// Rounded and feathered corners: the mask is multiplied by a rounded-rectangle profile, 255
// inside and falling to 0 over a soft band at the straight edges and around elliptical
// corners.
#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/effect_worlds.h"
#include "effects/effects.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::effects {

namespace {

struct a_feather_geometry {
    int32_t F, a, b, ai, bi;
};

a_feather_geometry Feather_Geometry(int32_t W, int32_t H, int32_t corner, int32_t feather) {
    const int32_t L = std::max(W, H) / 2, S = std::min(W, H) / 2;
    a_feather_geometry g;
    g.F = std::min(S / 2, L * feather / 100);
    const int32_t C = std::max(g.F, L * corner / 100);
    g.a = std::min(W / 2, C);
    g.b = std::min(H / 2, C);
    g.ai = g.a - std::max(1, g.F);
    g.bi = g.b - std::max(1, g.F);
    return g;
}

// r(θ) of the ellipse with radii a, b for θ in tenths of a degree, in single precision.
std::vector<float> Ellipse_Radii(int32_t a, int32_t b) {
    std::vector<float> r(3600, 0.0f);
    if (a <= 0 || b <= 0) return r;
    const float fa = static_cast<float>(a), fb = static_cast<float>(b);
    for (int32_t t = 0; t < 3600; ++t) {
        const float c = static_cast<float>(IntCos(t)) / 16384.0f;
        r[t] = fa * fb / std::sqrt(fa * fa - (fa * fa - fb * fb) * c * c);
    }
    return r;
}

// The top-left corner profile Q, a × b values row by row.
std::vector<uint8_t> Corner_Profile(const a_feather_geometry& g) {
    const std::vector<float> r_out = Ellipse_Radii(g.a, g.b);
    const std::vector<float> r_in = Ellipse_Radii(g.ai, g.bi);
    std::vector<uint8_t> q(static_cast<size_t>(g.a) * g.b, 255);
    const Point o = MakePoint(g.a, g.b); // the box's inner corner, box-relative
    for (int32_t y = 0; y < g.b; ++y)
        for (int32_t x = 0; x < g.a; ++x) {
            if (g.ai != 0 && (o.v - y) < ((x - o.h) * g.bi / g.ai) + g.bi) continue;
            const int32_t dh = x - o.h + 1, dv = y - o.v + 1;
            const float r = std::sqrt(static_cast<float>(dh * dh + dv * dv));
            const int32_t t = r <= 1.0f ? 0 : SegmentAngle(o, MakePoint(x, y));
            int32_t value = 0;
            if (r < r_in[t])
                value = 255;
            else if (r <= r_out[t] && r_out[t] > r_in[t])
                value = static_cast<int32_t>((r_out[t] - r) * 255.0f / (r_out[t] - r_in[t]));
            uint8_t& cell = q[static_cast<size_t>(y) * g.a + x];
            cell = static_cast<uint8_t>(cell * std::clamp(value, 0, 255) / 255);
        }
    return q;
}

void Multiply(uint8_t& m, int32_t d) {
    m = static_cast<uint8_t>(m * d / 255);
}

void Apply_Corners(PixMap& mask, const a_feather_geometry& g, const std::vector<uint8_t>& q) {
    const Rect& r = mask.bounds;
    for (int32_t y = 0; y < g.b; ++y)
        for (int32_t x = 0; x < g.a; ++x) {
            const int32_t d = q[static_cast<size_t>(y) * g.a + x];
            Multiply(Effect_Row(mask, r.top + y)[x], d);
            Multiply(Effect_Row(mask, r.top + y)[Rect_Width(r) - 1 - x], d);
            Multiply(Effect_Row(mask, r.bottom - 1 - y)[x], d);
            Multiply(Effect_Row(mask, r.bottom - 1 - y)[Rect_Width(r) - 1 - x], d);
        }
}

void Apply_Straight_Edges(PixMap& mask, const a_feather_geometry& g, const std::vector<uint8_t>& q) {
    const Rect& r = mask.bounds;
    const int32_t W = Rect_Width(r);
    const bool corners = g.a > 0 && g.b > 0;
    for (int32_t i = 1; i <= g.F; ++i) {
        const int32_t d = corners ? q[static_cast<size_t>(g.b - 1) * g.a + (i - 1)] : 255 * i / (g.F + 1);
        for (int32_t x = g.a; x < W - g.a; ++x) {
            Multiply(Effect_Row(mask, r.top + i - 1)[x], d);
            Multiply(Effect_Row(mask, r.bottom - i)[x], d);
        }
        for (int32_t y = r.top + g.b; y < r.bottom - g.b; ++y) {
            Multiply(Effect_Row(mask, y)[i - 1], d);
            Multiply(Effect_Row(mask, y)[W - i], d);
        }
    }
}

} // namespace

void Calc_Feather_Mask(int32_t corner, int32_t feather, PixMap& mask) {
    if (!mask.baseAddr || mask.pixelSize != 8) return;
    const int32_t W = PixMap_Width(mask), H = PixMap_Height(mask);
    const a_feather_geometry g = Feather_Geometry(W, H, corner, feather);
    std::vector<uint8_t> q;
    if (g.a > 0 && g.b > 0) {
        q = Corner_Profile(g);
        Apply_Corners(mask, g, q);
    }
    Apply_Straight_Edges(mask, g, q);
}

} // namespace tamrin::effects
