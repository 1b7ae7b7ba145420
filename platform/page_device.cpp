#include "platform/page_device.h"

namespace tamrin::platform {

Rect Page_Turn_Rect(const Rect& r, int32_t fed_height_dots) {
    // (x, y) → (y, H − x): the right edge of r becomes the top of the turned rectangle.
    return MakeRect(r.top, fed_height_dots - r.right, r.bottom, fed_height_dots - r.left);
}

} // namespace tamrin::platform
