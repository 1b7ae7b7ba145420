#pragma once
// Body, outline and glow from a distance field: a table of colours with their coverage,
// indexed by distance (twelfths of a pixel), as long as the effects reach.

#include <cstdint>
#include <vector>

#include "content/text_distance.h"
#include "platform/gworld.h"
#include "platform/pixel.h"

namespace tamrin::content {

struct a_glow_params {
    platform::a_win_pixel32 base_color;
    int32_t base_opacity; // percent
    bool outlf;
    int32_t outl_radius; // target pixels
    platform::a_win_pixel32 outl_color;
    bool glowf;
    int32_t glow_radius; // target pixels
    int32_t glow_opacity;
    platform::a_win_pixel32 glow_color;
};

// Each byte: (a × propA + b × (255 − propA)) div 255.
platform::a_win_pixel32 Blend_Pixels(int32_t propA, platform::a_win_pixel32 a, platform::a_win_pixel32 b);
// Entry d: the colour at distance d, its coverage in the fourth byte. The table ends where the
// outermost effect has faded.
std::vector<platform::a_win_pixel32> Make_Glow_Table(const a_glow_params& p);
// Paints every pixel of the field within the table's reach into the masked world (colour and
// coverage), the field's top-left corner lying at origin. used: the box of the pixels written
// (empty when none).
void Distance_To_Glow(const a_glow_params& p, const a_distance_field& field, Point origin,
                      platform::a_masked_gworld& dest, Rect& used);

} // namespace tamrin::content
