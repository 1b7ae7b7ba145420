#include "platform/port_guard.h"

#include "platform/owner_internal.h"

namespace tamrin::platform {

a_port_guard::a_port_guard(a_gworld_rec* world) : kind_(GWORLD_PORT), pushed_(Push_GWorld(world)) {}

a_port_guard::a_port_guard(a_window_port* window) : kind_(WINDOW_PORT), pushed_(Push_Window(window)) {}

a_port_guard::~a_port_guard() {
    if (!pushed_) return;
    if (kind_ == GWORLD_PORT)
        Pop_GWorld();
    else
        Pop_Window();
}

} // namespace tamrin::platform
