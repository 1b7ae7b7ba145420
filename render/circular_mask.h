#pragma once
// The feathered disc mask: a circular unit cut out of its rectangle with soft outer and inner
// edges. Values are coverage of what lies outside: 0 keeps a pixel, 255 removes it.

#include "layouts/template.h"
#include "platform/gworld.h"

namespace tamrin::render {

// mask: an 8-bit world covering the unit with its bleed, or the part of it inside full (the
// unit's whole rectangle in the mask's coordinates, for a mask made band by band); spec: the
// unit (mm, meas[0] the hole diameter); the feathers are percentages of the unit's width.
// Outside the disc and inside the hole the value is outer_translucency; the ramps run between.
void Calc_Circular_Mask(uint8_t outer_translucency, int32_t inner_feather, int32_t outer_feather,
                        const layouts::a_unit& spec, platform::a_gworld_rec* mask,
                        const Rect* full = nullptr);

} // namespace tamrin::render
