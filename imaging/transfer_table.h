#pragma once
// Which depth pairs and modes the copy family serves, and how.
#include "imaging/transfer_modes.h"
#include "imaging/transfer_plan.h"
#include "imaging/transfer_rows.h"

namespace tamrin::imaging {

enum a_verdict_kind : uint8_t {
    VERDICT_REFUSED, // a programming error: the internal-error hook, nothing drawn
    VERDICT_LISTED,  // a combination of the table
    VERDICT_FALLBACK // outside the table but reachable with data from files: a generic copy
};

struct a_transfer_verdict {
    a_verdict_kind kind = VERDICT_REFUSED;
    a_pixel_path path = PATH_RAW;
    a_step_rule rule = STEP_NEAREST;
};

// mode is already resolved (ditherCopy handled by the caller). scaled: the rectangles differ.
a_transfer_verdict Transfer_Verdict(int src_depth, int dst_depth, a_transfer_mode mode, bool scaled);

} // namespace tamrin::imaging
