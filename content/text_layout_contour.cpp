// The contour layout: horizontal lines on the chords of the unit's circle, from the anchor's
// height down.
#include "content/text_layout.h"

#include "content/text_frame.h"
#include "content/text_lines.h"
#include "content/text_measure.h"
#include "content/text_path.h"
#include "content/text_scale.h"

namespace tamrin::content {

// Lays lines on the chords of a circle of radius R around rotcenter, starting at the anchor height
// that Validate_Contour_Anchor keeps inside it; outer is the diameter.
void Reformat_Contour(int32_t omx, a_om_rec& om) {
    int32_t ascent = 0, descent = 0;
    Calc_AscentDescent(om, ascent, descent);
    Categorize_Chars(0, om);
    Scan_Widths(om);
    Simple_Line_Breaks(om);
    const int32_t R = Calc_Contour_Radius();
    a_path_spec spec;
    spec.shape = CONTOUR_PATH;
    spec.contour.centerx = om.rotcenter.h;
    spec.contour.centery = om.rotcenter.v;
    spec.contour.starty = float(Validate_Contour_Anchor(om.rotcenter.v, R, om.anchor.v));
    spec.contour.margin = om.contour_margin;
    spec.contour.outer = float(2 * R);
    spec.contour.lspacing = float(Calc_VSpacing(om));
    spec.contour.ascent = float(ascent);
    spec.contour.descent = float(descent);
    spec.contour.justify = om.justify;
    Gen_Path(om.cache.path, spec);
    for (int32_t k = 1; k <= g_measure.nlines; ++k)
        Apply_To_Path(0, k, omx, om, g_measure.lines[k].firstcx, g_measure.lines[k].lastcx, om.justify);
    Frame_Empty(om.cache.frame);
    // The frame is built only when there are lines and the path generator produced paths.
    if (g_measure.nlines > 0 && om.cache.path.npaths() > 0) Calc_Frame_Contour(false, om, om.anchor.v);
    om.bbox = Current_Text_Unit().paintbounds;
}

} // namespace tamrin::content
