#include "render/current_unit.h"

#include <algorithm>

#include "render/dirty.h"
#include "render/unit_render.h"

using namespace tamrin::platform;
using namespace tamrin::document;

namespace tamrin::render {

a_gworld_rec* Current_Unit_Merge_Check(const a_view_zoom& zoom, Rect& merge_bounds) {
    merge_bounds = Rect{};
    if (!g_doc.doc_open || !g_doc.up || g_doc.upx == NO_UNIT) return nullptr;
    a_doc_unit& up = *g_doc.up;
    merge_bounds = up.paintbounds;
    if (zoom.den > 0 && zoom.num > 0 && zoom.num < zoom.den) {
        const int64_t w = int64_t{Rect_Width(up.paintbounds)} * zoom.num / zoom.den;
        const int64_t h = int64_t{Rect_Height(up.paintbounds)} * zoom.num / zoom.den;
        merge_bounds = MakeRect(0, 0, int32_t(std::max<int64_t>(1, w)), int32_t(std::max<int64_t>(1, h)));
    }
    return Unit_Merge_Check(g_doc.doc_template, g_doc.upx, up, merge_bounds);
}

void Current_Unit_UpToDate(const a_view_zoom& zoom, const std::function<void(const Rect&)>& redraw) {
    Rect mb;
    if (!Current_Unit_Merge_Check(zoom, mb)) return;
    a_doc_unit& up = *g_doc.up;
    if (!EmptyRect(up.refresh_dirty) && redraw) redraw(up.refresh_dirty);
    up.refresh_dirty = Rect{};
}

void Curr_Unit_PostRender() {
    if (g_doc.doc_open && g_doc.up) Unit_PostRender(*g_doc.up);
}

void All_Units_PostRender() {
    if (!g_doc.doc_open) return;
    for (uint32_t ux = 1; ux <= g_doc.doc_template.nunits; ++ux)
        if (g_doc.doc_units[ux - 1]) Unit_PostRender(g_doc.unit(ux));
}

} // namespace tamrin::render
