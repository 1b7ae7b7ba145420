#pragma once
// An owned pixel map: a_pixmap_owner holds a PixMap and frees its pixels when reset or
// destroyed; moving hands the pixels on and leaves the source without any
// (value_owner.h). Pixels attached from elsewhere (PixMap_Attach) are never freed by it.

#include "platform/pixmap.h"
#include "platform/value_owner.h"

namespace tamrin::platform {

struct a_pixmap_traits {
    static void Dispose(PixMap& pix); // frees owned pixels (attached ones are left alone)
    static void Forget(PixMap& pix);
};
using a_pixmap_owner = a_value_owner<PixMap, a_pixmap_traits>;

// New_PixMap into an owner: the pixels it held are freed first; on failure it holds none.
OSErr New_PixMap(a_pixmap_owner& pix, const Rect& nbounds, int16_t depth, CTabHandle ctab, int32_t fill = 0);

} // namespace tamrin::platform
