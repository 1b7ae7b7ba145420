// The circular layouts: each line on a circle around rotcenter, clockwise lines going inward
// from the top, counter-clockwise lines outward so that they read top to bottom from outside.
#include "content/text_layout.h"

#include <algorithm>
#include <cmath>

#include "content/text_frame.h"
#include "content/text_lines.h"
#include "content/text_measure.h"
#include "content/text_path.h"
#include "content/text_scale.h"
#include "platform/numbers.h"

namespace tamrin::content {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr float MIN_BASELINE_RADIUS = 50.0f;

// The angles (radians) that all placed characters sweep; any is false until the first one is
// placed.
struct a_circle_sweep {
    double dir, theta0; // radians
    double amin = 0.0, amax = 0.0;
    bool any = false;
};

// Places line k on the circle of baseline radius rb.
void Place_Line(a_om_rec& om, int32_t k, double rb, a_circle_sweep& sw) {
    const a_break_rec& line = g_measure.lines[k];
    const double w = line.lastcum - line.firstcum;
    // A centred line of width 100 starts at s = −50, so its middle falls on theta0.
    double s = om.justify == JUST_CENTER ? -w / 2.0 : om.justify == JUST_RIGHT ? -w : 0.0;
    for (int32_t cx = line.firstcx; cx <= line.lastcx; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        const double width = g_measure.ow[cx].ow_width;
        // Arc length becomes angle: at rb 200, s = 50 lies 0.25 rad from theta0, in the sweep's
        // direction.
        const double ta = sw.theta0 + sw.dir * s / rb, tb = sw.theta0 + sw.dir * (s + width) / rb;
        // Rotation in tenths of a degree: the character's mid-angle, turned a quarter turn (900)
        // in the sweep's direction.
        c.mm_t = Clamp16(Round((ta + tb) / 2.0 * 1800.0 / PI) + int32_t(sw.dir) * 900);
        c.mm_x = Clamp16(Round(rb * std::cos(ta)) + om.rotcenter.h);
        c.mm_y = Clamp16(om.rotcenter.v - Round(rb * std::sin(ta)));
        c.mm_ud = Round(s); // the arc length along the line, for moves between lines
        s += width;
        const double lo = std::min(ta, tb), hi = std::max(ta, tb);
        sw.amin = sw.any ? std::min(sw.amin, lo) : lo;
        sw.amax = sw.any ? std::max(sw.amax, hi) : hi;
        sw.any = true;
    }
}

} // namespace

void Reformat_Circular(int32_t omx, a_om_rec& om) {
    Categorize_Chars(0, om);
    Scan_Widths(om);
    Simple_Line_Breaks(om);
    Flush_Path_Cache(om.cache.path);
    const double r0 = Radius_To_Pixels(om.radius);
    const double ls = Calc_VSpacing(om);
    const double asc = 0.75 * ls, desc = 0.25 * ls;
    const bool cw = om.layout == LAYOUT_CIRC_CW;
    a_circle_sweep sw;
    sw.dir = cw ? -1.0 : 1.0;
    // With polarangle 0, clockwise text starts at 90°, the top of the circle, because y is
    // rotcenter.v minus the sine.
    sw.theta0 = (om.polarangle + (cw ? 90.0 : -90.0)) * PI / 180.0;
    double outer = 0.0, inner = 0.0;
    const int32_t n = g_measure.nlines;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t i = cw ? k - 1 : n - k;
        const double rline = r0 - ls * i;
        // The baseline sits asc inside the line's radius when clockwise and desc inside when
        // counter-clockwise.
        const double rb = rline - (cw ? asc : desc);
        outer = k == 1 ? 4.0 + rline : std::max(outer, 4.0 + rline);
        inner = k == 1 ? rline - (4.0 + asc + desc) : std::min(inner, rline - (4.0 + asc + desc));
        // A line whose baseline would fall under 50 is not placed; its characters are marked as
        // overflow.
        if (rb >= MIN_BASELINE_RADIUS) {
            Place_Line(om, k, rb, sw);
            continue;
        }
        Post_Overflow(om, omx, om.rotcenter.h, om.rotcenter.v);
        for (int32_t cx = g_measure.lines[k].firstcx; cx <= g_measure.lines[k].lastcx; ++cx)
            om.xyl[cx].mm_cat = CC_OVERFLOW;
    }
    Frame_Empty(om.cache.frame);
    // Adds 2.5° on each side of the swept angles.
    const double a0 = sw.amin * 180.0 / PI - 2.5, a1 = sw.amax * 180.0 / PI + 2.5;
    Calc_Sector_Frame(om.cache.frame, om.rotcenter, std::max(int32_t(inner), 0), int32_t(outer), a0, a1);
    om.bbox = Current_Text_Unit().paintbounds;
}

} // namespace tamrin::content
