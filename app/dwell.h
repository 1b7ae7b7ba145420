#pragma once
// Dwell detection of the idle step: after a click or key, a mouse that rests for more than
// DWELL_TICKS ticks lets the navigator refresh its picture once.

#include <cstdint>

#include "platform/types.h"

namespace tamrin::app {

struct a_main_state;

// One idle step with a document open, at tick `now` with the mouse at `mouse`. Answers TRUE
// when the dwell step (the navigator refresh) must run now.
bool Dwell_Step(a_main_state& st, Point mouse, int32_t now);

} // namespace tamrin::app
