#include "imaging/transfer.h"

#include <algorithm>

#include "imaging/pix_rows.h"
#include "imaging/scale_bicubic.h"
#include "imaging/transfer_ops.h"
#include "imaging/transfer_plan.h"
#include "imaging/transfer_rows.h"
#include "imaging/transfer_table.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void Set_Blend_Value(int32_t opacity) {
    // Percentages come from sliders and stored objects; outside 0..100 they are held at the ends
    // rather than wrapping round in the 8-bit field.
    opacity = std::clamp(opacity, 0, 100);
    if (a_shadow_rec* shadow = Current_Shadow()) shadow->opacity = static_cast<uint8_t>(opacity * 255 / 100);
}

namespace {

bool Same_Size(const Rect& a, const Rect& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

} // namespace

void Pix_To_Pix(const PixMap& src, PixMap& dst, const Rect& src_rect, const Rect& dst_rect,
                a_transfer_mode mode, RgnHandle clip) {
    const bool scaled = !Same_Size(src_rect, dst_rect);
    if (mode == ditherCopy) {
        if (scaled && !clip) {
            Bicubic_Blt(src, dst, src_rect, dst_rect);
            return;
        }
        mode = srcCopy;
    }
    a_transfer_verdict verdict = Transfer_Verdict(src.pixelSize, dst.pixelSize, mode, scaled);
    if (verdict.kind == VERDICT_REFUSED) {
        Internal_Error("Pix_To_Pix");
        return;
    }
    Rect box;
    if (clip) box = clip->rgnBBox;
    a_transfer_plan plan;
    if (!Plan_Transfer(src, dst, nullptr, src_rect, dst_rect, nullptr, clip ? &box : nullptr, verdict.rule,
                       plan))
        return;
    a_transfer_state state;
    Run_Transfer(plan, src, dst, nullptr, Transfer_Ops(state, src, mode, verdict.path, MASK_NONE));
}

void Pix_To_Port(const PixMap& src, a_gworld_rec* dst, const Rect& src_rect, const Rect& dst_rect,
                 a_transfer_mode mode, RgnHandle clip) {
    if (!dst) {
        // A window shows pictures as they are: no resampling on the way to the screen.
        if (!Get_GWorld() && mode == ditherCopy) mode = srcCopy;
        dst = Current_Target();
    }
    if (dst) Pix_To_Pix(src, dst->pix, src_rect, dst_rect, mode, clip);
}

void Port_To_Pix(a_gworld_rec* src, PixMap& dst, const Rect& src_rect, const Rect& dst_rect,
                 a_transfer_mode mode, RgnHandle clip) {
    if (!src) src = Current_Target();
    if (src) Pix_To_Pix(src->pix, dst, src_rect, dst_rect, mode, clip);
}

void Port_To_Port(a_gworld_rec* src, a_gworld_rec* dst, const Rect& src_rect, const Rect& dst_rect,
                  a_transfer_mode mode, RgnHandle clip) {
    if (!src) src = Current_Target();
    if (!dst) dst = Current_Target();
    if (!src || !dst) return;
    if (!clip) {
        Pix_To_Pix(src->pix, dst->pix, src_rect, dst_rect, mode, nullptr);
        return;
    }
    const bool scaled = !Same_Size(src_rect, dst_rect);
    a_transfer_verdict verdict = Transfer_Verdict(src->pix.pixelSize, dst->pix.pixelSize, mode, scaled);
    if (!Is_Boolean_Mode(mode) || verdict.kind == VERDICT_REFUSED) {
        Internal_Error("Port_To_Port");
        return;
    }
    // The region's exact shape: one copy per span, each keeping the stepping of the whole
    // rectangles.
    a_transfer_state state;
    a_transfer_ops ops = Transfer_Ops(state, src->pix, mode, verdict.path, MASK_NONE);
    Rgn_For_Each_Span(clip, [&](int32_t top, int32_t bottom, int32_t left, int32_t right) {
        Rect box = MakeRect(left, top, right, bottom);
        a_transfer_plan plan;
        if (Plan_Transfer(src->pix, dst->pix, nullptr, src_rect, dst_rect, nullptr, &box, verdict.rule, plan))
            Run_Transfer(plan, src->pix, dst->pix, nullptr, ops);
    });
}

void Blt11_Scaled(const PixMap& src, PixMap& dst, const Rect& src_rect, const Rect& dst_rect) {
    if (src.pixelSize != 1 || dst.pixelSize != 1) {
        Internal_Error("Blt11_Scaled");
        return;
    }
    a_transfer_plan plan;
    if (Plan_Transfer(src, dst, nullptr, src_rect, dst_rect, nullptr, nullptr, STEP_BLT11, plan))
        Run_Transfer(plan, src, dst, nullptr, a_transfer_ops{});
}

} // namespace tamrin::imaging
