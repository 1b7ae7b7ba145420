#include "render/circular_mask.h"

#include <cmath>

using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace tamrin::render {

namespace {

uint8_t Ramp(double x) {
    const long v = std::lround(x);
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// The rings of the mask in pixels of the unit's rectangle.
struct a_disc_rings {
    uint8_t outside;
    double outer_large, outer_small, inner_small, inner_large;

    uint8_t Value(double dx, double dy) const {
        const double d2 = dx * dx + dy * dy;
        if (d2 > outer_large * outer_large || d2 < inner_small * inner_small) return outside;
        if (d2 <= inner_large * inner_large)
            return Ramp(255.0 - (std::sqrt(d2) - inner_small) * 255.0 / (inner_large - inner_small));
        if (d2 < outer_small * outer_small) return 0;
        return Ramp((std::sqrt(d2) - outer_small) * 255.0 / (outer_large - outer_small));
    }
};

} // namespace

void Calc_Circular_Mask(uint8_t outer_translucency, int32_t inner_feather, int32_t outer_feather,
                        const a_unit& spec, a_gworld_rec* mask, const Rect* full) {
    if (!mask) return;
    const Rect b = Get_GWorld_Bounds(mask);
    const Rect unit = full ? *full : b;
    const int32_t w = Rect_Width(unit), h = Rect_Height(unit);
    const double total =
        double(spec.bbox.right + spec.bleed.right) - double(spec.bbox.left - spec.bleed.left);
    if (w <= 0 || h <= 0 || !(total > 0.0)) return;
    const double R = w;
    const double outer_diam = std::round(double(spec.bbox.right - spec.bbox.left) * R / total);
    const double inner_diam = std::round(double(spec.meas[0]) * R / total);
    a_disc_rings rings;
    rings.outside = outer_translucency;
    rings.outer_large = std::floor(outer_diam / 2);
    rings.outer_small = rings.outer_large - double(outer_feather) * R / 100.0;
    rings.inner_small = std::floor(inner_diam / 2);
    rings.inner_large = rings.inner_small + double(inner_feather) * R / 100.0;
    const double ch = w / 2.0, cv = h / 2.0;
    if (full) {
        // A part of the unit: every pixel on its own.
        for (int32_t y = b.top; y < b.bottom; ++y) {
            uint8_t* row = PixMap_Row(mask->pix, y);
            for (int32_t x = b.left; x < b.right; ++x)
                row[x - b.left] = rings.Value(x - unit.left - ch + 0.5, y - unit.top - cv + 0.5);
        }
        return;
    }
    // The whole unit: one quadrant, mirrored into the other three.
    for (int32_t row = 0; row < (h + 1) / 2; ++row) {
        uint8_t* top = PixMap_Row(mask->pix, b.top + row);
        uint8_t* bottom = PixMap_Row(mask->pix, b.top + (h - 1 - row));
        for (int32_t col = 0; col < (w + 1) / 2; ++col)
            top[col] = top[w - 1 - col] = bottom[col] = bottom[w - 1 - col] =
                rings.Value(col - ch + 0.5, row - cv + 0.5);
    }
}

} // namespace tamrin::render
