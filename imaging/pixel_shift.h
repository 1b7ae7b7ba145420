#pragma once
// Shared core of skew and bend: a new map grown by `grow` along one axis, each source row (or
// column) placed at its own shift along that axis. 16-bit outputs start as 0x7FFF (transparent
// white), others as 0.
#include <cstdint>
#include <vector>

#include "platform/pixmap.h"

namespace tamrin::imaging {

// along_x: shifts[y] moves source row y right (the map grows in width); otherwise shifts[x]
// moves source column x down (the map grows in height). Depths 8 and 16.
OSErr Shift_Copy(const platform::PixMap& in, platform::PixMap& out, bool along_x, int32_t grow,
                 const std::vector<int32_t>& shifts);

// The amount of a skew or bend: max(w, h) × val ÷ 100, truncated.
int32_t Warp_Amount(const platform::PixMap& in, int32_t val);

} // namespace tamrin::imaging
