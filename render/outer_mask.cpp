#include "render/outer_mask.h"

#include "content/unit_content.h"
#include "render/circular_mask.h"
#include "render/text_size.h"
#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/port_guard.h"

#include <algorithm>

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::decor;
using namespace tamrin::document;

namespace tamrin::render {

a_render_settings g_render;

void Render_Init(const a_render_settings& in) {
    g_render = in;
    TextSize_Reset();
}
void Render_Set_Shape(const a_shape_context& shape) {
    g_render.shape = shape;
}
void Render_Reset() {
    g_render = a_render_settings{};
    TextSize_Reset();
}
void Render_Shutdown() {
    Render_Reset();
}

namespace {

struct a_ls_ring {
    float inner, outer;
};
constexpr a_ls_ring LS_RINGS[3] = {{62.8f, 73.0f}, {50.1f, 73.0f}, {47.6f, 117.4f}};
constexpr float LS_SIDE = 117.4f;
constexpr float LS_CENTRE = 58.7f;

void Fill_Coverage(a_gworld_rec* mask, RgnHandle rgn, uint8_t value) {
    const Rect b = Get_GWorld_Bounds(mask);
    Rgn_For_Each_Span(rgn, [&](int32_t top, int32_t bottom, int32_t left, int32_t right) {
        for (int32_t y = std::max<int32_t>(top, b.top); y < std::min<int32_t>(bottom, b.bottom); ++y) {
            uint8_t* row = PixMap_Row(mask->pix, y);
            for (int32_t x = std::max<int32_t>(left, b.left); x < std::min<int32_t>(right, b.right); ++x)
                row[x - b.left] = value;
        }
    });
}

} // namespace

bool Has_Outer_Mask(const a_template& t, uint32_t ux) {
    if (ux < 1 || ux > t.nunits) return false;
    const a_unit& u = t.unit(ux);
    switch (Unit_Shape(u.kind)) {
    case SHAPE_ROUNDRECT:
        return u.meas[0] != 0.0f;
    case SHAPE_RING:
    case SHAPE_AUDIOFACE:
    case SHAPE_BIZHOCKEY:
    case SHAPE_BIZRECT: // the card disc's hub hole and round corners
        return true;
    default:
        return false;
    }
}

bool Is_Unit_Fuzzed(const a_template& t, uint32_t ux, const a_doc_unit& up) {
    if (ux < 1 || ux > t.nunits || !up.content) return false;
    const uint8_t k = t.unit(ux).kind;
    if (k != UNIT_CD && k != UNIT_CD_CORE && k != UNIT_MINICD_RING) return false;
    const a_canvas_spec& cv = up.content->canv.cv;
    return cv.canvas_fuzz_in != 0 || cv.canvas_fuzz_out != 0;
}

namespace {

// The region of iunit mapped from funit onto bounds (empty when the mapping cannot be pushed),
// and its complement within bounds.
void Unit_Rgns(bool holes, const a_unit& funit, const a_unit& unit, const Rect& bounds, a_region_ptr& rgn,
               a_region_ptr& not_rgn) {
    a_coord_mapping mapping;
    Calc_Unit_Mapping(funit, bounds, mapping);
    rgn.reset();
    if (Push_Mapping(mapping)) {
        a_iunit iunit;
        Map_Unit(unit, iunit);
        Calc_Unit_Region(holes, iunit, rgn);
        Pop_Mapping();
    }
    if (!rgn) rgn = Make_Region();
    not_rgn = Make_Region();
    RectRgn(not_rgn.get(), bounds);
    DiffRgn(not_rgn.get(), rgn.get(), not_rgn.get());
}

} // namespace

void Calc_Hole_Rgns(bool holes, const a_unit& funit, const Rect& bounds, a_region_ptr& rgn,
                    a_region_ptr& not_rgn) {
    Unit_Rgns(holes, funit, funit, bounds, rgn, not_rgn);
}

void Calc_LS_Rgns(const Rect& bounds, a_region_ptr& rgn, a_region_ptr& not_rgn) {
    a_unit full{};
    full.kind = UNIT_CD;
    full.bbox = a_frect{0.0f, 0.0f, LS_SIDE, LS_SIDE};
    const int16_t c = g_render.ls_coverage;
    const a_ls_ring ring = LS_RINGS[(c >= 1 && c <= 3) ? c - 1 : 0];
    const float half = ring.outer / 2.0f;
    a_unit disc{};
    disc.kind = UNIT_CD;
    disc.bbox = a_frect{LS_CENTRE - half, LS_CENTRE - half, LS_CENTRE + half, LS_CENTRE + half};
    disc.meas[0] = ring.inner;
    Unit_Rgns(true, full, disc, bounds, rgn, not_rgn);
}

void Calc_Outer_Mask(bool is_printing, const a_template& t, uint32_t ux, const a_doc_unit& up,
                     const Rect& bounds, a_gworld_ptr& outer_world, a_gworld_ptr& outer_mask,
                     const Rect* window) {
    outer_world.reset();
    outer_mask.reset();
    const Rect part = window ? *window : bounds;
    if (!Has_Outer_Mask(t, ux) || EmptyRect(bounds) || EmptyRect(part)) return;
    New_GWorldF("Outer world", part, 32, nullptr, outer_world);
    New_GWorldF("Outer mask", part, 8, gray_ctable, outer_mask);
    if (!outer_world || !outer_mask) {
        outer_world.reset();
        outer_mask.reset();
        return;
    }
    GWorld_Zero(outer_mask.get());
    a_region_ptr rgn, not_rgn;
    a_unit funit{};
    bool fuzzed = false;
    if (t.tflags & (1u << IS_LIGHTSCRIBE)) {
        // The ring is the shape: a feathered canvas has no adjusted unit to feather here.
        Calc_LS_Rgns(bounds, rgn, not_rgn);
    } else {
        fuzzed = Is_Unit_Fuzzed(t, ux, up);
        a_shape_context ctx = g_render.shape;
        ctx.doc_template = &t;
        const a_direct_print_kind dkind = Calc_Direct_Print_KindT(t);
        ctx.dkind = dkind;
        Calc_Adjusted_Unit(ctx, true, false, YES_ADJUSTF, dkind, t.unit(ux), funit);
        const bool holes = !is_printing || (t.tflags & (1u << IS_CDPRINTER));
        Calc_Hole_Rgns(holes, funit, bounds, rgn, not_rgn);
    }
    if (const a_port_guard port(outer_world.get()); port.ok()) {
        SetBackColor(255, 255, 255);
        EraseRect(part);
        if (!is_printing) {
            SetForeColor(PASTEBOARD_GRAY, PASTEBOARD_GRAY, PASTEBOARD_GRAY);
            PaintRgn(not_rgn.get());
        }
        PenNormal();
    }
    const uint8_t outside = is_printing ? PRINT_OUTER_COVERAGE : SCREEN_OUTER_COVERAGE;
    if (fuzzed) {
        const a_canvas_spec& cv = up.content->canv.cv;
        Calc_Circular_Mask(outside, cv.canvas_fuzz_in, cv.canvas_fuzz_out, funit, outer_mask.get(),
                           window ? &bounds : nullptr);
    } else {
        Fill_Coverage(outer_mask.get(), not_rgn.get(), outside);
    }
}

void Outer_Mask_Check(const a_template& t, uint32_t ux, a_doc_unit& up, const Rect& targr) {
    a_cached_gworld& layer = up.layers[OUTERMASK_LAYER];
    if (!Has_Outer_Mask(t, ux)) return;
    if (layer.world && layer.targ_seq == layer.curr_seq && EqualRect(layer.bounds, targr)) return;
    Calc_Outer_Mask(false, t, ux, up, targr, layer.world, layer.mask);
    layer.bounds = targr;
    layer.curr_seq = layer.targ_seq;
}

} // namespace tamrin::render
