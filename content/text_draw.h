#pragma once
// Drawing a text into a unit's composite or print image: its rendered worlds (kept in the
// text's cache at screen scale, made afresh for print), shadow first, and under the text being
// edited the highlight of its selected characters.

#include <cstdint>

#include "content/photo_rec.h"
#include "content/text_rec.h"
#include "platform/gworld.h"

namespace tamrin::content {

// hscale, vscale: dest pixels per cell; dirty: the part of dest (its own coordinates) to draw.
// The unit's top-left corner lies at dest's top-left corner; for PRINTER_PORT dirty is the
// whole print picture instead, its corner the unit's, and dest may hold only a band of it (only
// that band is rendered). A render that fails (memory) draws nothing and is reported through
// the text module's hook.
void Text_Merge(a_om_rec& om, a_draw_port port, float hscale, float vscale, const Rect& dirty,
                platform::a_gworld_rec* dest);
// Fills the highlight of characters lo..hi − 1 (layout order) into dest at the scale.
void Draw_Selected_Range(const a_om_rec& om, int32_t lo, int32_t hi, float hscale, float vscale,
                         platform::a_gworld_rec* dest);

} // namespace tamrin::content
