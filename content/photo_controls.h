#pragma once
// The values of the photo and symbol controls and their mapping onto the object spec. The
// controls themselves (sliders, toggles, colour bars) belong to the interface, which fills
// these records from its tables and shows them back.

#include "effects/object_spec.h"

namespace tamrin::content {

struct a_photo_controls {
    int16_t size, sizeh, sizev; // PHOTO_SIZE_SLIDER, PHOTO_SIZEH_SLIDER, PHOTO_SIZEV_SLIDER
    int16_t angle, darkness, opacity, corner, feather;
    int16_t edge_kind, edge_border, edge_outline, edge_scallop, edge_rough;
    int16_t color_sat, color_hue, color_dist;
    int16_t shad_dx, shad_dy, shad_opacity, shad_radius;
    bool transp, shadow, constrain;
    platform::a_win_pixel32 edge_bord_color, edge_outl_color;
};

// The symbol size slider's range.
inline constexpr effects::a_spec_range SYMBOL_SIZE{50, 3000, 800};

struct a_symbol_controls {
    int16_t size, angle, opacity;
    platform::a_win_pixel32 color;
};

// Controls to spec: with the constrain toggle both sizes come from the size slider, else from
// the horizontal and vertical ones. Every value is held to its control's range; a size beyond
// the slider's range is kept while its slider shows the range's end.
void Sliders_To_PH(const a_photo_controls& c, effects::a_spec& spec);
// Spec to controls: scalingh on the size and horizontal sliders, scalingv on the vertical one.
a_photo_controls PH_To_Sliders(const effects::a_spec& spec);

void Sliders_To_Symbol(const a_symbol_controls& c, effects::a_spec& spec);
a_symbol_controls Symbol_To_Sliders(const effects::a_spec& spec);

} // namespace tamrin::content
