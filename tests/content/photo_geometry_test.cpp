// Sizes and places of photos and symbols: the initial size, the default centre, the scale
// commands, quarter turns, corner resizing, the crop dialog's arithmetic and the controls.
#include "content/photo_controls.h"
#include "content/photo_crop.h"
#include "content/photo_scale.h"
#include "content_fixture.h"

using namespace tamrin::effects;

namespace tamrin::content {

namespace {

// Builds a photo record with its spec reset by Null_Spec, then sets only the subset and the
// destination centre, so each case starts from the same default scaling and flags.
a_ph_rec Record_Of(Rect subset, Point center = MakePoint(500, 500)) {
    a_ph_rec ph{};
    Null_Spec(ph.spec);
    ph.spec.subset = subset;
    ph.dst_center = center;
    return ph;
}

} // namespace

TEST(Photo_Size, default_scaling_fits_the_unit) {
    // catches: a fitting picture shrunk, the wrong side limiting, or the slider range ignored
    struct a_case {
        int32_t pw, ph, w, h;
        int16_t want;
    } const cases[] = {
        {400, 300, 1280, 1280, 1000},   {2560, 1280, 1280, 1280, 500}, {1280, 2560, 1280, 1280, 500},
        {1280, 1280, 1280, 1280, 1000}, {4095, 10, 100, 100, 50},      {0, 0, 100, 100, 1000},
    };
    // Traced cases: 2560 wide in 1280 gives 1280 * 1000 / 2560 = 500, and 1280 high gives the same
    // through the other side. 400 × 300 already fits and stays at 1000 rather than growing. 4095 ×
    // 10 in 100 would come to about 24, but 50 is expected, so the result has a floor. A 0 × 0
    // picture gets 1000.
    for (const a_case& c : cases)
        EXPECT_EQ(Calc_Default_Scaling(c.pw, c.ph, c.w, c.h), c.want) << c.pw << " x " << c.ph;
}

// With nothing on top, passed as m.nlist, the new centre is the unit's centre at 500. A picture
// centred exactly there pushes the next one to 540, 540. Once it is moved to 501, the next picture
// returns to the centre, so the offset applies only to an exact match.
TEST_F(Obj_Test, new_pictures_land_at_the_centre_then_beside_the_one_on_top) {
    // catches: the second of two imported pictures hiding the first at the unit's centre
    EXPECT_EQ(Calc_New_Center(m, m.nlist, unit).h, 500);
    const int32_t first = Add(PHOTO_BLOCK, MakeRect(450, 450, 550, 550));
    const Point second = Calc_New_Center(m, first, unit);
    EXPECT_EQ(second.h, 540);
    EXPECT_EQ(second.v, 540);
    m.list[first].ph->dst_center = MakePoint(501, 500);
    EXPECT_EQ(Calc_New_Center(m, first, unit).h, 500);
}

TEST(Photo_Size, scale_commands_clamp_to_16_bits_and_refuse_pictures_without_size) {
    // catches: negative sizes from a 16-bit overflow, a division by zero for an empty subset,
    // centres left where the command should put them
    const Rect unit = MakeRect(0, 0, 1280, 1000);
    struct a_case {
        const char* what;
        Rect subset;
        a_scale_command cmd;
        bool done;
        int16_t h, v;
        bool constrain;
    } const cases[] = {
        {"fit H, 40 wide", MakeRect(0, 0, 40, 40), SCALE_FIT_H, true, 32000, 32000, false},
        {"fit H, 20 wide", MakeRect(0, 0, 20, 20), SCALE_FIT_H, true, 32767, 32767, false},
        {"fit V", MakeRect(0, 0, 640, 500), SCALE_FIT_V, true, 2000, 2000, false},
        {"cover keeping aspect", MakeRect(0, 0, 640, 200), SCALE_COVER_P, true, 5000, 5000, true},
        {"cover distorting", MakeRect(0, 0, 640, 200), SCALE_COVER_D, true, 2000, 5000, false},
        {"cover, one pixel high", MakeRect(0, 0, 640, 1), SCALE_COVER_D, true, 2000, 32767, false},
        {"empty subset, no picture", MakeRect(0, 0, 0, 0), SCALE_FIT_H, false, 1000, 1000, false},
        {"inverted subset, no picture", MakeRect(10, 10, 5, 5), SCALE_COVER_P, false, 1000, 1000, false},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        a_ph_rec ph = Record_Of(c.subset, MakePoint(7, 9));
        // The flag starts set only for the distorting cover, so the constrain check proves that
        // the keeping cover turns it on, the distorting cover turns it off and the fit commands
        // leave it off.
        ph.spec.constrainf = c.cmd == SCALE_COVER_D;
        EXPECT_EQ(Photo_Scale(ph, c.cmd, unit), c.done);
        EXPECT_EQ(ph.spec.scalingh, c.h);
        EXPECT_EQ(ph.spec.scalingv, c.v);
        // A refused command must leave both scalings at the reset value of 1000, which the checks
        // above confirm before this skip.
        if (!c.done) continue;
        EXPECT_EQ(ph.spec.constrainf != 0, c.constrain);
        // Fit V leaves the horizontal centre at its starting 7, and fit H leaves the vertical one
        // at 9. Every other axis is moved to the unit's centre: 640 across and 500 down.
        EXPECT_EQ(ph.dst_center.h, c.cmd == SCALE_FIT_V ? 7 : 640);
        EXPECT_EQ(ph.dst_center.v, c.cmd == SCALE_FIT_H ? 9 : 500);
    }
}

TEST_F(Obj_Test, scale_commands_need_exactly_one_selected_picture) {
    // catches: a scale command acting on several objects at once
    const int32_t a = Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t b = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    m.list[a].ph->spec.subset = m.list[b].ph->spec.subset = MakeRect(0, 0, 100, 100);
    Select({a, b});
    // With two objects selected the command is refused, and neither object changes. A symbol block
    // alone is accepted, so the command is not limited to photo blocks.
    EXPECT_FALSE(Photo_Scale_Selected(m, SCALE_FIT_H, unit));
    EXPECT_EQ(m.list[a].ph->spec.scalingh, 1000);
    Select({b});
    EXPECT_TRUE(Photo_Scale_Selected(m, SCALE_FIT_H, unit));
    EXPECT_EQ(m.list[b].ph->spec.scalingh, 10000);
    EXPECT_EQ(m.list[a].ph->spec.scalingh, 1000);
}

TEST(Photo_Turn, quarter_turns_stay_within_half_a_turn) {
    // catches: angles leaving −1800..1800 after repeated turns
    struct a_case {
        int16_t from;
        bool cw;
        int16_t want;
    } const cases[] = {{0, true, -900},    {-1800, true, 900},   {-900, true, -1800}, {1800, false, -900},
                       {900, false, 1800}, {1500, false, -1200}, {-1500, true, 1200}};
    // A clockwise turn subtracts 900 and a counter-clockwise turn adds 900. Anything outside the
    // range wraps by a full turn: -1800 clockwise gives -2700, then 900. 1500 counter-clockwise
    // gives 2400, then -1200. Both -1800 and 1800 themselves are kept as results.
    for (const a_case& c : cases)
        EXPECT_EQ(Quarter_Turn(c.from, c.cw), c.want) << c.from << (c.cw ? " cw" : " ccw");
}

TEST_F(Obj_Test, flips_and_turns_act_on_every_selected_picture_with_one_history_step) {
    // catches: only the first selected object changed, texts touched, a step per object
    const int32_t a = Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t b = Add(SYMBOL_BLOCK, MakeRect(0, 0, 10, 10));
    const int32_t c = Add(PHOTO_BLOCK, MakeRect(0, 0, 10, 10));
    Select({a, b});
    // The return value counts the objects changed: the photo and the symbol, but not the
    // unselected c. An empty selection returns 0 and adds no history entry.
    EXPECT_EQ(Photo_Toggle_Selected(m, TOGGLE_FLIPX), 2);
    EXPECT_EQ(Photo_Toggle_Selected(m, TOGGLE_INVERT), 2);
    // Passing false turns counter-clockwise, so b goes from 0 to 900.
    EXPECT_EQ(Photo_Rotate_Selected(m, false), 2);
    EXPECT_TRUE(m.list[a].ph->spec.flipx && m.list[b].ph->spec.flipx && !m.list[c].ph->spec.flipx);
    EXPECT_TRUE(m.list[b].ph->spec.invert);
    EXPECT_EQ(m.list[b].ph->spec.angle, 900);
    EXPECT_EQ(m.list[c].ph->spec.angle, 0);
    // Each command adds exactly one history operation, however many objects it changed.
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_PHOTO_FLIP, OP_PHOTO_INVERT, OP_PHOTO_ANGLE}));
    Select({});
    EXPECT_EQ(Photo_Toggle_Selected(m, TOGGLE_FLIPY), 0);
    EXPECT_EQ(history.size(), 3u);
}

TEST(Photo_Resize, corners_keep_the_opposite_corner_or_the_centre) {
    // catches: the wrong corner fixed, a box growing the wrong way, Alt ignoring the centre,
    // the constrain toggle not equalising, sizes beyond the sliders
    struct a_case {
        const char* what;
        a_obj_part part;
        Point mouse;
        bool alt, constrain;
        int16_t h, v;
        Rect box;
    } const cases[] = {
        // A 100 × 50 picture at 1000 in the box (100, 100)-(200, 150).
        {"lower right", LRCORNER_PART, MakePoint(300, 200), false, false, 2000, 2000,
         MakeRect(100, 100, 300, 200)},
        {"upper left", ULCORNER_PART, MakePoint(150, 125), false, false, 500, 500,
         MakeRect(150, 125, 200, 150)},
        {"upper right", URCORNER_PART, MakePoint(250, 50), false, false, 1500, 2000,
         MakeRect(100, 50, 250, 150)},
        {"lower left", LLCORNER_PART, MakePoint(0, 150), false, false, 2000, 1000,
         MakeRect(0, 100, 200, 150)},
        {"constrained", LRCORNER_PART, MakePoint(300, 150), false, true, 2000, 2000,
         MakeRect(100, 100, 300, 200)},
        {"about the centre", LRCORNER_PART, MakePoint(250, 175), true, false, 2000, 2000,
         MakeRect(50, 75, 250, 175)},
        {"through the corner", LRCORNER_PART, MakePoint(100, 100), false, false, 50, 50,
         MakeRect(100, 100, 105, 103)},
        {"far away", LRCORNER_PART, MakePoint(30000, 30000), false, false, 6000, 6000,
         MakeRect(100, 100, 700, 400)},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.what);
        a_ph_rec ph = Record_Of(MakeRect(0, 0, 100, 50), MakePoint(150, 125));
        ph.dst_box = MakeRect(100, 100, 200, 150);
        ph.spec.constrainf = c.constrain;
        a_photo_resize r{};
        ASSERT_TRUE(Photo_Resize_Begin(ph, c.part, r));
        int16_t h = 0, v = 0;
        Rect box{};
        Photo_Resize_Step(r, c.mouse, c.alt, h, v, box);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(v, c.v);
        EXPECT_TRUE(EqualRect(box, c.box))
            << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
    a_ph_rec none = Record_Of(Rect{});
    a_photo_resize r{};
    // A record with an empty subset cannot begin either a corner resize or a drag.
    EXPECT_FALSE(Photo_Resize_Begin(none, LRCORNER_PART, r)); // no size: no division by zero
    EXPECT_FALSE(Photo_Resize_Begin(none, DRAG_PART, r));
}

TEST(Photo_Crop, dialog_scale_handles_and_edge_limits) {
    // catches: a picture shown at the wrong scale, handles that miss their edges, edges that
    // cross, come within 10 pixels of each other or leave the picture
    struct a_layout_case {
        int32_t sw, sh, pw, ph;
        int16_t num, den;
    } const layouts[] = {{1920, 1080, 400, 300, 2, 1},
                         {1920, 1080, 1200, 800, 1, 1},
                         {1920, 1080, 3648, 2736, 880, 2736},
                         {300, 200, 100, 100, 1, 1}};
    for (const a_layout_case& c : layouts) {
        // Traced reductions: a 400 × 300 picture is shown doubled (2/1), and 1200 × 800 at 1/1.
        // 3648 × 2736 is reduced to 880/2736, so its height comes to 880. The final case keeps 1/1
        // for a small picture inside a small space.
        const a_crop_layout l = Crop_Layout(c.sw, c.sh, c.pw, c.ph);
        EXPECT_EQ(l.reduction.num, c.num) << c.pw;
        EXPECT_EQ(l.reduction.den, c.den) << c.pw;
        EXPECT_LE(Rect_Width(l.dialog), 2000);
        EXPECT_GE(Rect_Height(l.dialog), 300);
        EXPECT_TRUE(l.pix.left >= l.area.left && l.pix.right <= l.area.right &&
                    l.pix.bottom <= l.area.bottom);
    }
    const Rect crop_s = MakeRect(100, 100, 300, 200);
    const std::pair<Point, uint8_t> presses[] = {{MakePoint(95, 150), CROP_LEFT},
                                                 {MakePoint(305, 150), CROP_RIGHT},
                                                 {MakePoint(200, 95), CROP_TOP},
                                                 {MakePoint(200, 205), CROP_BOTTOM},
                                                 {MakePoint(95, 95), CROP_LEFT | CROP_TOP},
                                                 {MakePoint(200, 150), 0},
                                                 {MakePoint(95, 230), 0}};
    // A press 5 pixels outside an edge catches that edge, and one near a corner catches both
    // edges. A press inside the crop catches nothing, and so does one 30 pixels below the bottom.
    for (const auto& [p, edges] : presses)
        EXPECT_EQ(Crop_Edges_At(crop_s, p), edges) << p.h << "," << p.v;

    const Rect pic = MakeRect(0, 0, 400, 300);
    struct a_drag_case {
        const char* what;
        Rect start;
        uint8_t edges;
        int32_t dh, dv;
        a_reduction r;
        Rect want;
    } const drags[] = {
        {"left in at half scale",
         MakeRect(0, 0, 400, 300),
         CROP_LEFT,
         50,
         0,
         {1, 2},
         MakeRect(100, 0, 400, 300)},
        {"left past the right",
         MakeRect(0, 0, 400, 300),
         CROP_LEFT,
         1000,
         0,
         {1, 1},
         MakeRect(390, 0, 400, 300)},
        {"right out of the picture",
         MakeRect(0, 0, 200, 300),
         CROP_RIGHT,
         900,
         0,
         {1, 1},
         MakeRect(0, 0, 400, 300)},
        {"corner up and left",
         MakeRect(50, 50, 400, 300),
         CROP_LEFT | CROP_TOP,
         -500,
         -500,
         {2, 1},
         MakeRect(0, 0, 400, 300)},
        {"bottom onto the top",
         MakeRect(0, 100, 400, 300),
         CROP_BOTTOM,
         0,
         -500,
         {1, 1},
         MakeRect(0, 100, 400, 110)},
        {"zero reduction", MakeRect(0, 0, 400, 300), CROP_TOP, 0, 20, {0, 0}, MakeRect(0, 20, 400, 300)},
    };
    for (const a_drag_case& d : drags) {
        // The drag is converted to picture pixels through the reduction: 50 at 1/2 moves the left
        // edge by 100, and -500 at 2/1 moves by -250 before it stops at 0. Edges stay inside the
        // picture and at least 10 apart, as in 390 and 110. A 0/0 reduction moves the edge by the
        // drag unchanged.
        const Rect got = Crop_Drag(d.start, d.edges, d.dh, d.dv, d.r, pic);
        EXPECT_TRUE(EqualRect(got, d.want))
            << d.what << ": " << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
    const Rect tiny = MakeRect(0, 0, 6, 6); // narrower than the smallest crop: nothing moves outside it
    const Rect got = Crop_Drag(tiny, CROP_LEFT | CROP_BOTTOM, 3, -3, {1, 1}, tiny);
    EXPECT_TRUE(EqualRect(got, tiny));
    // Crop_Start falls back to the whole picture for an empty crop or one that reaches past the
    // picture, and keeps a crop that lies inside.
    EXPECT_TRUE(EqualRect(Crop_Start(Rect{}, pic), pic));
    EXPECT_TRUE(EqualRect(Crop_Start(MakeRect(10, 10, 500, 20), pic), pic));
    EXPECT_TRUE(EqualRect(Crop_Start(MakeRect(10, 10, 50, 20), pic), MakeRect(10, 10, 50, 20)));
}

TEST(Photo_Controls, sliders_and_spec_map_both_ways) {
    // catches: the constrain toggle ignored, a field mapped to the wrong slider, values beyond
    // the controls' ranges written, a size beyond the sliders lost when another control moves
    a_spec s;
    Null_Spec(s);
    a_photo_controls c = PH_To_Sliders(s);
    c.size = 2500, c.sizeh = 1200, c.sizev = 700, c.constrain = false;
    c.angle = 450, c.darkness = 70, c.opacity = 3, c.feather = 99, c.edge_kind = 2, c.color_hue = 200;
    c.shad_dx = -12, c.shad_radius = 5, c.shadow = true, c.transp = true;
    // With constrain off, the separate horizontal and vertical sliders decide the scaling and size
    // is ignored. Out-of-range opacity and feather are clamped to their limits.
    Sliders_To_PH(c, s);
    EXPECT_EQ(s.scalingh, 1200);
    EXPECT_EQ(s.scalingv, 700);
    EXPECT_EQ(s.angle, 450);
    EXPECT_EQ(s.darkness, 70);
    EXPECT_EQ(s.opacity, SPEC_OPACITY.min);
    EXPECT_EQ(s.feather, SPEC_FEATHER.max);
    EXPECT_EQ(s.edge_kind, PHOTOEDGE_SCALLOP);
    EXPECT_EQ(s.color_hue, 200);
    EXPECT_EQ(s.shad_dx, -12);
    EXPECT_EQ(s.shad_radius, 5);
    EXPECT_TRUE(s.shadf && s.wtransp && !s.constrainf);
    c.constrain = true;
    // With constrain on, the single size slider is written to both axes.
    Sliders_To_PH(c, s);
    EXPECT_EQ(s.scalingh, 2500);
    EXPECT_EQ(s.scalingv, 2500);
    const a_photo_controls back = PH_To_Sliders(s);
    EXPECT_EQ(back.sizeh, 2500);
    EXPECT_EQ(back.sizev, 2500);
    EXPECT_EQ(back.shad_dx, -12);
    EXPECT_TRUE(back.constrain);

    s.scalingh = s.scalingv = 32000; // a scale command's result
    c = PH_To_Sliders(s);
    c.size = c.sizeh = c.sizev = SPEC_SCALING.max; // what the sliders can show
    c.darkness = 20;
    Sliders_To_PH(c, s);
    // A scaling beyond the sliders survives while the size sliders sit at their maximum, so moving
    // only darkness keeps 32000. Once size is moved to 3000, that value is written.
    EXPECT_EQ(s.scalingh, 32000);
    EXPECT_EQ(s.darkness, 20);
    c.size = 3000;
    Sliders_To_PH(c, s);
    EXPECT_EQ(s.scalingh, 3000);

    a_spec sym;
    Null_Spec(sym);
    // A symbol size of 5000 is clamped to the symbol limit on both axes, and the angle and opacity
    // are kept.
    Sliders_To_Symbol(a_symbol_controls{5000, -300, 60, platform::Make_Pixel32(1, 2, 3, 255)}, sym);
    EXPECT_EQ(sym.scalingh, SYMBOL_SIZE.max);
    EXPECT_EQ(sym.scalingv, SYMBOL_SIZE.max);
    EXPECT_EQ(sym.angle, -300);
    EXPECT_EQ(Symbol_To_Sliders(sym).opacity, 60);
    EXPECT_EQ(Symbol_To_Sliders(sym).color.raw, platform::Make_Pixel32(1, 2, 3, 255).raw);
}

TEST_F(Obj_Test, corner_tracking_updates_the_record_and_records_one_resize) {
    // catches: the record left at its old size, a sound or history step per mouse step without
    // a change, a symbol resize recorded as a photo's
    const int32_t omx = Add(SYMBOL_BLOCK, MakeRect(100, 100, 200, 150));
    m.list[omx].ph->spec.subset = MakeRect(0, 0, 100, 50);
    a_photo_resize r{};
    ASSERT_TRUE(Track_Photo_Scaling(m, r, TRACK_INIT, omx, LRCORNER_PART, MakePoint(200, 150), false));
    // Two moves to the same point leave one sound, so a step that changes nothing is silent. The
    // new box (100, 100)-(300, 200) moves the centre to 200, 150, with scaling 2000.
    Track_Photo_Scaling(m, r, TRACK_MOVE, omx, LRCORNER_PART, MakePoint(300, 200), false);
    Track_Photo_Scaling(m, r, TRACK_MOVE, omx, LRCORNER_PART, MakePoint(300, 200), false);
    const a_ph_rec& ph = *m.list[omx].ph;
    EXPECT_EQ(ph.spec.scalingh, 2000);
    EXPECT_EQ(ph.dst_center.h, 200);
    EXPECT_EQ(ph.dst_center.v, 150);
    EXPECT_EQ(sounds.size(), 1u);
    // History is written once, on TRACK_STOP, and names a symbol operation for a symbol block.
    // Starting a track on DRAG_PART is refused.
    Track_Photo_Scaling(m, r, TRACK_STOP, omx, LRCORNER_PART, MakePoint(300, 200), false);
    EXPECT_EQ(history, (std::vector<a_oj_history_op>{OP_SYMBOL_SIZE}));
    EXPECT_FALSE(Track_Photo_Scaling(m, r, TRACK_INIT, omx, DRAG_PART, MakePoint(0, 0), false));
}

} // namespace tamrin::content
