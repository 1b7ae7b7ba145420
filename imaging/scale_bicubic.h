#pragma once
// High-quality resampling behind ditherCopy.
#include "platform/pixmap.h"

namespace tamrin::imaging {

// Resamples src_rect of src onto dst_rect of dst with a Catmull-Rom bicubic filter, writing every
// pixel of dst_rect that lies inside dst. Only pixels of src_rect that lie inside src are read
// (edges are extended). 8 → 8 works on the raw values; other depths through 32-bit colour
// (8-bit sources through their colour table, as srcCopy converts them). 1-bit maps are scaled
// by nearest neighbour instead.
void Bicubic_Blt(const platform::PixMap& src, platform::PixMap& dst, const Rect& src_rect,
                 const Rect& dst_rect);

} // namespace tamrin::imaging
