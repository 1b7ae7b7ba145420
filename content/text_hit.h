#pragma once
// A text's box and hit area as the object table sees them.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

// The box in cells, laying the text out first when its positions are not valid.
Rect OM_NetBox(int32_t omx, a_om_rec& om);
// Whether cell lies inside any polygon of the text's frame.
bool OM_Is_Inside(int32_t omx, a_om_rec& om, Point cell);

} // namespace tamrin::content
