// Lines: the pen's path between two points and the pen-position procedures.

#include <algorithm>
#include <cstdlib>

#include "platform/draw_internal.h"
#include "platform/region_build.h"

namespace tamrin::platform {

void Line_To_Rgn(RgnHandle rgn, Point a, Point b, Point pen) {
    SetEmptyRgn(rgn);
    int32_t pw = pen.h, ph = pen.v;
    if (pw <= 0 || ph <= 0) return;
    int32_t top = std::min(a.v, b.v), n = std::abs(int32_t(b.v) - a.v) + 1;
    // Bresenham from a to b, both ends included: the columns of the line's points per row.
    std::vector<int32_t> lo(size_t(n), INT32_MAX), hi(size_t(n), INT32_MIN);
    int32_t x = a.h, y = a.v, dx = std::abs(b.h - a.h), dy = -std::abs(b.v - a.v);
    int32_t sx = a.h < b.h ? 1 : -1, sy = a.v < b.v ? 1 : -1, err = dx + dy;
    for (;;) {
        size_t row = size_t(y - top);
        lo[row] = std::min(lo[row], x);
        hi[row] = std::max(hi[row], x);
        if (x == b.h && y == b.v) break;
        int32_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    // Each point covers the pen rectangle whose top-left corner it is, so pixel row r is
    // covered by the points of rows r − ph + 1 .. r. Along a line x is monotonic in y, so the
    // extremes of that window lie at its two ends and each pixel row is one span.
    a_rgn_builder builder(*rgn);
    for (int32_t r = 0; r < n - 1 + ph; ++r) {
        size_t first = size_t(std::max(0, r - ph + 1)), last = size_t(std::min(n - 1, r));
        int32_t xs[2] = {std::min(lo[first], lo[last]), std::max(hi[first], hi[last]) + pw};
        builder.Add_Band(top + r, top + r + 1, xs, 2);
    }
    builder.Finish();
}

void MoveTo(int32_t h, int32_t v) {
    a_shadow_rec* s = Current_Shadow();
    if (!s) return;
    s->pen_loc = MakePoint(h, v);
}

void Move(int32_t dh, int32_t dv) {
    Point p = GetPen();
    MoveTo(p.h + dh, p.v + dv);
}

void LineTo(int32_t h, int32_t v) {
    a_shadow_rec* s = Current_Shadow();
    if (!s) return;
    Point from = s->pen_loc, to = MakePoint(h, v);
    s->pen_loc = to;
    if (s->rgn_rec) {
        Rgn_Recorder_Add_Edge(s->rgn_rec.get(), from, to);
        return;
    }
    if (s->poly_rec) {
        if (s->poly_rec->points.empty()) s->poly_rec->points.push_back(from);
        s->poly_rec->points.push_back(to);
        return;
    }
    if (s->pen_hidden > 0) return;
    a_region line;
    Line_To_Rgn(&line, from, to, s->pen_size);
    Draw_Rgn_With(&line, s->pen_pat, s->pen_mode, Fore_Pixel_Value(), Back_Pixel_Value());
}

void Line(int32_t dh, int32_t dv) {
    Point p = GetPen();
    LineTo(p.h + dh, p.v + dv);
}

} // namespace tamrin::platform
