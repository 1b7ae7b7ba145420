#include "content/photo_rec.h"

#include <cstring>

#include "art/art_file.h"
#include "imaging/masked_copy.h"
#include "imaging/transfer.h"
#include "platform/fail.h"
#include "platform/port_guard.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::effects;

namespace tamrin::content {

a_ph_ptr New_PH_Rec() {
    a_ph_ptr ph(new a_ph_rec);
    std::memset(static_cast<void*>(ph.get()), 0, sizeof *ph);
    Null_Spec(ph->spec);
    return ph;
}

Rect PH_NetBox(const a_ph_rec& ph) {
    return ph.dst_box;
}

Rect Calc_Photo_Dest_Box(Point anchor, const Rect& bounds) {
    const int32_t w = Rect_Width(bounds), h = Rect_Height(bounds);
    const int32_t left = anchor.h - w / 2, top = anchor.v - h / 2;
    return MakeRect(left, top, left + w, top + h);
}

bool PH_Picture_Held(const a_ph_rec& ph) {
    int32_t ix = 0;
    if (ph.spec.source.kind == SOURCE_DATABASE) return true;
    return ph.spec.source.kind != SOURCE_NULL && ph.spec.source.kind != SOURCE_EMPTYSLOT &&
           ph.spec.source.sid != 0 && Find_Basis(ph.spec.source.sid, ix);
}

void Photo_Calc_DstBox(a_ph_rec& ph) {
    a_cache_result c;
    if (!PH_Picture_Held(ph)) {
        // A missing picture keeps its place and size: the missing-picture pattern fills it.
        ph.dst_box = Calc_Photo_Dest_Box(ph.dst_center, ph.dst_box);
        return;
    }
    if (!Cache_Get(FOR_SIZING, ph.spec, c) || EmptyRect(c.union_rect)) {
        ph.dst_box = MakeRect(ph.dst_center.h, ph.dst_center.v, ph.dst_center.h, ph.dst_center.v);
        return;
    }
    ph.dst_box = Calc_Photo_Dest_Box(ph.dst_center, c.union_rect);
}

void Draw_Photo_Component(const a_ph_rec& ph, const a_masked_gworld& src, const Rect& dest, const Rect& clipr,
                          a_gworld_rec* destworld) {
    if (!src.fore) return;
    Rect d = dest;
    if (!EmptyRect(clipr) && !SectRect(dest, clipr, d)) return;
    // The part of the source that lands on d: source and destination have the same size.
    Rect s = src.bounds;
    OffsetRect(s, d.left - dest.left, d.top - dest.top);
    s.right = static_cast<int16_t>(s.left + Rect_Width(d));
    s.bottom = static_cast<int16_t>(s.top + Rect_Height(d));
    if (src.mask) {
        Port_To_Port_Deep(src.fore, src.mask, destworld, s, s, d, nullptr);
    } else if (ph.spec.opacity != 100) {
        Set_Blend_Value(ph.spec.opacity);
        Port_To_Port(src.fore, destworld, s, d, blend, nullptr);
    } else {
        Port_To_Port(src.fore, destworld, s, d, srcCopy, nullptr);
    }
}

void PH_Draw(a_draw_port port, a_ph_rec& ph, const Rect& clip_rect, a_gworld_rec* gworld) {
    const a_cache_purpose purpose = port == PRINTER_PORT ? FOR_PRINTING : FOR_SCREEN;
    a_cache_result c{};
    // A photo whose picture the cache no longer holds is missing, not an error of the program.
    const bool found = PH_Picture_Held(ph) && Cache_Get(purpose, ph.spec, c);
    // The whole rendered rectangle is centred on dst_center; body and shadow keep their places.
    const Rect whole = Calc_Photo_Dest_Box(ph.dst_center, c.union_rect);
    const int32_t dh = whole.left - c.union_rect.left, dv = whole.top - c.union_rect.top;
    if (!found || !Cache_Result_Valid(c)) {
        if (port == PRINTER_PORT || EmptyRect(ph.dst_box)) return;
        const a_port_guard port(gworld ? gworld : Current_Target());
        Rect box = ph.dst_box;
        if (port.ok() && (EmptyRect(clip_rect) || SectRect(box, clip_rect, box))) Fill_Missing_Pattern(box);
        return;
    }
    const a_masked_gworld shad = Cache_Shad(c);
    if (shad.fore) {
        Rect d = shad.bounds;
        OffsetRect(d, dh, dv);
        Draw_Photo_Component(ph, shad, d, clip_rect, gworld);
    }
    const a_masked_gworld body = Cache_Body(c);
    Rect d = body.bounds;
    OffsetRect(d, dh, dv);
    Draw_Photo_Component(ph, body, d, clip_rect, gworld);
}

bool PH_Source_Size(a_ph_rec& ph, int32_t& width, int32_t& height) {
    width = height = 0;
    if (!PH_Picture_Held(ph)) return false;
    // A missing art item renders as the pattern, but it has no size of its own.
    if (ph.spec.source.kind == SOURCE_DATABASE && !art::OP_Exists(ph.spec.source.key)) return false;
    a_cache_result c;
    if (!Cache_Get(FOR_SAVING, ph.spec, c) || EmptyRect(c.union_rect)) return false;
    width = Rect_Width(c.union_rect);
    height = Rect_Height(c.union_rect);
    return true;
}

} // namespace tamrin::content
