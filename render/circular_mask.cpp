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

} // namespace

void Calc_Circular_Mask(uint8_t outer_translucency, int32_t inner_feather, int32_t outer_feather,
                        const a_unit& spec, a_gworld_rec* mask) {
    if (!mask) return;
    const Rect b = Get_GWorld_Bounds(mask);
    const int32_t w = Rect_Width(b), h = Rect_Height(b);
    const double total =
        double(spec.bbox.right + spec.bleed.right) - double(spec.bbox.left - spec.bleed.left);
    if (w <= 0 || h <= 0 || !(total > 0.0)) return;
    const double R = w;
    const double outer_diam = std::round(double(spec.bbox.right - spec.bbox.left) * R / total);
    const double inner_diam = std::round(double(spec.meas[0]) * R / total);
    const double outer_large = std::floor(outer_diam / 2);
    const double outer_small = outer_large - double(outer_feather) * R / 100.0;
    const double inner_small = std::floor(inner_diam / 2);
    const double inner_large = inner_small + double(inner_feather) * R / 100.0;
    const double ch = w / 2.0, cv = h / 2.0;
    for (int32_t row = 0; row < (h + 1) / 2; ++row) {
        uint8_t* top = PixMap_Row(mask->pix, b.top + row);
        uint8_t* bottom = PixMap_Row(mask->pix, b.top + (h - 1 - row));
        for (int32_t col = 0; col < (w + 1) / 2; ++col) {
            const double dx = col - ch + 0.5, dy = row - cv + 0.5;
            const double d2 = dx * dx + dy * dy;
            uint8_t v;
            if (d2 > outer_large * outer_large || d2 < inner_small * inner_small) {
                v = outer_translucency;
            } else if (d2 <= inner_large * inner_large) {
                v = Ramp(255.0 - (std::sqrt(d2) - inner_small) * 255.0 / (inner_large - inner_small));
            } else if (d2 < outer_small * outer_small) {
                v = 0;
            } else {
                v = Ramp((std::sqrt(d2) - outer_small) * 255.0 / (outer_large - outer_small));
            }
            top[col] = top[w - 1 - col] = bottom[col] = bottom[w - 1 - col] = v;
        }
    }
}

} // namespace tamrin::render
