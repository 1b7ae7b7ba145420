/*
 * Builds a text's frame as closed point polygons: a padded rectangle for straight and vertical
 * text, one ribbon per point path, an annular sector for circular text, and part of a circle for
 * contour text. Each polygon is closed by repeating its first point. Path_To_Frame empties the
 * frame, puts FRAME_SEPARATOR before each ribbon, and shares the MAX_FRAME_POINTS budget among the
 * paths still to come. Frame_Bounds skips separator points. Polar points take angles in tenths of
 * a degree and divide the integer sine and cosine table values by 16384; screen v grows downward.
 */
#include "content/text_frame.h"

#include <algorithm>
#include <cmath>

#include "content/text_scale.h"
#include "platform/numbers.h"

namespace tamrin::content {

namespace {

// A point equal to FRAME_SEPARATOR marks where a new polygon starts; it is not a vertex.
bool Is_Separator(Point p) {
    return p.h == FRAME_SEPARATOR.h && p.v == FRAME_SEPARATOR.v;
}

void Add(a_om_pointlist& frame, double x, double y) {
    // Truncation goes toward zero, so 2.7 becomes 2 and −2.7 becomes −2.
    frame.points.push_back(MakePoint(int32_t(std::trunc(x)), int32_t(std::trunc(y))));
}

// A point at radius r (truncated) and angle a (tenths of a degree), with the integer table.
Point Polar_Point(Point c, int32_t r, int32_t a) {
    // Because v grows downward the sine is subtracted: angle 900 (90°) gives the point r straight
    // above c.
    return MakePoint(c.h + r * IntCos(a) / 16384, c.v - r * IntSin(a) / 16384);
}

// The steps of one ribbon side: 0, stride, 2 × stride, … and always the last.
template <class F> void For_Sampled(int32_t last, int32_t stride, bool backward, F&& fn) {
    if (!backward) {
        for (int32_t i = 0; i < last; i += stride)
            fn(i);
        fn(last);
    } else {
        fn(last);
        // The backward pass starts at the largest multiple of stride below last, so last is not
        // emitted twice. With last 8 and stride 4, forward gives 0, 4, 8 and backward gives 8, 4,
        // 0; with last 10 and stride 4 they give 0, 4, 8, 10 and 10, 8, 4, 0.
        for (int32_t i = ((last - 1) / stride) * stride; i >= 0; i -= stride)
            fn(i);
    }
}

// Walks out along one side offset by descent and back along the other offset by ascent, making one
// closed polygon; needs last ≥ 1 so that a segment exists.
void Ribbon(const a_points_path& p, int32_t last, int32_t stride, float ascent, float descent,
            a_om_pointlist& frame) {
    // Unit direction of the segment that starts at step i; at i == last it uses the segment ending
    // there, since no step follows. A zero-length segment leaves (0, 0), so the point falls on the
    // baseline.
    auto dir = [&](int32_t i, double& dx, double& dy) {
        const a_points_step& a = p.steps[size_t(i == last ? i - 1 : i)];
        const a_points_step& b = p.steps[size_t(i == last ? i : i + 1)];
        dx = b.x - a.x;
        dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        if (len > 0.0) {
            dx /= len;
            dy /= len;
        }
    };
    frame.points.push_back(FRAME_SEPARATOR);
    // Taken after the separator is pushed, so the closing point repeats the ribbon's first vertex
    // and not the separator.
    const size_t first = frame.points.size();
    For_Sampled(last, stride, false, [&](int32_t i) {
        double dx, dy;
        dir(i, dx, dy);
        // Offset along the normal (−dy, dx): for a path running right (dx 1, dy 0) this is descent
        // pixels below the baseline.
        Add(frame, p.steps[size_t(i)].x - dy * descent, p.steps[size_t(i)].y + dx * descent);
    });
    For_Sampled(last, stride, true, [&](int32_t i) {
        double dx, dy;
        dir(i, dx, dy);
        // The opposite normal: for a path running right this is ascent pixels above the baseline.
        Add(frame, p.steps[size_t(i)].x + dy * ascent, p.steps[size_t(i)].y - dx * ascent);
    });
    frame.points.push_back(frame.points[first]);
}

} // namespace

void Frame_Empty(a_om_pointlist& frame) {
    frame.points.clear();
}

Rect Frame_Bounds(const a_om_pointlist& frame) {
    bool any = false;
    // The first real point seeds all four edges; r and b hold the largest coordinates themselves,
    // not one past them.
    int32_t l = 0, t = 0, r = 0, b = 0;
    for (Point p : frame.points) {
        if (Is_Separator(p)) continue;
        l = any ? std::min<int32_t>(l, p.h) : p.h;
        r = any ? std::max<int32_t>(r, p.h) : p.h;
        t = any ? std::min<int32_t>(t, p.v) : p.v;
        b = any ? std::max<int32_t>(b, p.v) : p.v;
        any = true;
    }
    return any ? MakeRect(l, t, r, b) : Rect{};
}

void Calc_Rect_Frame(a_om_pointlist& frame, float sin_, float cos_, float inner_1x, float inner_1y,
                     float inner_4x, float inner_4y, float linewidth, float n_pad, float s_pad, float e_pad,
                     float w_pad) {
    // The ribbon between corners 1–2 and 4–3 is never narrower than 20.
    linewidth = std::max(linewidth, 20.0f);
    double x[5], y[5];
    x[1] = inner_1x, y[1] = inner_1y, x[4] = inner_4x, y[4] = inner_4y;
    // Corners 2 and 3 lie linewidth along the line direction from corners 1 and 4.
    x[2] = x[1] + linewidth * cos_, y[2] = y[1] + linewidth * sin_;
    x[3] = x[4] + linewidth * cos_, y[3] = y[4] + linewidth * sin_;
    auto move = [&](int k, double d, double ux, double uy) {
        x[k] += d * ux;
        y[k] += d * uy;
    };
    // The west pad moves corners 1 and 4 back along the line direction; the east pad moves 2 and 3
    // forward.
    for (int k : {1, 4})
        move(k, -(w_pad + 4.0), cos_, sin_);
    for (int k : {2, 3})
        move(k, e_pad + 4.0, cos_, sin_);
    // (sin_, −cos_) is the north normal: for horizontal text (cos_ 1, sin_ 0) it is (0, −1), so
    // n_pad 10 lifts corner 1 at (100, 50) to y 36.
    for (int k : {1, 2})
        move(k, n_pad + 4.0, sin_, -cos_);
    for (int k : {4, 3})
        move(k, s_pad + 4.0, -sin_, cos_);
    // Goes once around the four corners and repeats corner 1 to close; no separator is written.
    for (int k : {1, 2, 3, 4, 1})
        Add(frame, x[k], y[k]);
}

void Path_To_Frame(const a_path_cache& path, a_om_pointlist& frame, int32_t limit, float ascent,
                   float descent) {
    Frame_Empty(frame);
    if (path.content != ARRAY_OF_POINTS) return;
    const int32_t n = int32_t(path.points.size());
    for (int32_t k = 0; k < n; ++k) {
        const a_points_path& p = path.points[size_t(k)];
        // limit is compared with 10 pixels per step: limit 250 on a path of 40 steps keeps 25
        // steps.
        int32_t last = p.lastn();
        if (limit != 0 && limit < 10 * last) last = limit / 10;
        if (last < 1) continue;
        // The points left are shared among the ribbons still to come; a ribbon that would not
        // fit takes every stride-th step (the last always).
        const int32_t room = (MAX_FRAME_POINTS - int32_t(frame.points.size())) / (n - k) - 2;
        // The −2 above leaves room for the separator and the closing point. Below 4, room / 2 − 1
        // would be zero or less and the stride could not be computed.
        if (room < 4) continue;
        // stride = ceil((last + 1) / (room / 2 − 1)), since each side gets half the room. With
        // room 100 and last 200, stride is 5, giving 41 points a side.
        const int32_t stride = std::max(1, (last + 1 + room / 2 - 2) / (room / 2 - 1));
        Ribbon(p, last, stride, ascent, descent, frame);
    }
}

void Calc_Sector_Frame(a_om_pointlist& frame, Point center, int32_t inner, int32_t outer, double a0,
                       double a1) {
    // Caps the sweep at 365° past a0; angles then become tenths of a degree.
    a1 = std::min(a1, a0 + 365.0);
    const int32_t t0 = Round(a0 * 10.0), t1 = Round(a1 * 10.0);
    auto add = [&](int32_t r, int32_t t) { frame.points.push_back(Polar_Point(center, r, t)); };
    add(inner, t0);
    add(outer, t0);
    // The outer arc runs forward in 4° (40-tenth) steps and the inner arc backward. With t0 0 and
    // t1 100: outer 0, 40, 80, 100; inner 100, 80, 40, 0.
    for (int32_t t = t0 + 40; t < t1; t += 40)
        add(outer, t);
    add(outer, t1);
    add(inner, t1);
    for (int32_t t = t0 + ((t1 - t0 - 1) / 40) * 40; t > t0; t -= 40)
        add(inner, t);
    add(inner, t0);
}

int32_t Validate_Contour_Anchor(int32_t centerv, int32_t radius, int32_t anchorv) {
    // Keeps the anchor 50 inside the circle's top and bottom. With center 300 and radius 200 the
    // range is 150..450, so anchor 100 becomes 150; a radius under 50 leaves no range and yields
    // the center.
    const int32_t lo = centerv - radius + 50, hi = centerv + radius - 50;
    if (lo > hi) return centerv;
    return std::clamp(anchorv, lo, hi);
}

void Calc_Frame_Contour(bool fast, a_om_rec& om, int32_t anchor_v) {
    Frame_Empty(om.cache.frame);
    const int32_t R = Calc_Contour_Radius(), Rf = R + 4;
    const int32_t top = Validate_Contour_Anchor(om.rotcenter.v, R, anchor_v) - 4;
    const int32_t step = fast ? 50 : 20;
    auto& pts = om.cache.frame.points;
    bool started = false;
    // Sweeps the left half from the top (900) through 1800 to the bottom (2700), skipping points
    // above the top line. The first point kept is preceded by its projection onto that line, so
    // the polygon starts with a horizontal edge.
    for (int32_t a = 900; a <= 2700; a += step) {
        const Point p = Polar_Point(om.rotcenter, Rf, a);
        if (p.v < top) continue;
        if (!started) pts.push_back(MakePoint(p.h, top));
        started = true;
        pts.push_back(p);
    }
    // Continues up the right half toward 4500 (the top again) and stops at the first point above
    // the line, adding its projection to close the top edge.
    for (int32_t a = 2700 + step; a <= 4500; a += step) {
        const Point p = Polar_Point(om.rotcenter, Rf, a);
        if (p.v < top) {
            pts.push_back(MakePoint(p.h, top));
            break;
        }
        pts.push_back(p);
    }
    if (!pts.empty()) pts.push_back(pts.front());
}

} // namespace tamrin::content
