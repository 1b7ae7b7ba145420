/*
 * Builds and caches the curves that spoke, spiral and contour texts follow, and places a line's
 * characters on them. Gen_Path rebuilds the cache only when the spec differs from the cached one.
 * Point paths are sampled every 10 cells of length; contour paths are straight horizontal chords.
 * Find_On_Path turns a distance along path px into a point and a direction in tenths.
 * Apply_To_Path lays characters out from the g_measure extents and posts an overflow mark when
 * characters don't fit.
 */
#include "content/text_path.h"

#include <algorithm>
#include <cmath>

#include "content/text_lines.h"
#include "content/text_measure.h"
#include "content/text_scale.h"
#include "platform/fail.h"
#include "platform/numbers.h"

namespace tamrin::content {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;
constexpr float SPIRAL_END_RADIUS = 30.0f;

a_points_step Step_At(double x, double y, double t) {
    return a_points_step{float(x), float(y), float(t), 1.0f};
}

void Point_On_Points(const a_points_path& p, int32_t targ, int32_t& ix, int32_t& iy, int32_t& it) {
    // Steps lie 10 cells apart, so targ 37 uses step 3 with a remainder of 7. That blends 0.3 of
    // step 3 with 0.7 of step 4. Negative targets count as 0.
    int32_t i = std::max(targ, 0) / 10, rem = std::max(targ, 0) % 10;
    // At or beyond the last step the point stays on the last step.
    if (i >= p.lastn()) {
        i = std::max(p.lastn(), 0);
        rem = 0;
    }
    a_points_step s = p.steps[size_t(i)];
    if (rem != 0) {
        const a_points_step& n = p.steps[size_t(i) + 1];
        const float w = float(10 - rem) / 10.0f;
        s.x = w * s.x + (1.0f - w) * n.x;
        s.y = w * s.y + (1.0f - w) * n.y;
        s.t = w * s.t + (1.0f - w) * n.t;
    }
    // The direction is brought into 0..360 degrees before conversion to tenths.
    while (s.t > 360.0f)
        s.t -= 360.0f;
    while (s.t < 0.0f)
        s.t += 360.0f;
    ix = Round(s.x);
    iy = Round(s.y);
    it = Round(10.0 * s.t);
}

void Point_On_Line(const a_linear_path& p, int32_t targ, int32_t& ix, int32_t& iy, int32_t& it) {
    it = Round(-10.0 * p.charangle);
    // Distances are capped at the whole cells of the line's available length.
    const float d = std::min(float(targ), std::trunc(p.avail));
    ix = Round(p.endpointx + p.base_cos * d);
    iy = Round(p.endpointy + p.base_sin * d);
}

void Overflow_Whole_Line(const a_path_cache& path, int32_t omx, a_om_rec& om, int32_t firstcx,
                         int32_t lastcx) {
    // The mark defaults to the cache's overflow point. When paths exist it moves to the end of the
    // last one.
    int32_t x = Round(path.overflowx), y = Round(path.overflowy), t = 0;
    const int32_t last = path.npaths();
    if (last > 0) Find_On_Path(path, last, int32_t(std::trunc(Path_Max_Along(path, last))), x, y, t);
    // Adding WHOLE_LINE_OVERFLOW gives whole-line marks an id apart from the per-character marks
    // posted with omx.
    Post_Overflow(om, omx + WHOLE_LINE_OVERFLOW, x, y);
    for (int32_t cx = firstcx; cx <= lastcx; ++cx)
        om.xyl[cx].mm_cat = CC_OVERFLOW;
}

} // namespace

bool Is_Equal_Path_Spec(const a_path_spec& a, const a_path_spec& b) {
    // Different shapes never match. An unknown shape never matches either, so it is never served
    // from the cache.
    if (a.shape != b.shape) return false;
    switch (a.shape) {
    case SPOKE_PATH:
        return a.spoke == b.spoke;
    case SPIRAL_PATH:
        return a.spiral == b.spiral;
    case CONTOUR_PATH:
        return a.contour == b.contour;
    default:
        return false;
    }
}

void Flush_Path_Cache(a_path_cache& path) {
    path.lines.clear();
    path.points.clear();
    path.built = false;
}

void Gen_Path(a_path_cache& path, const a_path_spec& spec) {
    if (path.built && Is_Equal_Path_Spec(path.spec, spec)) return;
    Flush_Path_Cache(path);
    path.spec = spec;
    switch (spec.shape) {
    case SPOKE_PATH:
        Calc_Spoke_Path(spec.spoke, path);
        break;
    case SPIRAL_PATH:
        Calc_Spiral_Path(spec.spiral, path);
        break;
    case CONTOUR_PATH:
        Calc_Contour_Path(spec.contour, path);
        break;
    default:
        // For an unknown shape, built stays false after the error.
        platform::Internal_Error("Gen_Path");
        return;
    }
    path.built = true;
}

void Calc_Spiral_Path(const a_spiral_spec& spec, a_path_cache& path) {
    path.content = ARRAY_OF_POINTS;
    path.overflowx = spec.originx;
    path.overflowy = spec.originy;
    const double dir = spec.clockwise ? -1.0 : 1.0;
    // The first turn starts inside the radius by 0.75 (clockwise) or 0.25 of a line spacing.
    double r = spec.radius - (spec.clockwise ? 0.75 : 0.25) * spec.lspacing;
    // Begins a quarter turn before polarangle, against the spiral's direction.
    double a = (spec.polarangle - dir * 90.0) * DEG;
    a_points_path p;
    for (;;) {
        p.steps.push_back(
            Step_At(spec.originx + r * std::cos(a), spec.originy - r * std::sin(a), dir * 90.0 + a / DEG));
        if (int32_t(p.steps.size()) >= MAX_POINT_STEPS || r < SPIRAL_END_RADIUS) break;
        // An angle of 10/r radians covers 10 cells of arc. The radius drops one line spacing per
        // full turn. Example: at r = 100 the angle is 0.1 rad and r drops 0.1 × lspacing / 2π.
        const double turn = 10.0 / r;
        a += dir * turn;
        r -= turn * spec.lspacing / (2.0 * PI);
        if (r < SPIRAL_END_RADIUS) break;
    }
    path.points.push_back(std::move(p));
}

void Calc_Spoke_Path(const a_spoke_spec& spec, a_path_cache& path) {
    path.content = ARRAY_OF_POINTS;
    path.overflowx = spec.originx;
    path.overflowy = spec.originy;
    const double span = spec.outer - spec.inner;
    const int32_t n_spokes = std::min(spec.nspokes, MAX_PATH_SEGS);
    for (int32_t n = 1; n <= n_spokes; ++n) {
        // Each spoke starts perspoke degrees further clockwise than the one before.
        const double a0 = spec.start - spec.perspoke * (n - 1);
        a_points_path p;
        // Samples every 10 cells from the outer radius inward.
        for (double r = spec.outer; r >= spec.inner && int32_t(p.steps.size()) < MAX_POINT_STEPS; r -= 10.0) {
            const double rc = std::clamp<double>(r, spec.inner, spec.outer);
            const double f = span > 0.0 ? (rc - spec.inner) / span : 0.0;
            // The position bends by f × twist, and the direction bends by twice that, f being 1 at
            // the outer end.
            const double angle = (a0 - f * spec.twist) * DEG;
            p.steps.push_back(Step_At(spec.originx + rc * std::cos(angle),
                                      spec.originy - rc * std::sin(angle), a0 - f * 2.0 * spec.twist));
        }
        // When inner exceeds outer, the spoke is a single point at the origin.
        if (p.steps.empty()) p.steps.push_back(Step_At(spec.originx, spec.originy, a0));
        // Reversed so that distances along the spoke run from inner to outer.
        std::reverse(p.steps.begin(), p.steps.end());
        path.points.push_back(std::move(p));
    }
}

void Calc_Contour_Path(const a_contour_spec& spec, a_path_cache& path) {
    path.content = ARRAY_OF_LINES;
    // Example: outer 400 and margin 10 give R = 200 − 10 = 190.
    const double R = spec.outer / 2.0 - spec.outer * spec.margin / 400.0;
    const double h = spec.ascent + spec.descent;
    path.overflowx = spec.centerx;
    // The overflow mark sits 20 cells below the circle.
    path.overflowy = float(spec.centery + R + 20.0);
    // A spacing below one cell would never reach the bottom of the circle.
    const double step = std::max<double>(spec.lspacing, 1.0);
    // The first line starts no higher than the top of the circle.
    double y = std::max<double>(spec.starty - spec.centery, -R);
    // A line is added only if its full ascent plus descent fits above the bottom.
    for (; y <= R && y + h <= R && int32_t(path.lines.size()) < MAX_PATH_SEGS; y += step) {
        const double base = y + spec.ascent;
        // Half the chord at the baseline: with R 100 and baseline 60, c is 80, so the line is 160
        // wide.
        const double c = std::sqrt(std::max(R * R - base * base, 0.0));
        path.lines.push_back(a_linear_path{float(spec.centerx - c), float(spec.centery + base),
                                           float(2.0 * c), 0.0f, 0.0f, 1.0f, 0.0f});
    }
    // When no line fits, a 20-cell line near the bottom stands in, so there is always a path.
    if (path.lines.empty())
        path.lines.push_back(a_linear_path{spec.centerx - 10.0f, float(spec.centery + R - 20.0 + spec.ascent),
                                           20.0f, 0.0f, 0.0f, 1.0f, 0.0f});
}

float Path_Max_Along(const a_path_cache& path, int32_t px) {
    if (px < 1 || px > path.npaths()) return 0.0f;
    if (path.content == ARRAY_OF_LINES) return path.lines[size_t(px) - 1].avail;
    // A points path is 10 cells times its last step index long.
    return 10.0f * float(path.points[size_t(px) - 1].lastn());
}

void Find_On_Path(const a_path_cache& path, int32_t px, int32_t targ, int32_t& ix, int32_t& iy, int32_t& it) {
    // Outputs are zeroed for an out-of-range path index.
    ix = iy = it = 0;
    if (px < 1 || px > path.npaths()) return;
    if (path.content == ARRAY_OF_LINES)
        Point_On_Line(path.lines[size_t(px) - 1], targ, ix, iy, it);
    else
        Point_On_Points(path.points[size_t(px) - 1], targ, ix, iy, it);
}

void Apply_To_Path(uint32_t flags, int32_t px, int32_t omx, a_om_rec& om, int32_t firstcx, int32_t lastcx,
                   uint8_t just) {
    const a_path_cache& path = om.cache.path;
    // Lines beyond the last path overflow as a whole.
    if (px > path.npaths()) {
        Overflow_Whole_Line(path, omx, om, firstcx, lastcx);
        return;
    }
    const float max = Path_Max_Along(path, px);
    int32_t markx = 0, marky = 0, markt = 0;
    // The overflow mark goes at the path's far end, or at its start for right justification.
    Find_On_Path(path, px, just == JUST_RIGHT ? 0 : Round(max), markx, marky, markt);
    const float first_left = g_measure.ow[firstcx].ow_left;
    const float used = g_measure.ow[lastcx].ow_max - first_left;
    // Slack goes nowhere, split evenly or all before. Example: max 200, used 150, centred gives an
    // offset of 25.
    const float offset = just == JUST_LEFT ? 0.0f : just == JUST_CENTER ? (max - used) / 2.0f : max - used;
    for (int32_t cx = firstcx; cx <= lastcx; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        const a_ow_rec& o = g_measure.ow[cx];
        const float l = offset + (o.ow_left - first_left);
        const float r = l + o.ow_width;
        c.mm_ud = Round(l);
        // A half-cell tolerance at the end. Each character off the path posts the same mark, and
        // Post_Overflow drops the consecutive repeats.
        if (l < 0.0f || r > max + 0.5f) {
            c.mm_cat = CC_OVERFLOW;
            c.mm_x = c.mm_y = c.mm_t = 0;
            Post_Overflow(om, omx, markx, marky);
            continue;
        }
        int32_t x = 0, y = 0, dir = 0, ex = 0, ey = 0;
        Find_On_Path(path, px, Round(l), x, y, dir);
        // In vertical layouts ow_descent holds the width, so x moves back by half of it.
        if (flags & APPLY_VERT) x -= o.ow_descent / 2;
        // The direction is taken at the character's far end.
        Find_On_Path(path, px, int32_t(std::trunc(r)), ex, ey, dir);
        c.mm_x = Clamp16(x);
        c.mm_y = Clamp16(y);
        c.mm_t = Clamp16(dir);
        // Nudges are applied after the path position is set.
        if (c.cc_nudgey != 0) Override_Y(c);
        if (c.cc_nudget != 0) Override_Rotation(Round(Calc_Text_Size(om.size, c.cc_size, om.layout)), c);
    }
}

void Override_Y(a_xyl_char& c) {
    // mm_t is in tenths of a degree. At 0 the nudge moves y; at 900 it moves x.
    const double a = c.mm_t * PI / 1800.0;
    c.mm_x = Clamp16(c.mm_x + Round(c.cc_nudgey * std::sin(a)));
    c.mm_y = Clamp16(c.mm_y + Round(c.cc_nudgey * std::cos(a)));
}

void Override_Rotation(int32_t text_size, a_xyl_char& c) {
    // Integer rotation of (dh, dv) by a tenths of a degree, counter-clockwise on the label.
    auto rotate = [](int32_t dh, int32_t dv, int32_t a, int32_t& h, int32_t& v) {
        const int32_t co = IntCos(a), si = IntSin(a);
        // Each product is divided by 16384 separately, which sets the scale IntCos and IntSin are
        // read in.
        h = dh * co / 16384 + dv * si / 16384;
        v = dv * co / 16384 - dh * si / 16384;
    };
    int32_t oh = 0, ov = 0;
    // The pivot lies half the width along the character and a quarter of the text size up, turned
    // by the character's direction.
    rotate(c.mm_width / 2, -(text_size / 4), c.mm_t, oh, ov);
    const int32_t ch = c.mm_x + oh, cv = c.mm_y + ov;
    int32_t dh = 0, dv = 0;
    // Turns the position about that pivot by the nudge angle.
    rotate(c.mm_x - ch, c.mm_y - cv, c.cc_nudget, dh, dv);
    c.mm_x = Clamp16(ch + dh);
    c.mm_y = Clamp16(cv + dv);
    c.mm_t = Clamp16(c.mm_t + c.cc_nudget);
}

} // namespace tamrin::content
