#include "render/sheet_picture.h"

#include "document/clone.h"
#include "imaging/transfer.h"
#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/sheet_preview.h"
#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/port_guard.h"
#include "platform/region_owner.h"
#include "render/outer_mask.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::render {

namespace {

constexpr a_pixel24 PAPER_FRAME{50, 50, 50}, FAINT_OUTLINE{180, 180, 180}, UNPRINTED_OUTLINE{200, 200, 200};
constexpr a_pixel24 CURRENT_FRAME{252, 62, 62}, CURRENT_FRAME_UNPRINTED{250, 210, 210};
constexpr a_pixel24 OTHER_FRAME{120, 120, 120}, OTHER_FRAME_UNPRINTED{210, 210, 210};

// The unit through the current mapping.
a_iunit Mapped(const a_unit& funit) {
    a_iunit iunit{};
    Map_Unit(funit, iunit);
    return iunit;
}

void Frame_Shape(const a_iunit& iunit, bool holes, a_pixel24 colour) {
    a_region_ptr rgn;
    Calc_Unit_Region(holes, iunit, rgn);
    PenNormal();
    SetForeColor24(colour);
    FrameRgn(rgn.get());
}

void Draw_Unit_Faintly(const a_shape_context& ctx, const a_template& t, uint32_t ux) {
    Frame_Shape(Mapped(Preview_Unit(ctx, t, ux, false)), true, FAINT_OUTLINE);
}

void Draw_Frame(const a_iunit& iunit, bool current, bool printed, int16_t framet) {
    a_iunit grown = iunit;
    const int16_t g = static_cast<int16_t>(current ? 2 * framet : framet);
    InsetRect(grown.bbox, -g, -g);
    a_region_ptr rgn;
    Calc_Unit_Region(false, grown, rgn);
    SetForeColor24(current ? (printed ? CURRENT_FRAME : CURRENT_FRAME_UNPRINTED)
                           : (printed ? OTHER_FRAME : OTHER_FRAME_UNPRINTED));
    PaintRgn(rgn.get());
}

void Draw_Content(const a_template& t, uint32_t ux, const a_iunit& iunit, a_preview_cache& cache) {
    const uint32_t sux = Find_Clone_Master(ux);
    a_gworld_rec* picture = cache.Get(t, sux, g_doc.unit(sux), iunit.bbox);
    if (!picture) return;
    a_region_ptr clip;
    Calc_Unit_Region(false, iunit, clip);
    ForeColor(1);
    BackColor(0);
    imaging::Port_To_Port(picture, nullptr, Get_GWorld_Bounds(picture), iunit.bbox, imaging::srcCopy,
                          clip.get());
}

void Preview_DrawUnit(const a_sheet_look& look, const a_shape_context& ctx, uint32_t ux,
                      a_preview_cache& cache, const a_marker_paint& marker) {
    const a_template& t = g_doc.doc_template;
    const bool current = look.showhi && ux == g_doc.upx;
    const bool printed = g_doc.unit(ux).printf;
    const a_iunit iunit = Mapped(Preview_Unit(ctx, t, ux, true));
    if (look.framet != 0) Draw_Frame(iunit, current, printed, look.framet);
    if (printed)
        Draw_Content(t, ux, iunit, cache);
    else
        Frame_Shape(iunit, false, UNPRINTED_OUTLINE);
    const bool checkbox = look.showck && t.nunits != 1;
    if (marker && (checkbox || look.showid)) marker({ux, current, iunit.bbox, checkbox});
}

} // namespace

a_shape_context Sheet_Shape_Context() {
    a_shape_context ctx = g_render.shape;
    ctx.doc_template = &g_doc.doc_template;
    return ctx;
}

a_unit Preview_Unit(const a_shape_context& ctx, const a_template& t, uint32_t ux, bool nudgef) {
    a_unit funit{};
    Calc_Adjusted_Unit(ctx, false, nudgef, YES_ADJUSTF, Calc_Direct_Print_KindT(t), t.unit(ux), funit);
    return funit;
}

Rect Preview_Unit_Box(const a_shape_context& ctx, const a_template& t, const a_coord_mapping& mapping,
                      uint32_t ux) {
    if (ux < 1 || ux > t.nunits || !Push_Mapping(mapping)) return Rect{};
    const Rect box = Mapped(Preview_Unit(ctx, t, ux, true)).bbox;
    Pop_Mapping();
    return box;
}

uint32_t PrintPreview_Find2(const a_shape_context& ctx, const a_template& t, const a_coord_mapping& mapping,
                            Point pt) {
    if (Is_Empty_Mapping(mapping) || !Push_Mapping(mapping)) return 0;
    uint32_t found = 0;
    for (uint32_t ux = 1; ux <= t.nunits && ux <= MAXNUNITS && found == 0; ++ux) {
        const a_iunit iunit = Mapped(Preview_Unit(ctx, t, ux, true));
        if (!PtInRect(pt, iunit.bbox)) continue;
        a_region_ptr rgn;
        Calc_Unit_Region(false, iunit, rgn);
        if (PtInRgn(pt, rgn.get())) found = ux;
    }
    Pop_Mapping();
    return found;
}

void PrintPreview_Paint2(const a_sheet_look& in, const a_coord_mapping& mapping, a_preview_cache& cache,
                         const a_marker_paint& marker) {
    if (!g_doc.doc_open || Is_Empty_Mapping(mapping) || !Push_Mapping(mapping)) return;
    const a_template& t = g_doc.doc_template;
    const a_shape_context ctx = Sheet_Shape_Context();
    a_sheet_look look = in;
    if (t.nunits == 1) look.showhi = false;
    PenNormal();
    if (!Is_Skipping_Paper_Display(t, look.is_thumb)) {
        ForeColor(0);
        PaintRect(mapping.netbox);
    }
    if (look.showck && (ctx.nudge.h != 0 || ctx.nudge.v != 0))
        for (uint32_t ux = 1; ux <= t.nunits; ++ux)
            Draw_Unit_Faintly(ctx, t, ux);
    for (uint32_t ux = 1; ux <= t.nunits; ++ux)
        Preview_DrawUnit(look, ctx, ux, cache, marker);
    if (!look.showhi && !Has_Flag(t.tflags, IS_CDPRINTER)) {
        PenNormal();
        SetForeColor24(PAPER_FRAME);
        FrameRect(mapping.netbox);
    }
    PenNormal();
    ForeColor(1);
    Pop_Mapping();
}

a_gworld_ptr Sheet_Thumbnail(int32_t width, int32_t height_limit) {
    if (!g_doc.doc_open) return nullptr;
    const a_template& t = g_doc.doc_template;
    const a_shape_context ctx = Sheet_Shape_Context();
    const int32_t height = Sheet_Preview_Height(ctx, t, width, height_limit);
    a_gworld_ptr world;
    if (width <= 0 || height <= 0 || New_GWorld(MakeRect(0, 0, width, height), 32, nullptr, world) != noErr)
        return nullptr;
    const a_port_guard port(world);
    if (!port.ok()) return nullptr;
    PenNormal();
    SetForeColor(200, 200, 200);
    PaintRect(Get_GWorld_Bounds(world.get()));
    a_coord_mapping mapping;
    a_frect fused;
    PrintPreview_Calc_Mapping(ctx, t, Get_GWorld_Bounds(world.get()), true, mapping, fused);
    a_sheet_look look;
    look.framet = 1;
    a_preview_cache cache;
    PrintPreview_Paint2(look, mapping, cache, nullptr);
    return world;
}

} // namespace tamrin::render
