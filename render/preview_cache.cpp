#include "render/preview_cache.h"

#include "imaging/transfer.h"
#include "render/unit_render.h"

using namespace tamrin::platform;
using namespace tamrin::document;

namespace tamrin::render {

a_gworld_rec* a_preview_cache::Get(const layouts::a_template& t, uint32_t sux, a_doc_unit& up,
                                   const Rect& box) {
    if (sux < 1 || sux > t.nunits || sux > layouts::MAXNUNITS || EmptyRect(box)) return nullptr;
    a_entry& e = entries_[sux - 1];
    Rect merge_bounds;
    a_gworld_rec* merge = PrintPreview_Unit_Merge_Check(t, sux, up, box, merge_bounds);
    if (!merge) return nullptr;
    const int32_t w = Rect_Width(box), h = Rect_Height(box);
    const uint32_t stamp = up.layers[TOTAL_LAYER].curr_seq;
    if (e.stamp != stamp || e.unit != &up) {
        e.sizes.clear();
        e.stamp = stamp;
        e.unit = &up;
    }
    for (const a_picture& p : e.sizes)
        if (p.width == w && p.height == h) return p.world.get();
    a_picture p{w, h, nullptr};
    if (New_GWorld(MakeRect(0, 0, w, h), 32, nullptr, p.world) != noErr || !p.world) return nullptr;
    imaging::Port_To_Port(merge, p.world.get(), merge_bounds, MakeRect(0, 0, w, h), imaging::ditherCopy,
                          nullptr);
    if (e.sizes.size() >= MAX_SIZES) e.sizes.erase(e.sizes.begin());
    e.sizes.push_back(std::move(p));
    ++scalings_;
    return e.sizes.back().world.get();
}

void a_preview_cache::Clear() {
    for (a_entry& e : entries_) {
        e.sizes.clear();
        e.stamp = 0;
        e.unit = nullptr;
    }
    scalings_ = 0;
}

} // namespace tamrin::render
