// The layouts on point paths: the spiral and the bent spokes.
#include "content/text_layout.h"

#include <cmath>

#include "content/text_frame.h"
#include "content/text_lines.h"
#include "content/text_measure.h"
#include "content/text_path.h"
#include "content/text_scale.h"

namespace tamrin::content {

namespace {

// Ribbons of the text's ascent and descent around each point path; the box is the current unit's
// paint bounds, not the frame's.
void Points_Frame(a_om_rec& om, int32_t limit) {
    int32_t ascent = 0, descent = 0;
    Calc_AscentDescent(om, ascent, descent);
    Path_To_Frame(om.cache.path, om.cache.frame, limit, float(ascent), float(descent));
    om.bbox = Current_Text_Unit().paintbounds;
}

} // namespace

void Reformat_Spiral(int32_t omx, a_om_rec& om) {
    // The whole text runs along one spiral, so returns count as spaces and no line breaks are
    // made.
    Categorize_Chars(TREAT_CR_AS_SPACE, om);
    Scan_Widths(om);
    a_path_spec spec;
    spec.shape = SPIRAL_PATH;
    spec.spiral.originx = om.rotcenter.h;
    spec.spiral.originy = om.rotcenter.v;
    spec.spiral.radius = float(Radius_To_Pixels(om.radius));
    spec.spiral.polarangle = om.polarangle;
    spec.spiral.lspacing = float(Calc_VSpacing(om));
    spec.spiral.clockwise = om.layout == LAYOUT_SPIRAL_CW;
    Gen_Path(om.cache.path, spec);
    Apply_To_Path(0, 1, omx, om, 1, om.nxyl, JUST_LEFT);
    // Cuts the ribbon 20 past the last character's ow_max, so the frame ends near the end of the
    // text.
    Points_Frame(om, int32_t(std::trunc(g_measure.ow[om.nxyl].ow_max + 20.0f)));
}

void Reformat_Spoke(int32_t omx, a_om_rec& om) {
    Categorize_Chars(0, om);
    Scan_Widths(om);
    Simple_Line_Breaks(om);
    const int32_t n = g_measure.nlines;
    a_path_spec spec;
    spec.shape = SPOKE_PATH;
    spec.spoke.nspokes = n;
    spec.spoke.originx = om.rotcenter.h;
    spec.spoke.originy = om.rotcenter.v;
    // The total angle is shared among the spokes; a single spoke gets 180.
    spec.spoke.perspoke = n >= 2 ? float(om.spoke_totangle) / float(n) : 180.0f;
    spec.spoke.outer = float(Radius_To_Pixels(om.spoke_outerd));
    // Thickness removes a percentage of the outer radius: thickness 30 on outer 200 gives inner
    // 140.
    spec.spoke.inner = spec.spoke.outer * float(100 - om.spoke_thickness) / 100.0f;
    spec.spoke.twist = om.spoke_twist;
    spec.spoke.start = float(om.spoke_twist + om.polarangle);
    Gen_Path(om.cache.path, spec);
    for (int32_t k = 1; k <= n; ++k)
        Apply_To_Path(0, k, omx, om, g_measure.lines[k].firstcx, g_measure.lines[k].lastcx, JUST_RIGHT);
    Points_Frame(om, 0);
}

} // namespace tamrin::content
