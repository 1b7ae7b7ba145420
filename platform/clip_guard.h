#pragma once
// A scope guard for the clip: made, it keeps the clip of the current drawing state (a region,
// or none); gone out of scope, it puts exactly that back on the same drawing state, whatever
// the target is by then, so an early return cannot leave a clip changed. The world (or
// window) current when it was made must outlive the guard. Without a target it does nothing.

#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::platform {

class a_clip_guard {
  public:
    a_clip_guard();
    // Keeps the clip, then clips to r (ClipRect).
    explicit a_clip_guard(const Rect& r);
    ~a_clip_guard();
    a_clip_guard(const a_clip_guard&) = delete;
    a_clip_guard& operator=(const a_clip_guard&) = delete;

  private:
    a_shadow_rec* shadow_;
    a_region_ptr saved_; // nullptr: there was no clip
};

} // namespace tamrin::platform
