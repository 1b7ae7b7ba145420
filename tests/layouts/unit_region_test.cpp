#include "layouts/unit_region.h"

#include <cmath>

#include "shape_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

constexpr double PI = 3.14159265358979;

a_iunit IUnit(a_shape shape, Rect box, int16_t m1 = 0, int16_t m2 = 0, int16_t m3 = 0, int16_t m4 = 0) {
    a_iunit u{};
    u.shape = shape;
    u.bbox = box;
    u.imeas[0] = m1;
    u.imeas[1] = m2;
    u.imeas[2] = m3;
    u.imeas[3] = m4;
    return u;
}

double Area(RgnHandle r) {
    double a = 0;
    Rgn_For_Each_Span(r, [&](int32_t t, int32_t b, int32_t l, int32_t rt) { a += double(b - t) * (rt - l); });
    return a;
}

bool In(RgnHandle r, int32_t h, int32_t v) {
    return PtInRgn(MakePoint(h, v), r);
}

} // namespace

using Unit_Region = Shape_Test;

TEST_F(Unit_Region, areas_match_the_geometric_figures) {
    // catches: a wrong corner ellipse (radius used as diameter), hub holes not removed or of the
    // wrong size, the card disc's hub or corners missing
    const double rr_r = 40, hub = 150, bz_r = 30;
    struct a_case {
        const char* name;
        a_iunit u;
        double area;
    } cases[] = {
        {"disc with hub", IUnit(SHAPE_RING, MakeRect(0, 0, 1200, 1200), 410),
         PI * (600.0 * 600 - 205.0 * 205)},
        {"circle", IUnit(SHAPE_CIRCLE, MakeRect(0, 0, 801, 801)), PI * 400.5 * 400.5},
        {"oval", IUnit(SHAPE_OVAL, MakeRect(0, 0, 900, 400)), PI * 450 * 200},
        {"rounded rectangle", IUnit(SHAPE_ROUNDRECT, MakeRect(0, 0, 600, 400), int16_t(rr_r)),
         600.0 * 400 - (4 - PI) * rr_r * rr_r},
        {"business-card disc", IUnit(SHAPE_BIZRECT, MakeRect(0, 0, 850, 590), int16_t(hub), int16_t(bz_r)),
         850.0 * 590 - (4 - PI) * bz_r * bz_r - PI * hub * hub / 4},
    };
    for (const a_case& c : cases) {
        a_region_ptr r;
        Calc_Unit_Region(true, c.u, r);
        EXPECT_NEAR(Area(r.get()), c.area, c.area * 0.01) << c.name;
    }
}

TEST_F(Unit_Region, disc_centre_is_a_hole_and_three_quarters_out_is_label) {
    // catches: the hub not cut, the hub cut without holes, the hub off centre
    a_region_ptr with, without;
    const a_iunit cd = IUnit(SHAPE_RING, MakeRect(100, 50, 1300, 1250), 410);
    Calc_Unit_Region(true, cd, with);
    Calc_Unit_Region(false, cd, without);
    EXPECT_FALSE(In(with.get(), 700, 650));
    EXPECT_TRUE(In(with.get(), 700 + 450, 650));
    EXPECT_TRUE(In(with.get(), 700, 650 - 450));
    EXPECT_TRUE(In(with.get(), 700 - 210, 650)); // just outside the 410-pixel hub
    EXPECT_FALSE(In(with.get(), 700 - 200, 650));
    EXPECT_TRUE(In(without.get(), 700, 650));
}

TEST_F(Unit_Region, hockey_ends_are_arcs_of_the_width_circle) {
    // catches: the intersection circle sized by the height, or holes ignored
    const a_iunit u = IUnit(SHAPE_BIZHOCKEY, MakeRect(0, 0, 800, 590), 220);
    a_region_ptr plain, holed;
    Calc_Unit_Region(false, u, plain);
    Calc_Unit_Region(true, u, holed);
    a_region box;
    RectRgn(&box, u.bbox);
    EXPECT_TRUE(EqualRgn(plain.get(), &box));
    EXPECT_FALSE(In(holed.get(), 1, 1));     // corners cut by the circle
    EXPECT_TRUE(In(holed.get(), 1, 295));    // the round end reaches the side at mid-height
    EXPECT_TRUE(In(holed.get(), 400, 1));    // straight top
    EXPECT_FALSE(In(holed.get(), 400, 295)); // hub
    EXPECT_TRUE(In(holed.get(), 400, 295 - 115));
}

TEST_F(Unit_Region, cassette_window_sits_below_the_top_with_round_ends) {
    // catches: the window not centred, at the wrong depth, square-ended, or inverted by a bleed
    // wider than the window
    // A 89 × 64 mm face at 10 px/mm with a 60.3 × 15.9 mm window 15.9 mm below the top.
    a_iunit u = IUnit(SHAPE_AUDIOFACE, MakeRect(0, 0, 890, 640), 0, 159, 603, 159);
    a_region_ptr r;
    Calc_Unit_Region(true, u, r);
    const int32_t wl = (890 - 603) / 2, wr = wl + 603, wt = 159, wb = wt + 159;
    EXPECT_TRUE(In(r.get(), 445, wt - 2));
    EXPECT_FALSE(In(r.get(), 445, wt + 1));
    EXPECT_FALSE(In(r.get(), 445, wb - 2));
    EXPECT_TRUE(In(r.get(), 445, wb + 1));
    EXPECT_FALSE(In(r.get(), wl + 3, wt + 79)); // inside the left half circle
    EXPECT_TRUE(In(r.get(), wl + 2, wt + 2));   // the window's box corner is outside its round end
    EXPECT_TRUE(In(r.get(), wr - 2, wb - 2));
    EXPECT_FALSE(In(r.get(), 2, 2)); // top corners cut off by the slant (640 × 7 ÷ 64 = 70)
    EXPECT_TRUE(In(r.get(), 2, 72));
    // Bleeds larger than the window leave no window rather than an inverted one.
    u.ibleed = {100, 400, 100, 400};
    a_region_ptr bled, plain;
    Calc_Unit_Region(true, u, bled);
    Calc_Unit_Region(false, u, plain);
    EXPECT_TRUE(EqualRgn(bled.get(), plain.get()));
}

TEST_F(Unit_Region, empty_units_and_zero_holes) {
    // catches: a region for SHAPE_NOTHING or a box without size; a zero hub removing pixels;
    // a zero corner radius failing
    struct a_case {
        a_iunit u;
        bool empty;
    } cases[] = {
        {IUnit(SHAPE_NOTHING, MakeRect(0, 0, 100, 100)), true},
        {IUnit(SHAPE_RING, MakeRect(50, 50, 50, 90), 10), true},
        {IUnit(SHAPE_ROUNDRECT, MakeRect(0, 0, 0, 0), 5), true},
        {IUnit(a_shape(200), MakeRect(0, 0, 100, 100)), true},
        {IUnit(SHAPE_BIZRECT, MakeRect(0, 0, 100, 60), 0, 0), false},
    };
    for (const a_case& c : cases) {
        a_region_ptr r;
        Calc_Unit_Region(true, c.u, r);
        EXPECT_EQ(EmptyRgn(r.get()), c.empty);
    }
    a_region_ptr bz;
    Calc_Unit_Region(true, IUnit(SHAPE_BIZRECT, MakeRect(0, 0, 100, 60), 0, 0), bz);
    EXPECT_DOUBLE_EQ(Area(bz.get()), 6000.0);
    EXPECT_EQ(fails.internal_errors, 0);
}
