/*
 * Moves texts by their layout's move class. Anchor moves and polar moves are both bracketed by
 * Begin_Text_Change and End_Text_Change. Polar moves also copy the new radius, spoke distance and
 * angle into g_text.controls, so the sliders show them. When renderf is false, Apply_Move_Text
 * reshapes only the cached frame through Text_Preview_Move and leaves the text's record as it was.
 */
#include "content/text_move.h"

#include <cmath>
#include <cstdlib>

#include "content/text_frame.h"
#include "content/text_params.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "platform/numbers.h"

namespace tamrin::content {

namespace {

// Marks a target coordinate that alignment leaves alone.
constexpr int16_t NO_ALIGN = -10000;

// Example: 190 becomes −170, and −200 becomes 160.
int32_t Wrap_Degrees(int32_t a) {
    while (a < -180)
        a += 360;
    while (a > 180)
        a -= 360;
    return a;
}

// The radius percentage after moving pixels outward (limited to lo..hi).
int16_t Moved_Radius(int16_t percent, int32_t pixels, bool at_least_one, int32_t lo, int32_t hi) {
    // The change goes through pixels, and the result is rounded back to a percentage. If rounding
    // undoes a non-zero move, at_least_one still steps one percent in the move's direction.
    int32_t r = Pixels_To_Radius(Radius_To_Pixels(percent) + pixels);
    if (at_least_one && pixels != 0 && r == percent) r += pixels > 0 ? 1 : -1;
    return int16_t(std::clamp(r, lo, hi));
}

} // namespace

Point XY_To_Cyl(Point center, Point p) {
    const int32_t dh = p.h - center.h, dv = p.v - center.v;
    const double d = std::hypot(double(dh), double(dv));
    // Points within one cell of the centre get angle 0, since their direction is not meaningful.
    return MakePoint(Round(d), d <= 1.0 ? 0 : SegmentAngle(center, p));
}

void Text_Move_XY(int32_t omx, a_om_rec& om, int32_t dx, int32_t dy) {
    // A zero move returns before Begin_Text_Change, so no change is recorded.
    if (dx == 0 && dy == 0) return;
    Begin_Text_Change(om);
    // Clamp16 keeps the anchor within int16 when the move would take it past.
    om.anchor.h = Clamp16(om.anchor.h + dx);
    om.anchor.v = Clamp16(om.anchor.v + dy);
    End_Text_Change(omx, om);
}

void Text_Move_Polar(int32_t omx, a_om_rec& om, Point new_center, Point delta, bool at_least_one_unit) {
    Begin_Text_Change(om);
    om.rotcenter = new_center;
    a_text_controls& c = g_text.controls;
    if (om.layout == LAYOUT_SPOKE) {
        om.spoke_outerd =
            Moved_Radius(om.spoke_outerd, delta.h, at_least_one_unit, Text_Param_Min(TP_SPOKE_OUTERD),
                         Text_Param_Max(TP_SPOKE_OUTERD, om.layout));
        // The slider copy gets the clamped value.
        c.value[TP_SPOKE_OUTERD] = om.spoke_outerd;
    } else {
        om.radius = Moved_Radius(om.radius, delta.h, at_least_one_unit, Text_Param_Min(TP_RADIUS),
                                 Text_Param_Max(TP_RADIUS, om.layout));
        c.value[TP_RADIUS] = om.radius;
    }
    // delta.v is in tenths and is rounded to whole degrees before wrapping: 123 tenths adds 12
    // degrees.
    om.polarangle = int16_t(Wrap_Degrees(om.polarangle + Round(delta.v / 10.0)));
    c.value[TP_POLARANGLE] = om.polarangle;
    End_Text_Change(omx, om);
}

void Apply_Move_Text(int32_t omx, a_om_rec& om, bool renderf, bool constrainf, Point startcell,
                     Point newcell) {
    const a_move_class mc = Layout_Move_Class(om.layout);
    if (mc == MOVES_XY || mc == MOVES_Y) {
        // MOVES_Y texts drop the horizontal part.
        Point delta = MakePoint(mc == MOVES_Y ? 0 : newcell.h - startcell.h, newcell.v - startcell.v);
        if (constrainf) {
            // On equal magnitudes the vertical part is kept.
            if (std::abs(delta.h) <= std::abs(delta.v))
                delta.h = 0;
            else
                delta.v = 0;
        }
        if (renderf)
            Text_Move_XY(omx, om, delta.h, delta.v);
        else
            Text_Preview_Move(om, newcell, delta);
        return;
    }
    // Other move classes ignore the drag.
    if (mc != MOVES_POLAR) return;
    const Point start = XY_To_Cyl(om.rotcenter, startcell);
    Point now = XY_To_Cyl(om.rotcenter, newcell);
    // Constrained polar drags keep the distance, so only the angle changes.
    if (constrainf) now.h = start.h;
    const Point delta = MakePoint(now.h - start.h, now.v - start.v);
    if (renderf)
        Text_Move_Polar(omx, om, om.rotcenter, delta);
    else
        Text_Preview_Move(om, newcell, delta);
}

void Text_Nudge(int32_t omx, a_om_rec& om, bool is_shift, int32_t signx, int32_t signy, int32_t xy_step,
                float cells_per_screen_pixel) {
    const a_move_class mc = Layout_Move_Class(om.layout);
    if (mc == MOVES_XY || mc == MOVES_Y) {
        Text_Move_XY(omx, om, signx * xy_step, signy * xy_step);
        return;
    }
    if (mc != MOVES_POLAR) return;
    // Each arrow press turns the text one degree (10 tenths). Up (signy −1) pushes it 5 cells
    // outward.
    int32_t angle = signx * 10;
    int32_t dist = -signy * 5;
    // In a reduced view the distance grows with the scale: at 2 cells per pixel a press moves 10
    // cells.
    if (cells_per_screen_pixel > 1.0f) dist = Round(dist * cells_per_screen_pixel);
    if (is_shift) {
        // Shift multiplies both: 10 degrees and 50 cells.
        angle *= 10;
        dist *= 10;
    }
    // The angle's sign is flipped for these three layouts.
    if (om.layout == LAYOUT_CIRC_CW || om.layout == LAYOUT_SPIRAL_CW || om.layout == LAYOUT_SPOKE)
        angle = -angle;
    // at_least_one_unit makes a small nudge change the radius percentage even when rounding would
    // leave it unchanged.
    Text_Move_Polar(omx, om, om.rotcenter, MakePoint(dist, angle), true);
}

void Text_AlignTo(int32_t omx, a_om_rec& om, Point targ_center) {
    const int32_t dx = targ_center.h == NO_ALIGN ? 0 : targ_center.h - om.anchor.h;
    const int32_t dy = targ_center.v == NO_ALIGN ? 0 : targ_center.v - om.anchor.v;
    const a_move_class mc = Layout_Move_Class(om.layout);
    // Polar and other classes match neither test and do not move.
    if (mc == MOVES_Y) Text_Move_XY(omx, om, 0, dy);
    if (mc == MOVES_XY) Text_Move_XY(omx, om, dx, dy);
}

void Text_Preview_Move(a_om_rec& om, Point newxy, Point delta) {
    std::vector<Point>& pts = om.cache.frame.points;
    if (om.layout == LAYOUT_CONTOUR) {
        // Contour frames are rebuilt at the dragged vertical position.
        Calc_Frame_Contour(true, om, om.anchor.v + delta.v);
    } else if (Is_Spiral_Layout(om.layout) || om.layout == LAYOUT_SPOKE) {
        // The frame becomes one segment from the centre to the mouse.
        pts.assign({om.rotcenter, newxy});
    } else if (Is_Circular_Layout(om.layout)) {
        // The frame turns with the text: counter-clockwise on the label for a positive angle.
        const double a = delta.v / 10.0 * 3.14159265358979323846 / 180.0;
        for (Point& p : pts) {
            if (p.h == FRAME_SEPARATOR.h && p.v == FRAME_SEPARATOR.v) continue;
            const double dh = p.h - om.rotcenter.h, dv = p.v - om.rotcenter.v;
            const double d = std::hypot(dh, dv);
            // Points move radially by delta.h cells; a point on the centre keeps its place.
            const double scale = d > 0.0 ? (d + delta.h) / d : 1.0;
            const double rh = (dh * std::cos(a) + dv * std::sin(a)) * scale;
            const double rv = (dv * std::cos(a) - dh * std::sin(a)) * scale;
            p = MakePoint(om.rotcenter.h + Round(rh), om.rotcenter.v + Round(rv));
        }
    } else {
        // Other layouts shift every non-separator point by delta.
        for (Point& p : pts)
            if (!(p.h == FRAME_SEPARATOR.h && p.v == FRAME_SEPARATOR.v))
                p = MakePoint(p.h + delta.h, p.v + delta.v);
    }
}

} // namespace tamrin::content
