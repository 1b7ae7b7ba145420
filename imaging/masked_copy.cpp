#include "imaging/masked_copy.h"

#include "imaging/pix_rows.h"
#include "imaging/transfer.h"
#include "imaging/transfer_ops.h"
#include "imaging/transfer_plan.h"
#include "imaging/transfer_rows.h"
#include "imaging/transfer_table.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

// One masked copy, cut by an optional box (destination coordinates).
void Masked_Copy(const PixMap& src, const PixMap& mask, PixMap& dst, const Rect& src_rect,
                 const Rect& mask_rect, const Rect& dst_rect, const Rect* box, const char* where) {
    const int sd = src.pixelSize, dd = dst.pixelSize;
    a_mask_kind kind = mask.pixelSize == 1 ? MASK_BITS : mask.pixelSize == 8 ? MASK_COVERAGE : MASK_NONE;
    a_transfer_verdict verdict = Transfer_Verdict(sd, dd, srcCopy, false);
    // Coverage mixes colours, so it needs a destination of 16 bits or more.
    if (kind == MASK_NONE || verdict.kind == VERDICT_REFUSED || sd == 1 ||
        (kind == MASK_COVERAGE && dd < 16)) {
        Internal_Error(where);
        return;
    }
    a_pixel_path path = kind == MASK_COVERAGE ? PATH_COLOR : verdict.path;
    a_transfer_plan plan;
    if (!Plan_Transfer(src, dst, &mask, src_rect, dst_rect, &mask_rect, box, STEP_NEAREST, plan)) return;
    a_transfer_state state;
    Run_Transfer(plan, src, dst, &mask, Transfer_Ops(state, src, srcCopy, path, kind));
}

// Calls fn(box) once per piece of the clip (its exact spans), or once with no box.
template <class F> void For_Each_Clip_Box(RgnHandle clip, F&& fn) {
    if (!clip) {
        fn(nullptr);
        return;
    }
    Rgn_For_Each_Span(clip, [&](int32_t top, int32_t bottom, int32_t left, int32_t right) {
        Rect box = MakeRect(left, top, right, bottom);
        fn(&box);
    });
}

} // namespace

void Pix_To_PixM(const PixMap& src, const PixMap& mask, PixMap& dst, const Rect& src_rect,
                 const Rect& mask_rect, const Rect& dst_rect) {
    Masked_Copy(src, mask, dst, src_rect, mask_rect, dst_rect, nullptr, "Pix_To_PixM");
}

void Pix_To_PortM(const PixMap& src, const PixMap& mask, a_gworld_rec* dst, const Rect& src_rect,
                  const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip) {
    if (!dst) dst = Current_Target();
    if (!dst) return;
    Rect box;
    if (clip) box = clip->rgnBBox;
    Masked_Copy(src, mask, dst->pix, src_rect, mask_rect, dst_rect, clip ? &box : nullptr, "Pix_To_PortM");
}

void Port_To_PortM(a_gworld_rec* src, const PixMap& mask, a_gworld_rec* dst, const Rect& src_rect,
                   const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip) {
    if (!src) src = Current_Target();
    if (src) Pix_To_PortM(src->pix, mask, dst, src_rect, mask_rect, dst_rect, clip);
}

void Pix_To_Port_Deep(const PixMap& src, const PixMap* mask, a_gworld_rec* dst, const Rect& src_rect,
                      const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip) {
    if (!mask || !Pix_Has_Pixels(*mask)) {
        Pix_To_Port(src, dst, src_rect, dst_rect, srcCopy, clip);
        return;
    }
    if (!dst) dst = Current_Target();
    if (!dst) return;
    For_Each_Clip_Box(clip, [&](const Rect* box) {
        Masked_Copy(src, *mask, dst->pix, src_rect, mask_rect, dst_rect, box, "Pix_To_Port_Deep");
    });
}

void Port_To_Port_Deep(a_gworld_rec* src, a_gworld_rec* mask, a_gworld_rec* dst, const Rect& src_rect,
                       const Rect& mask_rect, const Rect& dst_rect, RgnHandle clip) {
    if (!src) src = Current_Target();
    if (!src) return;
    if (!mask) {
        Port_To_Port(src, dst, src_rect, dst_rect, srcCopy, clip);
        return;
    }
    Pix_To_Port_Deep(src->pix, &mask->pix, dst, src_rect, mask_rect, dst_rect, clip);
}

} // namespace tamrin::imaging
