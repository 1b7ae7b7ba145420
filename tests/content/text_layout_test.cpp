// Character positions, angles, paths and frames of the ten layouts on small texts, DejaVu Sans
// at 20 pixels (a 12, b 13, c 11, i 6, H 15), line spacing 20, ascent 15, descent 5.
#include <cmath>

#include "content/text_frame.h"
#include "content/text_measure.h"
#include "content/text_path.h"
#include "text_fixture.h"

using namespace tamrin;
using namespace tamrin::content;

namespace {

struct a_pos {
    int32_t x, y, t;
};

void Expect_Placed(const a_om_rec& om, int32_t cx, a_pos p) {
    SCOPED_TRACE(::testing::Message() << "character " << cx);
    EXPECT_EQ(om.xyl[cx].mm_cat, CC_REGULAR);
    EXPECT_EQ(om.xyl[cx].mm_x, p.x);
    EXPECT_EQ(om.xyl[cx].mm_y, p.y);
    EXPECT_EQ(om.xyl[cx].mm_t, p.t);
}

// Every polygon of the frame ends where it starts.
bool Frame_Closed(const a_om_pointlist& f, int32_t& polygons) {
    polygons = 0;
    size_t first = 0;
    for (size_t i = 0; i <= f.points.size(); ++i) {
        if (i < f.points.size() &&
            !(f.points[i].h == FRAME_SEPARATOR.h && f.points[i].v == FRAME_SEPARATOR.v))
            continue;
        if (i > first) {
            ++polygons;
            if (f.points[first].h != f.points[i - 1].h || f.points[first].v != f.points[i - 1].v)
                return false;
        }
        first = i + 1;
    }
    return true;
}

} // namespace

TEST_F(Text_Test, straight_text_starts_at_its_anchor) {
    // catches: lines not one line spacing apart, right-justified lines not ending at the
    // anchor, a frame that does not hug the block as the rules give it
    a_om_ptr om = Laid_Out(u"ab\rc");
    Expect_Placed(*om, 1, {100, 100, 0});
    Expect_Placed(*om, 2, {112, 100, 0});
    Expect_Placed(*om, 4, {100, 120, 0});
    const std::vector<Point> frame = {MakePoint(96, 79), MakePoint(131, 79), MakePoint(131, 129),
                                      MakePoint(96, 129), MakePoint(96, 79)};
    ASSERT_EQ(om->cache.frame.points.size(), frame.size());
    for (size_t i = 0; i < frame.size(); ++i) {
        EXPECT_EQ(om->cache.frame.points[i].h, frame[i].h) << i;
        EXPECT_EQ(om->cache.frame.points[i].v, frame[i].v) << i;
    }
    EXPECT_TRUE(EqualRect(om->bbox, MakeRect(85, 68, 142, 150)));
    om->justify = JUST_RIGHT;
    OM_Recalc(1, *om);
    Expect_Placed(*om, 1, {75, 100, 0});
    Expect_Placed(*om, 2, {87, 100, 0});
    Expect_Placed(*om, 4, {89, 120, 0});
}

TEST_F(Text_Test, turned_text_runs_up_or_down) {
    // catches: the 90 and 270 layouts running the wrong way or turning characters the wrong way
    a_om_ptr om = Make(u"ab", LAYOUT_90);
    om->lineangle = 900;
    OM_Recalc(1, *om);
    Expect_Placed(*om, 1, {100, 100, 900});
    Expect_Placed(*om, 2, {100, 88, 900});
    om->layout = LAYOUT_270;
    om->lineangle = 2700;
    OM_Recalc(1, *om);
    Expect_Placed(*om, 2, {100, 112, 2700});
}

TEST_F(Text_Test, vertical_text_stands_in_columns_around_its_anchor) {
    // catches: columns read the wrong way, characters not centred on their column, a block not
    // centred on its anchor
    a_om_ptr om = Laid_Out(u"ab\ri", LAYOUT_VERT);
    // Column pitch 20, step 1.05 × 20 = 21: the block is 42 long and 40 wide about (100, 100);
    // a character stands half its width left of its column's middle.
    Expect_Placed(*om, 1, {120 - 6, 79, 0});
    Expect_Placed(*om, 2, {120 - 6, 100, 0});
    Expect_Placed(*om, 4, {100 - 3, 79, 0}); // the next column to the left
}

TEST_F(Text_Test, character_nudges_move_and_turn_about_the_centre) {
    // catches: a rotation nudge turning the character about its origin instead of its centre,
    // a y-nudge moving along the line
    a_om_ptr om = Make(u"H");
    om->xyl[1].cc_nudget = 900;
    OM_Recalc(1, *om);
    Expect_Placed(*om, 1, {112, 102, 900});
    om->xyl[1].cc_nudget = 0;
    om->xyl[1].cc_nudgey = 5;
    OM_Recalc(1, *om);
    Expect_Placed(*om, 1, {100, 105, 0});
}

TEST_F(Text_Test, circular_text_is_centred_on_top_or_bottom) {
    // catches: a clockwise text not symmetric about the vertical through the centre, a
    // counter-clockwise one not reading upright at the bottom, wrong baseline radii
    a_om_ptr cw = Laid_Out(u"ii", LAYOUT_CIRC_CW);
    cw->justify = JUST_CENTER;
    OM_Recalc(1, *cw);
    Expect_Placed(*cw, 1, {494, 40, 4}); // baseline radius 475 − 15
    Expect_Placed(*cw, 2, {500, 40, -4});
    a_om_ptr ccw = Make(u"ii", LAYOUT_CIRC_CCW);
    ccw->justify = JUST_CENTER;
    OM_Recalc(1, *ccw);
    Expect_Placed(*ccw, 1, {494, 970, -4}); // baseline radius 475 − 5
    Expect_Placed(*ccw, 2, {500, 970, 4});
    EXPECT_TRUE(EqualRect(cw->bbox, unit.paintbounds));
}

TEST_F(Text_Test, circular_lines_nest_and_stop_near_the_centre) {
    // catches: later lines of a clockwise text going outward (or counter-clockwise ones
    // inward), lines too close to the centre drawn instead of marked
    a_om_ptr cw = Make(u"i\ri\ri", LAYOUT_CIRC_CW);
    cw->radius = 20; // 100 cells: baselines at 85, 65, 45
    cw->justify = JUST_CENTER;
    OM_Recalc(7, *cw);
    EXPECT_EQ(cw->xyl[1].mm_y, 500 - 85);
    EXPECT_EQ(cw->xyl[3].mm_y, 500 - 65);
    EXPECT_EQ(cw->xyl[5].mm_cat, CC_OVERFLOW);
    ASSERT_EQ(cw->noverflows, 1u);
    EXPECT_EQ(cw->overflows[1].id, 7);
    EXPECT_EQ(cw->overflows[1].pos.h, 500);
    EXPECT_EQ(cw->overflows[1].pos.v, 500);
    a_om_ptr ccw = Make(u"i\ri", LAYOUT_CIRC_CCW);
    ccw->justify = JUST_CENTER;
    OM_Recalc(1, *ccw);
    EXPECT_EQ(ccw->xyl[1].mm_y, 500 + 450); // the first line inside the second
    EXPECT_EQ(ccw->xyl[3].mm_y, 500 + 470);
    int32_t polygons = 0;
    EXPECT_TRUE(Frame_Closed(ccw->cache.frame, polygons));
}

TEST_F(Text_Test, spiral_steps_ten_pixels_and_one_spacing_a_turn) {
    // catches: steps that are not 10 pixels apart, a spiral that closes in by more or less
    // than one line spacing a turn, or starts at the wrong side
    a_path_cache path;
    Calc_Spiral_Path(a_spiral_spec{500, 500, 400, 0, 20, true}, path);
    ASSERT_EQ(path.npaths(), 1);
    const auto& s = path.points[0].steps;
    EXPECT_FLOAT_EQ(s[0].x, 500.0f);
    EXPECT_FLOAT_EQ(s[0].y, 115.0f); // top, 400 − 0.75 × 20 from the centre
    EXPECT_FLOAT_EQ(s[0].t, 0.0f);
    double turned = 0.0;
    size_t i = 1;
    for (; i < s.size() && turned < 2.0 * 3.14159265358979; ++i) {
        EXPECT_NEAR(std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y), 10.0, 0.01);
        turned += 10.0 / std::hypot(s[i - 1].x - 500.0, s[i - 1].y - 500.0);
    }
    EXPECT_NEAR(std::hypot(s[i - 1].x - 500.0, s[i - 1].y - 500.0), 365.0, 0.5);
    EXPECT_GE(std::hypot(s.back().x - 500.0, s.back().y - 500.0), 29.0);
    Flush_Path_Cache(path);
    Calc_Spiral_Path(a_spiral_spec{500, 500, 400, 0, 20, false}, path);
    EXPECT_FLOAT_EQ(path.points[0].steps[0].y, 895.0f); // bottom, 400 − 0.25 × 20
}

TEST_F(Text_Test, spiral_text_overflows_at_its_inner_end) {
    // catches: characters past the spiral's end drawn at its last point, or the mark posted
    // elsewhere than the end of the path
    a_om_ptr om = Make(std::u16string(400, u'm'), LAYOUT_SPIRAL_CW);
    om->radius = 30; // 150 cells
    OM_Recalc(1, *om);
    EXPECT_EQ(om->xyl[1].mm_cat, CC_REGULAR);
    EXPECT_EQ(om->xyl[400].mm_cat, CC_OVERFLOW);
    ASSERT_GE(om->noverflows, 1u);
    const auto& steps = om->cache.path.points[0].steps;
    EXPECT_NEAR(om->overflows[1].pos.h, steps.back().x, 1.0);
    EXPECT_NEAR(om->overflows[1].pos.v, steps.back().y, 1.0);
    int32_t polygons = 0;
    EXPECT_TRUE(Frame_Closed(om->cache.frame, polygons));
    EXPECT_EQ(polygons, 1);
}

TEST_F(Text_Test, spokes_bend_from_the_start_angle_and_share_the_total_angle) {
    // catches: a spoke bent the wrong way, spokes sharing the angle counter-clockwise, lines
    // not ending at the rim
    a_om_ptr one = Make(u"ab", LAYOUT_SPOKE);
    one->polarangle = 30;
    OM_Recalc(1, *one); // outer 475, inner 95 (thickness 80), twist 5
    const auto& s = one->cache.path.points[0].steps;
    const double d = 3.14159265358979 / 180.0;
    EXPECT_NEAR(s.front().x, 500 + 95 * std::cos(35 * d), 1e-3);
    EXPECT_NEAR(s.front().y, 500 - 95 * std::sin(35 * d), 1e-3);
    EXPECT_NEAR(s.back().x, 500 + 475 * std::cos(30 * d), 1e-3);
    EXPECT_NEAR(s.back().y, 500 - 475 * std::sin(30 * d), 1e-3);
    EXPECT_EQ(one->xyl[2].mm_ud + 13, 380); // the line ends at the rim: 38 steps of 10
    a_om_ptr three = Make(u"a\rb\rc", LAYOUT_SPOKE);
    OM_Recalc(1, *three);
    ASSERT_EQ(three->cache.path.npaths(), 3);
    for (int k = 0; k < 3; ++k) {
        const a_points_step& inner = three->cache.path.points[size_t(k)].steps.front();
        const double a = std::atan2(500.0 - inner.y, inner.x - 500.0) / d;
        EXPECT_NEAR(std::remainder(a - (5.0 - 120.0 * k), 360.0), 0.0, 1e-3) << k;
    }
}

TEST_F(Text_Test, point_frames_stay_closed_and_within_the_list) {
    // catches: a one-step path reading before its first step, a frame cut at 4000 points with
    // polygons left open and the last spokes without a frame
    a_path_cache path;
    Calc_Spoke_Path(a_spoke_spec{1, 180, 0, 500, 500, 100, 105, 5}, path);
    ASSERT_EQ(path.points[0].lastn(), 0);
    a_om_pointlist frame;
    Path_To_Frame(path, frame, 0, 15, 5);
    EXPECT_TRUE(frame.points.empty());
    std::u16string lines;
    for (int k = 0; k < 299; ++k)
        lines += u"a\r";
    a_om_ptr om = Make(lines + u"a", LAYOUT_SPOKE);
    OM_Recalc(1, *om);
    ASSERT_EQ(om->cache.path.npaths(), 300);
    int32_t polygons = 0;
    EXPECT_LE(om->cache.frame.points.size(), size_t(MAX_FRAME_POINTS));
    EXPECT_TRUE(Frame_Closed(om->cache.frame, polygons));
    EXPECT_EQ(polygons, 300);
}

TEST_F(Text_Test, contour_lines_fill_the_circle_from_the_anchor) {
    // catches: a first line outside the limits 50 cells inside the circle, extra lines drawn
    // past the last chord, a spacing of 0 that never reaches the bottom
    a_om_ptr om = Make(u"x\ry", LAYOUT_CONTOUR);
    om->anchor.v = 0;
    OM_Recalc(3, *om);
    Expect_Placed(*om, 1, {280, 65, 0}); // chord of radius 487.5 at 435 above the centre
    om->anchor.v = 2000;
    OM_Recalc(3, *om);
    EXPECT_EQ(om->xyl[1].mm_y, 965);
    EXPECT_EQ(om->xyl[3].mm_cat, CC_OVERFLOW);
    ASSERT_EQ(om->noverflows, 1u);
    EXPECT_EQ(om->overflows[1].id, 3 + WHOLE_LINE_OVERFLOW);
    scope.reset();
    unit.cells_per_point = 0.1f; // 5 points round to 1 cell: the spacing is 0
    scope = std::make_unique<a_text_unit_scope>(unit);
    a_om_ptr tiny = Make(u"x\ry", LAYOUT_CONTOUR, 5);
    tiny->vspacing = 20;
    OM_Recalc(1, *tiny);
    EXPECT_EQ(Calc_VSpacing(*tiny), 0);
    EXPECT_LE(tiny->cache.path.npaths(), MAX_PATH_SEGS);
}

TEST_F(Text_Test, effects_grow_the_box) {
    // catches: a shadow, glow or outline reaching outside the area marked for redrawing
    a_om_ptr om = Laid_Out(u"ab");
    const Rect plain = om->bbox;
    om->shadf = true;
    om->shad_dx = -6;
    om->shad_dy = 4;
    om->shad_radius = 2;
    OM_Recalc(1, *om);
    EXPECT_EQ(om->bbox.left, plain.left - 8);
    EXPECT_EQ(om->bbox.bottom, plain.bottom + 6);
    EXPECT_EQ(om->bbox.top, plain.top);
    EXPECT_EQ(om->bbox.right, plain.right);
}
