// Dash primitives: dashed lines, rectangles and circles, and the disc crosshair.
#include "layouts/outline.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

int32_t Mul_Sin(int32_t r, int32_t tenths) {
    return r * IntSin(tenths) / 16384;
}
int32_t Mul_Cos(int32_t r, int32_t tenths) {
    return r * IntCos(tenths) / 16384;
}

namespace {

// The fore and back colours of the current target, saved for the dash primitives.
struct a_saved_colors {
    a_shadow_rec* s;
    a_win_color fore, back;
    uint8_t forex, backx;

    a_saved_colors() : s(Current_Shadow()) {
        if (!s) return;
        fore = s->fore_color;
        back = s->back_color;
        forex = s->fore_colorx;
        backx = s->back_colorx;
    }
    void Fore() const { Set(fore, forex); }
    void Back() const { Set(back, backx); }
    void Set(const a_win_color& c, uint8_t x) const {
        if (!s) return;
        s->fore_color = c;
        s->fore_colorx = x;
    }
    ~a_saved_colors() {
        if (!s) return;
        s->fore_color = fore;
        s->fore_colorx = forex;
        s->back_color = back;
        s->back_colorx = backx;
    }
};

int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}

// One step from p towards target, never past it.
int32_t Advance(int32_t p, int32_t step, int32_t target) {
    const int32_t n = p + step;
    return step > 0 ? std::min(n, target) : std::max(n, target);
}

// Points along one edge of a dashed rectangle: alternately drawn and gapped.
void Dashed_Edge(bool opaque, bool horizontal, int32_t fixed, int32_t start, int32_t far, int32_t dash,
                 const a_saved_colors& saved) {
    const auto to = [&](int32_t c, bool draw) {
        const int32_t h = horizontal ? c : fixed, v = horizontal ? fixed : c;
        if (draw)
            LineTo(h, v);
        else
            MoveTo(h, v);
    };
    if (start >= far) return;
    to(start, false);
    bool drawn = true;
    for (int32_t c = start + dash; c < far; c += dash, drawn = !drawn) {
        if (drawn) {
            saved.Fore();
            to(c, true);
        } else if (opaque) {
            ForeColor(0);
            to(c, true);
        } else {
            to(c, false);
        }
    }
}

Point Cyl(Point c, int32_t r, int32_t tenths) {
    return MakePoint(c.h + Mul_Cos(r, tenths), c.v - Mul_Sin(r, tenths));
}

} // namespace

void Dashed_Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t unit) {
    unit = std::max(1, unit);
    const a_saved_colors saved;
    const int32_t sh = Sign(x2 - x1) * unit, sv = Sign(y2 - y1) * unit;
    int32_t x = x1, y = y1;
    MoveTo(x, y);
    for (bool fore = true; x != x2 || y != y2; fore = !fore) {
        x = Advance(x, sh, x2);
        y = Advance(y, sv, y2);
        if (fore)
            saved.Fore();
        else
            saved.Back();
        LineTo(x, y);
    }
}

void Frame_Rect_Dashed(bool opaque, const Rect& r, int32_t dash) {
    dash = std::max(1, dash);
    PenSize(1, 1);
    const a_saved_colors saved;
    Dashed_Edge(opaque, true, r.top, r.left, r.right, dash, saved);
    Dashed_Edge(opaque, true, r.bottom - 1, r.left, r.right, dash, saved);
    Dashed_Edge(opaque, false, r.left, r.top, r.bottom, dash, saved);
    Dashed_Edge(opaque, false, r.right - 1, r.top, r.bottom, dash, saved);
}

void Frame_Circle_Dashed(bool opaque, Point center, int32_t radius, int32_t dash) {
    if (radius <= 0) return;
    const a_saved_colors saved;
    const int32_t step = std::max(2, dash * 573 / radius), step2 = step * 3 / 2;
    Point p = Cyl(center, radius, 0);
    MoveTo(p.h, p.v);
    bool drawn = true;
    for (int32_t a = 0; a < 3600; drawn = !drawn) {
        a += drawn ? step2 : step;
        p = Cyl(center, radius, a);
        if (drawn) {
            saved.Fore();
            LineTo(p.h, p.v);
        } else if (opaque) {
            ForeColor(0);
            LineTo(p.h, p.v);
        } else {
            MoveTo(p.h, p.v);
        }
    }
}

void Draw_Crosshair(int32_t x, int32_t y, int32_t dashlen) {
    PenSize(2, 2);
    MoveTo(x - dashlen, y);
    LineTo(x + dashlen, y);
    MoveTo(x, y - dashlen);
    LineTo(x, y + dashlen);
}

} // namespace tamrin::layouts
