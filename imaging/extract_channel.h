#pragma once
// One byte channel of a 32-bit world copied into an 8-bit world.
#include <cstdint>

#include "platform/gworld.h"

namespace tamrin::imaging {

enum a_channel : uint8_t { R_CHANNEL = 0, G_CHANNEL = 1, B_CHANNEL = 2, A_CHANNEL = 3 };

// For every pixel of box (coordinates shared by both worlds; cut to both maps) the chosen byte
// becomes the 8-bit pixel. used: bounding rectangle of the non-zero values written, or
// (0,0,0,0) when all are zero.
void Extract_Channel(a_channel channel, platform::a_gworld_rec* src_world, platform::a_gworld_rec* dst_world,
                     const Rect& box, Rect& used);

} // namespace tamrin::imaging
