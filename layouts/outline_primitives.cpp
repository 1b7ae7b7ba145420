// Outline primitives: lines, rectangles, circles, ovals, fillets and the figures built of them.
#include "layouts/outline.h"

#include <algorithm>
#include <cstdlib>

#include "layouts/unit_region.h"
#include "platform/draw.h"
#include "platform/trig_tables.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

const Pattern marq_pattern = {{0xE1, 0xC3, 0x87, 0x0F, 0x1E, 0x3C, 0x78, 0xF0}};

int32_t Int_ACos(int32_t v) {
    const int32_t a = std::min(16384, std::abs(v));
    const int32_t* hit = std::lower_bound(g_sin_table, g_sin_table + 901, a);
    const int32_t i = int32_t(hit - g_sin_table);
    return v < 0 ? 1800 - (900 - i) : 900 - i;
}

int32_t Int_Sqrt(int32_t n) {
    if (n < 1) return n;
    int32_t t = n / 16 + 1, before = -1;
    for (int i = 0; i < 64; ++i) {
        const int32_t next = (n / t + t + 1) / 2;
        if (next == t || next == before) return std::min(t, next);
        before = t;
        t = next;
    }
    return t;
}

namespace {

// Steps along an arc of angles from `from` towards `to` (either direction) by step, the last
// step clamped to `to`: the first point is moved to, each further one drawn to, and dashed arcs
// skip every other segment.
template <class F> void Step_Arc(bool dashed, int32_t from, int32_t to, int32_t step, F point) {
    const int32_t dir = to >= from ? 1 : -1;
    Point p = point(from);
    MoveTo(p.h, p.v);
    bool drawn = true;
    for (int32_t a = from; a != to; drawn = !drawn || !dashed) {
        a = dir > 0 ? std::min(a + step, to) : std::max(a - step, to);
        p = point(a);
        if (drawn)
            LineTo(p.h, p.v);
        else
            MoveTo(p.h, p.v);
    }
}

int32_t Arc_Step(int32_t dashlen, int32_t radius) {
    return std::max(2, dashlen * 573 / radius);
}

} // namespace

void Outline_Shape_Line(a_line_kind lk, int16_t thick, int16_t dashlen, int32_t x1, int32_t y1, int32_t x2,
                        int32_t y2) {
    PenSize(thick, thick);
    if (lk == DASHED_LINE) {
        const int32_t unit = (x1 != x2 && y1 != y2) ? dashlen * 3 / 5 : dashlen;
        Dashed_Line(x1, y1, x2, y2, unit);
        return;
    }
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Outline_Shape_Rect(a_line_kind lk, int16_t thick, int16_t dashlen, const Rect& r) {
    PenSize(thick, thick);
    if (lk == DASHED_LINE)
        Frame_Rect_Dashed(true, r, dashlen);
    else
        FrameRect(r);
}

void Outline_Shape_Circle(a_line_kind lk, int16_t thick, int16_t dashlen, Point center, int32_t diameter) {
    PenSize(thick, thick);
    if (diameter <= 0) return;
    if (lk == DASHED_LINE)
        Frame_Circle_Dashed(false, center, diameter / 2, dashlen * 4 / 5);
    else
        FrameOval(Centred_Square(center.h, center.v, diameter));
}

void Outline_Shape_Oval(a_line_kind lk, int16_t thick, const Rect& bbox) {
    PenSize(thick, thick);
    if (lk != DASHED_LINE) {
        FrameOval(bbox);
        return;
    }
    PenPat(marq_pattern);
    FrameOval(bbox);
    PenPat(PAT_BLACK);
}

void Outline_Shape_Fillet(a_line_kind lk, int16_t thick, int16_t dashlen, int32_t p1x, int32_t p1y,
                          int32_t p2x, int32_t p2y, int32_t p3x, int32_t p3y) {
    PenSize(thick, thick);
    const int32_t r = std::abs(p1x - p3x);
    if (r <= 0) return;
    int32_t ch, cv, start;
    if (p1x < p2x)
        ch = p1x, cv = p3y, start = 2700;
    else if (p1y < p2y)
        ch = p3x, cv = p1y, start = 0;
    else if (p1x > p2x)
        ch = p1x, cv = p3y, start = 900;
    else
        ch = p3x, cv = p1y, start = 1800;
    Step_Arc(lk == DASHED_LINE, 0, 900, Arc_Step(dashlen, r),
             [&](int32_t a) { return MakePoint(ch + Mul_Cos(r, start + a), cv + Mul_Sin(r, start + a)); });
}

void Outline_Shape_RoundRect(a_line_kind lk, int16_t thick, int16_t dashlen, const Rect& box, int32_t r) {
    const int32_t l = box.left, t = box.top, rt = box.right, b = box.bottom;
    Outline_Shape_Line(lk, thick, dashlen, l + r, t, rt - r, t);
    Outline_Shape_Fillet(lk, thick, dashlen, rt - r, t, rt, t, rt, t + r);
    Outline_Shape_Line(lk, thick, dashlen, rt, t + r, rt, b - r);
    Outline_Shape_Fillet(lk, thick, dashlen, rt, b - r, rt, b, rt - r, b);
    Outline_Shape_Line(lk, thick, dashlen, rt - r, b, l + r, b);
    Outline_Shape_Fillet(lk, thick, dashlen, l + r, b, l, b, l, b - r);
    Outline_Shape_Line(lk, thick, dashlen, l, b - r, l, t + r);
    Outline_Shape_Fillet(lk, thick, dashlen, l, t + r, l, t, l + r, t);
}

void Outline_Shape_Audio(a_line_kind lk, int16_t thick, int16_t dashlen, Point center, int32_t width,
                         int32_t height, int32_t holey, int32_t holeh, int32_t holev) {
    const Rect box = MakeRect(center.h - width / 2, center.v - height / 2, center.h - width / 2 + width,
                              center.v - height / 2 + height);
    const int32_t s = height * 7 / 64, l = box.left, t = box.top, r = box.right, b = box.bottom;
    const int32_t poly[7][2] = {{l, b}, {l, t + s}, {l + s, t}, {r - s, t}, {r, t + s}, {r, b}, {l, b}};
    for (int i = 0; i < 6; ++i)
        Outline_Shape_Line(lk, thick, dashlen, poly[i][0], poly[i][1], poly[i + 1][0], poly[i + 1][1]);
    if (holeh <= 0 || holev <= 0) return; // no window
    const int32_t rad = holev / 2;
    const Point a = MakePoint(center.h - holeh / 2, center.v - height / 2 + holey);
    const Point bb = MakePoint(center.h + holeh / 2, a.v), c = MakePoint(bb.h, a.v + holev),
                d = MakePoint(a.h, c.v);
    Outline_Shape_Line(lk, thick, dashlen, a.h + rad, a.v, bb.h - rad, bb.v);
    Outline_Shape_Fillet(lk, thick, dashlen, bb.h - rad, bb.v, bb.h, bb.v, bb.h, bb.v + rad);
    Outline_Shape_Fillet(lk, thick, dashlen, bb.h, bb.v + rad, c.h, c.v, c.h - rad, c.v);
    Outline_Shape_Line(lk, thick, dashlen, c.h - rad, c.v, d.h + rad, d.v);
    Outline_Shape_Fillet(lk, thick, dashlen, d.h + rad, d.v, d.h, d.v, d.h, a.v + rad);
    Outline_Shape_Fillet(lk, thick, dashlen, d.h, a.v + rad, a.h, a.v, a.h + rad, a.v);
}

void Outline_Shape_Hockey(a_line_kind lk, int16_t thick, int16_t dashlen, Point center, int32_t radius,
                          int32_t side) {
    PenSize(thick, thick);
    if (radius <= 0) return;
    // A box taller than wide: the straight edges meet at the circle's top and bottom.
    side = std::clamp(side, 0, radius);
    const int32_t step = Arc_Step(dashlen, radius);
    const int32_t h = std::clamp(Int_Sqrt(radius * radius - side * side), 0, radius);
    const int32_t hangle = Int_ACos(h * 16384 / radius);
    const bool dashed = lk == DASHED_LINE;
    const auto cyl = [&](int32_t a) {
        return MakePoint(center.h + Mul_Cos(radius, a), center.v - Mul_Sin(radius, a));
    };
    Outline_Shape_Line(lk, thick, dashlen, center.h - h, center.v - side, center.h + h, center.v - side);
    Step_Arc(dashed, hangle, -hangle, step, cyl);
    Outline_Shape_Line(lk, thick, dashlen, center.h + h, center.v + side, center.h - h, center.v + side);
    Step_Arc(dashed, 1800 + hangle, 1800 - hangle, step, cyl);
    const Point end = GetPen();
    Outline_Shape_Line(lk, thick, dashlen, end.h, end.v, center.h - h, center.v - side);
}

} // namespace tamrin::layouts
