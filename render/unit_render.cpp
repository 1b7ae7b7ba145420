#include "render/unit_render.h"

#include "content/photo_rec.h"
#include "content/unit_content.h"
#include "imaging/masked_copy.h"
#include "imaging/transfer.h"
#include "platform/draw.h"
#include "platform/port_guard.h"
#include "render/merge_coords.h"
#include "render/outer_mask.h"
#include "render/text_hook.h"
#include "render/text_size.h"
#include "content/text_scale.h"
#include "decor/canvas_render.h"

#include <algorithm>

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::layouts;
using namespace tamrin::decor;
using namespace tamrin::document;
using namespace tamrin::content;

namespace tamrin::render {

namespace {

// A copy of the record with its placement in merge coordinates (sizes, border and outline
// widths, shadow offsets); percentages and the blur radius stay.
a_ph_rec Merge_Copy(const a_doc_unit& up, const a_ph_rec& ph) {
    a_ph_rec c = ph;
    auto conv = [&](int16_t& h, int16_t& v) {
        const Point p = CellToMerge(up, MakePoint(h, v));
        h = p.h;
        v = p.v;
    };
    conv(c.spec.scalingh, c.spec.scalingv);
    if (c.spec.scalingh < 1) c.spec.scalingh = 1;
    if (c.spec.scalingv < 1) c.spec.scalingv = 1;
    conv(c.spec.edge_border, c.spec.edge_outline);
    conv(c.spec.shad_dx, c.spec.shad_dy);
    c.dst_center = CellToMerge(up, ph.dst_center);
    c.dst_box = CellToMergeRect(up, ph.dst_box);
    return c;
}

void Merge_Paint_Layer(a_doc_unit& up, const Rect& subset, a_gworld_rec* target) {
    const a_cached_gworld& paint = up.layers[PAINT1_LAYER];
    const Rect sm = CellToMergeRect(up, subset);
    if (!up.paintinuse || !paint.world || EmptyRect(sm)) return;
    Port_To_Port_Deep(paint.world.get(), paint.mask.get(), target, subset, subset, sm, nullptr);
}

a_text_draw Screen_Text_Draw(const a_doc_unit& up, a_draw_port port, const Rect& dirty_merge,
                             a_gworld_rec* dest) {
    const Rect& total = up.layers[TOTAL_LAYER].bounds;
    const float sx = up.paintbounds.right > 0 ? float(total.right) / float(up.paintbounds.right) : 1.0f;
    const float sy = up.paintbounds.bottom > 0 ? float(total.bottom) / float(up.paintbounds.bottom) : 1.0f;
    return a_text_draw{port, sx, sy, dirty_merge, dest};
}

void Merge_Object(a_doc_unit& up, a_oj_item& obj, const Rect& s, a_gworld_rec* target) {
    switch (obj.kind) {
    case TEXT_BLOCK:
        if (obj.om && g_render.draw_text)
            g_render.draw_text(*obj.om, Screen_Text_Draw(up, SCREEN_PORT, CellToMergeRect(up, s), target));
        return;
    case PHOTO_BLOCK:
    case SYMBOL_BLOCK: {
        if (!obj.ph) return;
        a_ph_rec copy = Merge_Copy(up, *obj.ph);
        PH_Draw(SCREEN_PORT, copy, CellToMergeRect(up, s), target);
        obj.ph->spec.hintx = copy.spec.hintx;
        return;
    }
    case PAINT_BLOCK:
        Merge_Paint_Layer(up, s, target);
        return;
    default:
        return; // slots are drawn by their collage
    }
}

void Draw_Outer(a_gworld_rec* world, a_gworld_rec* mask, a_gworld_rec* target, const Rect& r) {
    if (world && mask && !EmptyRect(r)) Port_To_Port_Deep(world, mask, target, r, r, r, nullptr);
}

bool Ensure_World(a_cached_gworld& layer, const Rect& bounds) {
    if (layer.world && EqualRect(layer.bounds, bounds)) return false;
    layer.world.reset();
    layer.bounds = bounds;
    New_GWorldF("Composite", bounds, 32, nullptr, layer.world);
    return true;
}

} // namespace

void Check_Text_Formats(const a_template& t, uint32_t ux, a_doc_unit& up) {
    if (!up.content || !g_oj.hooks.text.bring_up_to_date) return;
    const a_text_unit_scope unit(Render_Text_Unit(t, ux, up));
    a_oj_master& m = up.content->oj;
    for (int32_t omx = 1; omx <= m.nlist; ++omx)
        if (m.at(omx).kind == TEXT_BLOCK && (m.at(omx).flags & VISIBLE_FLAG) && m.at(omx).om)
            g_oj.hooks.text.bring_up_to_date(*m.at(omx).om);
}

namespace {

bool Is_Editing_In(uint32_t ux) {
    return g_render.edit_ux == ux && g_render.edit_objid != 0;
}

// Draws the canvas, the visible objects over subset s (unit pixels; sm in the composite) and
// the outer mask into the current target. Answers the position of the text being edited,
// which is left out (0: none).
int32_t Compose_Unit(const a_template& t, uint32_t ux, a_doc_unit& up, const Rect& s, const Rect& sm,
                     const Rect& total, bool editing, a_gworld_rec* target) {
    int32_t edit_omx = 0;
    if (up.content) {
        Render_Canvas(true, t.unit(ux).kind, up.content->canv, sm, total);
        a_oj_master& m = up.content->oj;
        for (int32_t omx = 1; omx <= m.nlist; ++omx) {
            if (!(m.at(omx).flags & VISIBLE_FLAG)) continue;
            if (editing && m.at(omx).objid == g_render.edit_objid) {
                edit_omx = omx;
                continue;
            }
            Merge_Object(up, m.at(omx), s, target);
        }
    } else {
        SetBackColor(255, 255, 255);
        EraseRect(sm);
    }
    Outer_Mask_Check(t, ux, up, total);
    const a_cached_gworld& outer = up.layers[OUTERMASK_LAYER];
    if (Has_Outer_Mask(t, ux)) Draw_Outer(outer.world.get(), outer.mask.get(), target, sm);
    return edit_omx;
}

} // namespace

void Render_Unit_Screen(const a_template& t, uint32_t ux, a_doc_unit& up, const Rect& subset,
                        const Rect& total) {
    Rect s;
    if (!SectRect(subset, up.paintbounds, s)) return;
    const bool editing = Is_Editing_In(ux);
    a_cached_gworld& layer = up.layers[TOTAL_LAYER];
    a_cached_gworld& minus = up.layers[MINUS_LAYER];
    if (!editing) {
        minus.world.reset();
        minus.bounds = Rect{};
    }
    a_gworld_rec* target = editing ? minus.world.get() : layer.world.get();
    if (!target || !layer.world) return;
    const Rect sm = CellToMergeRect(up, s);
    if (EmptyRect(sm)) return;
    const a_unit& tu = t.unit(ux);
    const a_textsize_guard textsize(Rect_Height(up.paintbounds), tu.bbox.bottom - tu.bbox.top);
    const a_text_unit_scope text_unit(Render_Text_Unit(t, ux, up));
    int32_t edit_omx = 0;
    {
        const a_port_guard port(target);
        if (!port.ok()) return;
        edit_omx = Compose_Unit(t, ux, up, s, sm, total, editing, target);
    }
    if (editing) {
        // The rest of the unit is copied whole; the edited text goes above it and the mask.
        Port_To_Port(minus.world.get(), layer.world.get(), total, total, srcCopy, nullptr);
        // A unit without content has no edited text (edit_omx 0), so its content is not read.
        if (edit_omx != 0) {
            a_oj_item& edited = up.content->oj.at(edit_omx);
            if (edited.om && g_render.draw_text)
                g_render.draw_text(*edited.om, Screen_Text_Draw(up, EDIT_PORT, total, layer.world.get()));
        }
    }
    up.excluded_id = g_render.edit_objid;
}

namespace {
// A stamp no render of this run has had yet (never 0).
uint32_t Next_Render_Stamp() {
    static uint32_t stamp = 0;
    return ++stamp;
}
} // namespace

a_gworld_rec* Unit_Merge_Check(const a_template& t, uint32_t ux, a_doc_unit& up, const Rect& targ_bounds) {
    a_cached_gworld& layer = up.layers[TOTAL_LAYER];
    if (Ensure_World(layer, targ_bounds)) up.render_dirty = up.paintbounds;
    if (!layer.world) return nullptr;
    if (Is_Editing_In(ux)) Ensure_World(up.layers[MINUS_LAYER], layer.bounds);
    if (g_render.edit_objid != up.excluded_id) UnionRect(up.render_dirty, up.paintbounds, up.render_dirty);
    Check_Text_Formats(t, ux, up);
    if (!EmptyRect(up.render_dirty)) {
        Rect d = up.render_dirty;
        InsetRect(d, -1, -1);
        Render_Unit_Screen(t, ux, up, d, targ_bounds);
        // 16 pixels of the composite, in unit pixels.
        const int32_t margin = Is_Merge_Reduced(up) && targ_bounds.right > 0
                                   ? 16 * up.paintbounds.right / targ_bounds.right
                                   : 16;
        InsetRect(d, -margin, -margin);
        UnionRect(up.refresh_dirty, d, up.refresh_dirty);
        up.render_dirty = Rect{};
        layer.curr_seq = Next_Render_Stamp();
    }
    return layer.world.get();
}

a_gworld_rec* PrintPreview_Unit_Merge_Check(const a_template& t, uint32_t ux, a_doc_unit& up,
                                            const Rect& udest, Rect& merge_bounds) {
    merge_bounds = up.layers[TOTAL_LAYER].bounds;
    if (EmptyRect(merge_bounds)) {
        // An empty box would never grow: count it as one pixel.
        int32_t w = std::max<int32_t>(1, Rect_Width(udest));
        int32_t h = std::max<int32_t>(1, Rect_Height(udest));
        while (w < 100 && h < 100) {
            w *= 2;
            h *= 2;
        }
        merge_bounds = MakeRect(0, 0, w, h);
    }
    return Unit_Merge_Check(t, ux, up, merge_bounds);
}

a_gworld_ptr Render_Unit_Print(const a_template& t, uint32_t ux, a_doc_unit& up, const Rect& total) {
    return Render_Unit_Print(t, ux, up, total, total);
}

a_gworld_ptr Render_Unit_Print(const a_template& t, uint32_t ux, a_doc_unit& up, const Rect& total,
                               const Rect& window) {
    a_gworld_ptr world_owner;
    Rect part;
    if (EmptyRect(total) || EmptyRect(up.paintbounds) || !SectRect(window, total, part)) return nullptr;
    New_GWorldF("Print unit", part, 32, nullptr, world_owner);
    if (!world_owner) return nullptr;
    a_gworld_rec* world = world_owner.get();
    const a_port_guard port(world);
    if (!port.ok()) return nullptr;
    const int32_t pw = Rect_Width(up.paintbounds), ph = Rect_Height(up.paintbounds);
    const int32_t tw = Rect_Width(total), th = Rect_Height(total);
    const a_unit& tu = t.unit(ux);
    const a_textsize_guard textsize(th, tu.bbox.bottom - tu.bbox.top);
    const a_text_unit_scope text_unit(Render_Text_Unit(t, ux, up));
    auto to_print = [&](Point c) {
        return MakePoint(static_cast<int32_t>(int64_t{c.h} * tw / pw) + total.left,
                         static_cast<int32_t>(int64_t{c.v} * th / ph) + total.top);
    };
    if (up.content) {
        Render_Canvas(false, t.unit(ux).kind, up.content->canv, total, total);
        a_oj_master& m = up.content->oj;
        for (int32_t omx = 1; omx <= m.nlist; ++omx) {
            a_oj_item& obj = m.at(omx);
            if (!(obj.flags & VISIBLE_FLAG)) continue;
            if ((obj.kind == PHOTO_BLOCK || obj.kind == SYMBOL_BLOCK) && obj.ph) {
                // The record at print scale: sizes and placement multiplied by total ÷ unit.
                a_ph_rec copy = *obj.ph;
                copy.spec.scalingh = Clamp16(int64_t{copy.spec.scalingh} * tw / pw);
                copy.spec.scalingv = Clamp16(int64_t{copy.spec.scalingv} * th / ph);
                copy.spec.edge_border = Clamp16(int64_t{copy.spec.edge_border} * tw / pw);
                copy.spec.edge_outline = Clamp16(int64_t{copy.spec.edge_outline} * th / ph);
                copy.spec.shad_dx = Clamp16(int64_t{copy.spec.shad_dx} * tw / pw);
                copy.spec.shad_dy = Clamp16(int64_t{copy.spec.shad_dy} * th / ph);
                copy.dst_center = to_print(obj.ph->dst_center);
                const Point a = to_print(Rect_TopLeft(obj.ph->dst_box));
                const Point b = to_print(Rect_BotRight(obj.ph->dst_box));
                copy.dst_box = MakeRect(a.h, a.v, b.h, b.v);
                PH_Draw(PRINTER_PORT, copy, Rect{}, world);
            } else if (obj.kind == TEXT_BLOCK && obj.om && g_render.draw_text) {
                g_render.draw_text(*obj.om, a_text_draw{PRINTER_PORT, float(tw) / float(pw),
                                                        float(th) / float(ph), total, world});
            } else if (obj.kind == PAINT_BLOCK && up.paintinuse) {
                const a_cached_gworld& paint = up.layers[PAINT1_LAYER];
                const Point a = to_print(Rect_TopLeft(up.paintbounds));
                const Point b = to_print(Rect_BotRight(up.paintbounds));
                if (paint.world)
                    Port_To_Port_Deep(paint.world.get(), paint.mask.get(), world, up.paintbounds,
                                      up.paintbounds, MakeRect(a.h, a.v, b.h, b.v), nullptr);
            }
        }
    } else {
        SetBackColor(255, 255, 255);
        EraseRect(part);
    }
    a_gworld_ptr outer_world, outer_mask;
    Calc_Outer_Mask(true, t, ux, up, total, outer_world, outer_mask, &part);
    Draw_Outer(outer_world.get(), outer_mask.get(), world, part);
    return world_owner;
}

} // namespace tamrin::render
