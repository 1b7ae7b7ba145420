#pragma once
// Geometry of every copy: which destination pixels are written and which source (and mask)
// pixel each one reads. Scaled copies keep the stepping of the whole rectangles, so cutting by
// the destination map, the source map or a clip box never shifts the picture.
#include <vector>

#include "platform/pixmap.h"

namespace tamrin::imaging {

enum a_step_rule {
    STEP_NEAREST,      // destination j reads source ⌊j × sw ÷ dw⌋
    STEP_HALF_QUARTER, // as nearest, but exact halves read 2j + 1 and exact quarters 4j + 3
    STEP_BLT11         // 1-bit scaling: the source advances while the error exceeds dw
};

struct a_transfer_plan {
    int win_left = 0, win_top = 0; // first written destination pixel, map-relative
    std::vector<int> cols;         // per window column: source column (map-relative) or −1
    std::vector<int> rows;         // per window row: source row (map-relative) or −1
    int mask_dx = 0, mask_dy = 0;  // mask pixel = source pixel + (mask_dx, mask_dy)
    bool one_to_one = false;       // same-size copy: the columns are consecutive
    bool Empty() const { return cols.empty() || rows.empty(); }
};

// Rectangles are in each map's own coordinates; clip_box (may be nil) in the destination's.
// A source or mask pixel outside its map is never read: its destination pixel is left alone.
// Answers false when nothing is to be drawn.
bool Plan_Transfer(const platform::PixMap& src, const platform::PixMap& dst, const platform::PixMap* mask,
                   const Rect& src_rect, const Rect& dst_rect, const Rect* mask_rect, const Rect* clip_box,
                   a_step_rule rule, a_transfer_plan& plan);

// The source index read by destination index j (0-based inside the rectangles).
void Step_Table(int src_len, int dst_len, a_step_rule rule, int phase, int first, int count, int* out);

} // namespace tamrin::imaging
