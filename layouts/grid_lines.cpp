#include "layouts/work_overlays.h"

#include <algorithm>

#include "layouts/coord_mapping.h"
#include "platform/draw.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

namespace {

constexpr int32_t DASH_PERIOD = 10; // a dashed grid line paints `dash` pixels in every 10

Point To_Screen(const a_grid_inputs& in, Point cell) {
    return Map_FPoint_With(in.to_screen, {float(cell.h), float(cell.v)});
}

// The run of a grid line from `from` to `to` (exclusive) along one axis, solid or dashed.
void Grid_Run(const a_grid_inputs& in, bool vertical, int32_t at, int32_t from, int32_t to) {
    const int32_t dash = std::clamp(in.dash, 1, DASH_PERIOD);
    for (int32_t p = from; p < to; p += DASH_PERIOD) {
        const int32_t end = dash == DASH_PERIOD ? to : std::min(to, p + dash);
        PaintRect(vertical ? MakeRect(at, p, at + 1, end) : MakeRect(p, at, end, at + 1));
        if (dash == DASH_PERIOD) break;
    }
}

// The unit's extent on screen.
Rect Total_Screen(const a_grid_inputs& in) {
    const Point tl = To_Screen(in, Rect_TopLeft(in.paintbounds));
    const Point br = To_Screen(in, Rect_BotRight(in.paintbounds));
    return {tl.v, tl.h, br.v, br.h};
}

// The part of the unit's extent inside the view, where grid lines run.
Rect Visible(const a_grid_inputs& in) {
    Rect out;
    SectRect(Total_Screen(in), in.view_bounds, out);
    return out;
}

// Lines every delta cells from the origin both ways, until one falls outside.
template <class F> void Step_Lines(int32_t origin, int32_t delta, F line) {
    if (delta <= 0) return;
    for (int32_t c = origin + delta; line(c); c += delta) {
    }
    for (int32_t c = origin - delta; line(c); c -= delta) {
    }
}

} // namespace

void Calc_Darker_Color(a_win_pixel32 base, a_win_pixel32& dark) {
    dark = base;
    dark.r = uint8_t(std::max(0, base.r - 20));
    dark.g = uint8_t(std::max(0, base.g - 20));
    dark.b = uint8_t(std::max(0, base.b - 20));
}

void Calc_Grid_Color(const a_grid_inputs& in, bool is_origin, bool is_mask) {
    if (is_mask) {
        const int32_t p = std::clamp(in.opacity, 0, 100);
        SetForeOpacity(is_origin ? std::min(p + 20, 100) : p);
        return;
    }
    a_win_pixel32 c = in.color;
    if (is_origin) Calc_Darker_Color(in.color, c);
    SetForeColor32(c);
}

bool Vert_Grid_Line(const a_grid_inputs& in, Point cell) {
    if (cell.h < 0 || cell.h >= in.paintbounds.right) return false;
    const Rect vis = Visible(in);
    Grid_Run(in, true, To_Screen(in, cell).h, vis.top, vis.bottom);
    return true;
}

bool Horz_Grid_Line(const a_grid_inputs& in, Point cell) {
    if (cell.v < 0 || cell.v >= in.paintbounds.bottom) return false;
    const Rect vis = Visible(in);
    Grid_Run(in, false, To_Screen(in, cell).v, vis.left, vis.right);
    return true;
}

void Draw_Grid_Lines(const a_grid_inputs& in, bool is_mask) {
    const Point o = in.ruler_origin, os = To_Screen(in, o);
    Calc_Grid_Color(in, true, is_mask);
    Rect dot = MakeRect(os.h - 1, os.v - 1, os.h + 2, os.v + 2);
    if (SectRect(dot, Total_Screen(in), dot)) PaintRect(dot);
    const int32_t dh = in.paintbounds.right / (2 * std::max(1, in.horz_count));
    const int32_t dv = in.paintbounds.bottom / (2 * std::max(1, in.vert_count));
    Vert_Grid_Line(in, o);
    Horz_Grid_Line(in, o);
    Calc_Grid_Color(in, false, is_mask);
    Step_Lines(o.h, dh, [&](int32_t c) { return Vert_Grid_Line(in, MakePoint(c, o.v)); });
    Step_Lines(o.v, dv, [&](int32_t c) { return Horz_Grid_Line(in, MakePoint(o.h, c)); });
}

} // namespace tamrin::layouts
