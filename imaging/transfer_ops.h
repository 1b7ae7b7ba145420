#pragma once
// Builds the row engine's settings from the current drawing state: the blend opacity, the fore
// and back colours painted by 1-bit sources, and the colours of an 8-bit source's table.
#include "imaging/transfer_rows.h"
#include "platform/pixmap.h"

namespace tamrin::imaging {

struct a_transfer_state {
    platform::a_8_to_32_mapping map8; // lives as long as the ops that point at it
};

a_transfer_ops Transfer_Ops(a_transfer_state& state, const platform::PixMap& src, a_transfer_mode mode,
                            a_pixel_path path, a_mask_kind mask_kind);

} // namespace tamrin::imaging
