#include "ui/text_edit_caret.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/text_edit.h"
#include "content/text_layout.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "document/doc.h"
#include "platform/clip_guard.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "render/text_hook.h"
#include "ui/current_content.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/view_geometry.h"

using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int32_t TICKS_SHOWN = 60, TICKS_HIDDEN = 15;

struct a_caret {
    bool active = false; // set up for the edited text
    bool vis = false;    // drawn now
    int32_t next = 0;    // tick of the next blink
    Point outline[8]{};
    Rect box{};
    Rect stale{}; // screen area still showing an erased caret
};

a_caret g_caret;

struct a_poly_deleter {
    void operator()(a_poly_rec* p) const { KillPoly(p); }
};

const a_view& View() {
    return gs.views[0];
}

// The caret's shape before character pos of the edited text.
bool Caret_Set() {
    a_unit_content* c = Current_Content();
    int32_t omx = 0;
    a_om_rec* om = c ? Edited_Text(c->oj, omx) : nullptr;
    if (!om || !g_doc.up) return false;
    const a_text_unit unit = render::Render_Text_Unit(g_doc.doc_template, g_doc.upx, *g_doc.up);
    const a_text_unit_scope scope(unit);
    OM_BringUpToDate(omx, *om);
    const int32_t pos = std::clamp(Sel_Lo(), 1, om->nxyl);
    const a_xyl_char& ch = om->xyl[pos];
    const Point base = CellToScreen(View(), MakePoint(ch.mm_x, ch.mm_y));
    const double cells = double(om->size) * unit.cells_per_point;
    const Point far = CellToScreen(View(), MakePoint(int32_t(ch.mm_x + 1000), ch.mm_y));
    const double s = cells * double(far.h - base.h) / 1000.0;
    Caret_Outline(base, s, ch.mm_t, g_caret.outline);
    const std::unique_ptr<a_poly_rec, a_poly_deleter> poly(Poly_From_Points(g_caret.outline, 8));
    g_caret.box = poly ? poly->polyBBox : Rect{};
    InsetRect(g_caret.box, -2, -2);
    g_caret.active = true;
    g_caret.next = 0;
    return true;
}

void Show(bool vis) {
    g_caret.vis = vis;
    Doc_DrawS(g_caret.box);
}

} // namespace

void Caret_Outline(Point base, double s, int32_t angle, Point out[8]) {
    const double pts[8][2] = {{-1.25, -0.8 * s}, {-3.75, -5}, {10, 0},   {-3.75, 5}, {0, s},
                              {3.75, 5},         {-10, 0},    {3.75, -5}};
    const double t = -double(angle) * 3.14159265358979323846 / 1800.0;
    const double cs = std::cos(t), sn = std::sin(t);
    double x = base.h, y = base.v;
    for (int i = 0; i < 8; ++i) {
        x += std::round(pts[i][0] * cs - pts[i][1] * sn);
        y += std::round(pts[i][0] * sn + pts[i][1] * cs);
        out[i] = MakePoint(int32_t(x), int32_t(y));
    }
}

void Caret_Tick() {
    if (!EmptyRect(g_caret.stale) && g_text.change_depth == 0) {
        const Rect r = g_caret.stale;
        g_caret.stale = Rect{};
        Doc_DrawS(r);
    }
    if (g_ed.edit_objid == 0) return;
    const int32_t now = int32_t(TickCount());
    if (g_caret.active) {
        if (now < g_caret.next) return;
        g_caret.next = now + (g_caret.vis ? TICKS_HIDDEN : TICKS_SHOWN);
        Show(!g_caret.vis);
        return;
    }
    if (Sel_Lo() == Sel_Hi() && g_ed.in_edit && gs.curr_phase == TEXT_PHASE) Caret_Set();
}

void Caret_Inval() {
    if (g_caret.vis) {
        if (EmptyRect(g_caret.stale))
            g_caret.stale = g_caret.box;
        else
            UnionRect(g_caret.stale, g_caret.box, g_caret.stale);
    }
    g_caret.vis = false;
    g_caret.active = false;
}

void Caret_Paint(const Rect& dirtys) {
    Rect part;
    if (!g_caret.vis || !SectRect(g_caret.box, dirtys, part)) return;
    const std::unique_ptr<a_poly_rec, a_poly_deleter> poly(Poly_From_Points(g_caret.outline, 8));
    if (!poly) return;
    a_clip_guard clip(part);
    SetForeColor24(a_pixel24{0, 0, 128});
    PaintPoly(poly.get());
    ForeColor(1);
}

} // namespace tamrin::ui
