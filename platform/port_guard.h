#pragma once
// A scope guard for the port stack: it pushes a world or a window as the current target when
// made and pops that push when it goes out of scope, so an early return cannot leave the
// stack or the target changed. A push the stack refuses (a sixth) leaves the guard holding
// nothing: it pops nothing, and ok() is false. Guards live on the stack of one procedure and
// end in the reverse order of their making; a world pushed must outlive its guard.

#include "platform/gworld_owner.h"

namespace tamrin::platform {

class a_port_guard {
  public:
    explicit a_port_guard(a_gworld_rec* world); // Push_GWorld
    explicit a_port_guard(const a_gworld_ptr& world) : a_port_guard(world.get()) {}
    explicit a_port_guard(a_window_port* window); // Push_Window
    ~a_port_guard();
    a_port_guard(const a_port_guard&) = delete;
    a_port_guard& operator=(const a_port_guard&) = delete;

    bool ok() const { return pushed_; }

  private:
    a_port_stack_kind kind_;
    bool pushed_;
};

} // namespace tamrin::platform
