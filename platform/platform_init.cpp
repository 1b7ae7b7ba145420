#include "platform/platform_init.h"

#include "platform/pixel_cursor.h"

namespace tamrin::platform {

void Platform_Init(const a_platform_inputs& in) {
    Fail_Init(in.hooks);
    Clock_Init(in.millis);
    Pixels_Init(in.system_palette);
    PixMap_Set_Alloc_Limit(in.pixel_alloc_limit);
    Draw_Init(in.draw);
    Pix_Cursors_Reset();
}

void Platform_Reset() {
    Platform_Init(a_platform_inputs{});
}

void Platform_Shutdown() {
    Draw_Shutdown();
    Pix_Cursors_Reset();
    Pixels_Shutdown();
    Clock_Shutdown();
    Fail_Shutdown();
}

} // namespace tamrin::platform
