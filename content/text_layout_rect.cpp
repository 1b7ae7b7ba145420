// The straight and vertical layouts.
#include "content/text_layout.h"

#include <algorithm>
#include <cmath>

#include "content/text_frame.h"
#include "content/text_lines.h"
#include "content/text_measure.h"
#include "content/text_path.h"
#include "content/text_scale.h"

namespace tamrin::content {

namespace {

constexpr double DEG = 3.14159265358979323846 / 180.0;

void Start_Straight_Paths(a_om_rec& om) {
    // Leaves an empty list of straight-line paths with a fresh RECT_PATH spec.
    Flush_Path_Cache(om.cache.path);
    om.cache.path.content = ARRAY_OF_LINES;
    om.cache.path.spec = a_path_spec{};
    om.cache.path.spec.shape = RECT_PATH;
}

// The frame's bounds grown by 1, then by 10 on every side (and extra below).
Rect Frame_Box(const a_om_pointlist& frame, int32_t extra_bottom) {
    Rect b = Frame_Bounds(frame);
    // Insetting by −11 grows every side by 11.
    InsetRect(b, -11, -11);
    b.bottom = Clamp16(b.bottom + extra_bottom);
    return b;
}

} // namespace

void Reformat_Rect(int32_t omx, a_om_rec& om) {
    Categorize_Chars(0, om);
    Scan_Widths(om);
    Simple_Line_Breaks(om);
    const float ls = float(Calc_VSpacing(om));
    float usedh = 0.0f, usedv = 0.0f;
    Calc_Line_Extents(ls, usedh, usedv);
    om.cache.tot_along = usedh;
    int32_t ascent = 0, descent = 0;
    Calc_AscentDescent(om, ascent, descent);
    // lineangle is in tenths of a degree and negated: 900 becomes −90°.
    const double langle = -om.lineangle / 10.0;
    const double s = std::sin(langle * DEG), c = std::cos(langle * DEG);
    Start_Straight_Paths(om);
    // Shifts the first line's start back along the line: right-justified text ends at the anchor,
    // centred text straddles it.
    const double lead = om.justify == JUST_RIGHT ? -usedh : om.justify == JUST_CENTER ? -usedh / 2.0 : 0.0;
    double x = lead * c + om.anchor.h, y = lead * s + om.anchor.v;
    // At most MAX_PATH_SEGS − 1 line paths are made.
    for (int32_t k = 1; k <= g_measure.nlines && k < MAX_PATH_SEGS; ++k) {
        om.cache.path.lines.push_back(
            a_linear_path{float(x), float(y), usedh, float(langle), float(s), float(c), float(langle)});
        // Each line is ls further along the perpendicular (−s, c): for angle 0 that is straight
        // down.
        x -= s * ls;
        y += c * ls;
    }
    for (int32_t k = 1; k <= g_measure.nlines; ++k)
        Apply_To_Path(0, k, omx, om, g_measure.lines[k].firstcx, g_measure.lines[k].lastcx, om.justify);
    Frame_Empty(om.cache.frame);
    const auto& paths = om.cache.path.lines;
    // Pads: north 1.1 × ascent, south descent, east half the descent, west none.
    if (!paths.empty())
        Calc_Rect_Frame(om.cache.frame, float(s), float(c), paths.front().endpointx, paths.front().endpointy,
                        paths.back().endpointx, paths.back().endpointy, usedh, 1.1f * float(ascent),
                        float(descent), 0.5f * float(descent), 0.0f);
    om.bbox = Frame_Box(om.cache.frame, 10);
}

void Reformat_Vert(int32_t omx, a_om_rec& om) {
    Categorize_Chars(0, om);
    Scan_Vert(om);
    Simple_Line_Breaks(om);
    const int32_t ls = Calc_VSpacing(om);
    float used_along = 0.0f, used_perpend = 0.0f;
    Calc_Line_Extents(float(ls), used_along, used_perpend);
    om.cache.tot_along = used_along;
    Start_Straight_Paths(om);
    // The first column starts half the used width right of the anchor, and columns step left by
    // ls; the column heights are centred on the anchor.
    float x = float(om.anchor.h + int32_t(used_perpend) / 2);
    const float top = float(om.anchor.v) - used_along / 2.0f;
    for (int32_t k = 1; k <= g_measure.nlines && k < MAX_PATH_SEGS; ++k) {
        om.cache.path.lines.push_back(a_linear_path{x, top, used_along, 90.0f, 1.0f, 0.0f, 0.0f});
        x -= float(ls);
    }
    for (int32_t k = 1; k <= g_measure.nlines; ++k)
        Apply_To_Path(APPLY_VERT, k, omx, om, g_measure.lines[k].firstcx, g_measure.lines[k].lastcx,
                      om.justify);
    Frame_Empty(om.cache.frame);
    const auto& paths = om.cache.path.lines;
    if (!paths.empty()) {
        int32_t ascent = 0, descent = 0;
        Calc_AscentDescent(om, ascent, descent);
        const float pad = 0.6f * float(ascent + descent);
        // With lines running down (sin 1, cos 0), the north pad pushes right of the first column
        // and the south pad left of the last; the corners are lifted by ascent.
        Calc_Rect_Frame(om.cache.frame, 1.0f, 0.0f, paths.front().endpointx,
                        paths.front().endpointy - float(ascent), paths.back().endpointx,
                        paths.back().endpointy - float(ascent), used_along, pad, pad, 0.0f, 0.0f);
    }
    om.bbox = Frame_Box(om.cache.frame, 0);
}

} // namespace tamrin::content
