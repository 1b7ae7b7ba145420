#include "platform/clip_guard.h"

#include "platform/draw.h"

namespace tamrin::platform {

a_clip_guard::a_clip_guard() : shadow_(Current_Shadow()) {
    if (!shadow_ || !shadow_->clip) return;
    saved_ = Make_Region();
    CopyRgn(shadow_->clip.get(), saved_.get());
}

a_clip_guard::a_clip_guard(const Rect& r) : a_clip_guard() {
    ClipRect(r);
}

a_clip_guard::~a_clip_guard() {
    if (shadow_) shadow_->clip = std::move(saved_);
}

} // namespace tamrin::platform
