#include "ui/edit_view.h"

#include <algorithm>

#include "content/frames.h"
#include "document/doc.h"
#include "imaging/transfer.h"
#include "layouts/unit_shape.h"
#include "layouts/work_overlays.h"
#include "platform/clip_guard.h"
#include "platform/draw.h"
#include "platform/gworld.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "imaging/masked_copy.h"
#include "render/current_unit.h"
#include "render/merge_coords.h"
#include "ui/control_items.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/statevar.h"
#include "ui/text_edit_caret.h"
#include "ui/view_geometry.h"

using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr a_pixel24 PASTEBOARD{165, 165, 165};
const a_win_pixel32 GRID_COLOUR = Make_Pixel32(0, 110, 230, 255); // until the preferences give it
constexpr a_locator EDIT_AREA_NODE = 0x01010000;
constexpr a_locator EDIT1_NODE = 0x01010100;
constexpr a_locator RULERH_NODE = 0x01010400;
constexpr a_locator RULERV_NODE = 0x01010500;
constexpr a_locator HISTORY_NODE = 0x01010600;

a_view& View() {
    return gs.views[0];
}

int16_t Zoom_Index() {
    const int16_t ix = gs.grid_vals[ZOOM_GRID];
    return ix >= 0 && ix < NZOOMS ? ix : 0;
}

bool Editing_Phase(uint8_t phase) {
    return phase >= PAINT_PHASE && phase <= TEXT_PHASE;
}

render::a_view_zoom Zoom_Of(const a_view& v) {
    return {std::max<int32_t>(v.zoom_factor.v, 1), std::max<int32_t>(v.zoom_factor.h, 1)};
}

// Copies the composite's part for dirtyc (cells) onto the screen.
void Draw_Composite(const Rect& dirtyc) {
    Rect merge_bounds;
    a_gworld_rec* world = render::Current_Unit_Merge_Check(Zoom_Of(View()), merge_bounds);
    a_gworld_rec* target = Current_Target();
    if (!world || !target) return;
    ForeColor(1);
    BackColor(0);
    imaging::Port_To_Port(world, target, render::CellToMergeRect(*g_doc.up, dirtyc),
                          CellToScreenRect(View(), dirtyc), imaging::srcCopy, nullptr);
}

void Draw_Cut_Lines() {
    layouts::a_shape_context ctx;
    ctx.doc_template = &g_doc.doc_template;
    ctx.dkind = Calc_Direct_Print_Kind();
    layouts::Draw_CutLines(ctx, g_doc.upx, CellToScreenRect(View(), g_doc.up->paintbounds),
                           Make_Pixel32(230, 30, 30, 255));
}

// The alignment grid over dirtys: drawn in colour and as opacity into two worlds of its own,
// then blended through the opacity.
void Draw_Grid(const Rect& dirtys) {
    const a_view& v = View();
    layouts::a_grid_inputs in;
    in.paintbounds = g_doc.up->paintbounds;
    in.ruler_origin = g_doc.up->ruler_origin;
    const Point zero = CellToScreen(v, MakePoint(0, 0));
    const float mult = float(Zoom_Of(v).num) / float(Zoom_Of(v).den);
    in.to_screen = {0.0f, 0.0f, mult, mult, float(zero.h), float(zero.v), Rect{}};
    in.view_bounds = dirtys;
    in.horz_count = gs.slider_vals[GRIDLINES_HORZ_SLIDER];
    in.vert_count = gs.slider_vals[GRIDLINES_VERT_SLIDER];
    in.dash = gs.slider_vals[GRIDLINES_DASH_SLIDER];
    in.opacity = gs.slider_vals[GRIDLINES_OPACITY_SLIDER];
    in.color = GRID_COLOUR;
    a_gworld_ptr colour, mask;
    a_gworld_rec* target = Current_Target();
    if (!target || New_GWorld(dirtys, 32, nullptr, colour) != noErr ||
        New_GWorld(dirtys, 8, nullptr, mask) != noErr)
        return;
    {
        a_port_guard into(colour.get());
        layouts::Draw_Grid_Lines(in, false);
    }
    {
        a_port_guard into(mask.get());
        layouts::Draw_Grid_Lines(in, true);
    }
    imaging::Port_To_PortM(colour.get(), *Get_GWorld_PixMap(mask.get()), target, dirtys, dirtys, dirtys,
                           nullptr);
}

// Everything of dirtys (screen, inside the view) into the current target.
void Draw_View_Part(const Rect& dirtys) {
    Draw_PasteBoard(dirtys);
    Rect dirtyc;
    const bool some = SectRect(ScreenToCellRect(View(), dirtys), g_doc.up->paintbounds, dirtyc);
    {
        a_clip_guard clip(dirtys);
        if (some) {
            Draw_Composite(dirtyc);
            if (gs.toggle_vals[GRIDLINES_TOGGLE]) Draw_Grid(dirtys);
            if (gs.pref.cutlines_option && gs.tool_show) Draw_Cut_Lines();
        }
        const uint8_t phase = gs.curr_phase;
        const content::a_unit_content* c = Current_Content();
        const content::a_cell_to_view to_view = [](Point cell) { return CellToScreen(View(), cell); };
        if (c && phase == TEXT_PHASE) content::Draw_Overflow_Marks(c->oj, to_view);
        if (c && (phase == SYMBOL_PHASE || phase == PHOTO_PHASE || phase == TEXT_PHASE))
            content::Enum_Draw_Frames(c->oj, ScreenToCellRect(View(), dirtys), gs.pref.allframes_option,
                                      to_view);
        Caret_Paint(dirtys);
    }
}

uint16_t Edit1_Node() {
    return g_custom[CUSTOM_EDIT1].nodex;
}

} // namespace

bool Recalc_ZoomFactor() {
    const int16_t ix = Zoom_Index();
    a_view& v = View();
    const Point f = gs.zoomx_factor[ix];
    if (f.v == v.zoom_factor.v && f.h == v.zoom_factor.h) return false;
    v.zoom_factor = f;
    v.zoom_fudge = gs.zoomx_fudge[ix];
    return true;
}

Point Calc_Default_Focus(int16_t new_zoomx) {
    if (gs.curr_phase == COLLAGE_PHASE) return COLLAGE_FOCUS;
    if ((new_zoomx == 0 || new_zoomx == 1) && g_doc.up) {
        const Rect& pb = g_doc.up->paintbounds;
        return MakePoint((pb.left + pb.right) / 2, (pb.top + pb.bottom) / 2);
    }
    return gs.view_focus;
}

void Delta_Zoom(int16_t) {
    SV_Set_Point(SV_EDIT_FOCUS, Calc_Default_Focus(Zoom_Index()));
    Edit_InvalAll();
}

void Focus_Set(Point new_focus) {
    if (new_focus.h != gs.view_focus.h || new_focus.v != gs.view_focus.v)
        SV_Set_Point(SV_EDIT_FOCUS, new_focus);
}

void Recalc_Edit_Origin() {
    if (!g_doc.doc_open || !g_doc.up || gs.nviews == 0) return;
    a_view& v = View();
    if (gs.curr_phase == COLLAGE_PHASE) {
        v.origin = Focus_To_Origin(v, gs.view_focus);
        Edit_InvalAll();
        return;
    }
    if (!Editing_Phase(gs.curr_phase)) return;
    const Point targ = Focus_To_Origin(v, gs.view_focus);
    Point lo, hi;
    Calc_ScrollBar_Limits(v, g_doc.up->paintbounds, lo, hi);
    const Point net = MakePoint(std::clamp(targ.h, lo.h, hi.h), std::clamp(targ.v, lo.v, hi.v));
    // Beyond a limit the focus follows the origin back, so the first step back moves the view.
    if (net.h != targ.h || net.v != targ.v) gs.view_focus = Origin_To_Focus(v, net);
    if (net.h == v.origin.h && net.v == v.origin.v) return;
    v.origin = net;
    Edit_InvalAll();
}

void Config_EditArea() {
    Rect tot;
    Node_BeginConfig(EDIT_AREA_NODE, tot);
    if (gs.nviews > 0 && g_doc.up) {
        const bool history = gs.pref.history_option && gs.tool_show;
        const a_edit_rects r = Calc_Edit_Rects(tot, gs.toggle_vals[RULERS_TOGGLE], history);
        a_view& v = View();
        v.bounds = r.view;
        const Rect& pb = g_doc.up->paintbounds;
        const Point doc =
            gs.curr_phase == COLLAGE_PHASE ? COLLAGE_SIZE : MakePoint(Rect_Width(pb), Rect_Height(pb));
        Calc_Fit_Entry(r.view, doc, gs.zoomx_factor[0], gs.zoomx_fudge[0]);
        v.zoom_factor = gs.zoomx_factor[Zoom_Index()];
        v.zoom_fudge = gs.zoomx_fudge[Zoom_Index()];
        if (!EmptyRect(r.view)) Node_Add_Custom(EDIT1_NODE, r.view, true, CUSTOM_EDIT1);
        if (!EmptyRect(r.history)) Node_Add_Custom(HISTORY_NODE, r.history, true, CUSTOM_HISTORY);
        if (!EmptyRect(r.rulerh)) Node_Add_Custom(RULERH_NODE, r.rulerh, true, CUSTOM_RULERH);
        if (!EmptyRect(r.rulerv)) Node_Add_Custom(RULERV_NODE, r.rulerv, true, CUSTOM_RULERV);
    }
    Node_EndConfig();
}

void Draw_PasteBoard(const Rect& dirtys) {
    const a_view& v = View();
    const Rect u = CellToScreenRect(v, g_doc.up->paintbounds);
    Rect bands[4] = {v.bounds, v.bounds, v.bounds, v.bounds};
    bands[0].bottom = std::max(u.top, v.bounds.top);
    bands[1].top = std::min(u.bottom, v.bounds.bottom);
    bands[2].right = std::max(u.left, v.bounds.left);
    bands[3].left = std::min(u.right, v.bounds.right);
    SetForeColor24(PASTEBOARD);
    for (const Rect& b : bands) {
        Rect part;
        if (SectRect(b, dirtys, part)) PaintRect(part);
    }
    ForeColor(1);
}

void Edit1_PaintAll(const Rect& nbounds) {
    if (!g_doc.up) return;
    Rect dirtys;
    if (!SectRect(nbounds, View().bounds, dirtys)) return;
    render::Current_Unit_UpToDate(Zoom_Of(View()), [](const Rect&) {});
    Draw_View_Part(dirtys);
}

void Doc_DrawS(const Rect& screenr) {
    Rect dirtys;
    const uint16_t nx = Edit1_Node();
    if (!g_doc.up || !nx || !SectRect(screenr, View().bounds, dirtys)) return;
    const bool off = Node_PushOff(nx);
    Draw_View_Part(dirtys);
    if (off) Node_PopAndUpdate_Subset(dirtys);
}

void Doc_Draw(const Rect& cells) {
    if (!Edit1_Node() || EmptyRect(cells)) return;
    Doc_DrawS(CellToScreenRect(View(), cells));
}

// The part is drawn at once: the composite is brought up to date on the way.
void Doc_InvalCells(const Rect& cells) {
    Doc_Draw(cells);
}

void Edit_InvalAll() {
    Node_Inval(EDIT1_NODE);
    Node_Inval(RULERH_NODE);
    Node_Inval(RULERV_NODE);
}

void Repaint_All() {
    Edit_InvalAll();
}

} // namespace tamrin::ui
