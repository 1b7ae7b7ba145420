#include "imaging/masked_draw.h"

#include "imaging/masked_copy.h"
#include "imaging/transfer.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/pixmap_owner.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void Draw_Cached_MWorld(const a_masked_gworld& w, const Rect& dest, RgnHandle clip) {
    if (!w.fore || EmptyRect(w.bounds)) return;
    SetForeColor(0, 0, 0);
    SetBackColor(255, 255, 255);
    const PixMap* mask = w.mask ? &w.mask->pix : nullptr;
    Pix_To_Port_Deep(w.fore->pix, mask, nullptr, w.bounds, w.bounds, dest, clip);
}

void CopyMask_Blend(int32_t opacity, const PixMap& src_pix, const PixMap& src_mask, const Rect& dst_bounds,
                    RgnHandle clip) {
    Set_Blend_Value(opacity);
    a_gworld_rec* target = Current_Target();
    if (!target) return;
    Rect inter;
    if (!SectRect(dst_bounds, target->pix.bounds, inter)) return;
    // The target's pixels under the picture, blended there, then put back through the mask.
    a_pixmap_owner tmp, tmp_mask;
    if (New_PixMap(tmp, inter, src_pix.pixelSize, target->pix.pmTable) != noErr ||
        New_PixMap(tmp_mask, inter, 1, mono_ctable) != noErr) {
        Out_Of_Memory("CopyMask_Blend", 0);
        return;
    }
    SetForeColor(0, 0, 0);
    SetBackColor(255, 255, 255);
    Pix_To_Pix(target->pix, *tmp, inter, inter, srcCopy, nullptr);
    Pix_To_Pix(src_pix, *tmp, src_pix.bounds, dst_bounds, blend, nullptr);
    Pix_To_Pix(src_mask, *tmp_mask, src_mask.bounds, dst_bounds, srcCopy, nullptr);
    Pix_To_PortM(*tmp, *tmp_mask, target, inter, inter, inter, clip);
}

} // namespace tamrin::imaging
