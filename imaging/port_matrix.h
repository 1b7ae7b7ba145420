#pragma once
// Drawing a picture through a transformation matrix with bicubic resampling.
#include "imaging/matrix.h"
#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::imaging {

// Draws src_rect of src_w into dst_w (nullptr: the current target) through matrix (source to
// destination coordinates). Every destination pixel whose centre maps inside src_rect gets a
// bicubic sample of src_rect (only its pixels inside the source map are read); others are left
// alone. clip (may be nullptr) is honoured in its exact shape. 8 → 8 works on raw values, other
// depths through 32-bit colour.
void Port_To_Port_Matrix(platform::a_gworld_rec* src_w, platform::a_gworld_rec* dst_w, const Rect& src_rect,
                         const a_matrix& matrix, platform::RgnHandle clip);

} // namespace tamrin::imaging
