// Lines: the pen's path between two points and the pen-position procedures.

#include <algorithm>
#include <cstdlib>

#include "platform/draw_internal.h"
#include "platform/region_build.h"

void Line_To_Rgn(RgnHandle rgn, Point a, Point b, Point pen) {
    SetEmptyRgn(rgn);
    int32_t pw = pen.h, ph = pen.v;
    if (pw <= 0 || ph <= 0) return;
    int32_t top = std::min(a.v, b.v), rows = std::abs(int32_t(b.v) - a.v) + ph;
    std::vector<int32_t> lo(size_t(rows), INT32_MAX), hi(size_t(rows), INT32_MIN);
    // Bresenham from a to b, both ends included; each point covers the pen rectangle whose
    // top-left corner it is. The rows a point covers are consecutive, and so are the points
    // covering one row, so each row is one span.
    int32_t x = a.h, y = a.v, dx = std::abs(b.h - a.h), dy = -std::abs(b.v - a.v);
    int32_t sx = a.h < b.h ? 1 : -1, sy = a.v < b.v ? 1 : -1, err = dx + dy;
    for (;;) {
        for (int32_t k = 0; k < ph; ++k) {
            size_t row = size_t(y - top + k);
            lo[row] = std::min(lo[row], x);
            hi[row] = std::max(hi[row], x + pw);
        }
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
    a_rgn_builder builder(*rgn);
    for (int32_t i = 0; i < rows; ++i) {
        int32_t xs[2] = {lo[size_t(i)], hi[size_t(i)]};
        builder.Add_Band(top + i, top + i + 1, xs, 2);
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
        Rgn_Recorder_Add_Edge(s->rgn_rec, from, to);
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
