#include "imaging/transfer_ops.h"

#include "platform/color.h"
#include "platform/gworld.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

a_transfer_ops Transfer_Ops(a_transfer_state& state, const PixMap& src, a_transfer_mode mode,
                            a_pixel_path path, a_mask_kind mask_kind) {
    a_transfer_ops ops;
    ops.mode = mode;
    ops.path = path;
    ops.mask_kind = mask_kind;
    if (const a_shadow_rec* shadow = Current_Shadow()) {
        ops.opacity = mode == blend ? shadow->opacity : 255;
        ops.fore32 = Color_To_Pixel32(shadow->fore_color).raw;
        ops.back32 = Color_To_Pixel32(shadow->back_color).raw;
        ops.forex = shadow->fore_colorx;
        ops.backx = shadow->back_colorx;
    }
    if (src.pixelSize == 8 && path == PATH_COLOR) {
        CTabHandle_To_Map(src.pmTable, state.map8); // no table: the system palette
        ops.map8 = &state.map8.c[0].raw;
    }
    return ops;
}

} // namespace tamrin::imaging
