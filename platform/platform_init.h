#pragma once
// One place that brings the platform layer's global records up and down: failure hooks,
// clock, colour tables and system palette, drawing state and port stack, pixel cursors.

#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/pixmap.h"

namespace tamrin::platform {

struct a_platform_inputs {
    a_fail_hooks hooks;                                // empty members: the defaults
    a_ms_clock millis;                                 // empty: the monotonic system clock
    const a_8_to_32_mapping* system_palette = nullptr; // nullptr: Default_System_Palette()
    a_draw_inputs draw;
    int64_t pixel_alloc_limit = 0; // PixMap_Set_Alloc_Limit (0: none)
};

void Platform_Init(const a_platform_inputs& in);
// Every record back to its just-initialised state with default inputs (tests start here).
void Platform_Reset();
void Platform_Shutdown();

} // namespace tamrin::platform
