#include <cmath>
#include <limits>

#include "shape_fixture.h"

using namespace tamrin;
using namespace tamrin::layouts;

using Fit_Mapping = Shape_Test;
using Mapping_Stack = Shape_Test;

TEST_F(Fit_Mapping, a4_sheet_into_a_square_keeps_proportions_and_centres) {
    // catches: the larger scale being chosen, separate x and y scales, or an origin that does not centre
    a_coord_mapping m;
    Calc_Fit_Mapping({0, 0, 210, 297}, MakeRect(0, 0, 100, 100), m);
    EXPECT_FLOAT_EQ(m.multx, 100.0f / 297.0f);
    EXPECT_FLOAT_EQ(m.multy, m.multx);
    EXPECT_NEAR(m.originx, (100.0 - 210.0 * 100.0 / 297.0) / 2.0, 1e-4); // ≈ 14.6
    EXPECT_NEAR(m.originy, 0.0, 1e-4);
    EXPECT_TRUE(EqualRect(m.netbox, MakeRect(15, 0, 85, 100))); // about 70.7 pixels wide
}

TEST_F(Fit_Mapping, offset_source_and_destination) {
    // catches: fdec left out, or the destination's own offset ignored
    a_coord_mapping m;
    Calc_Fit_Mapping({10, 20, 30, 30}, MakeRect(100, 50, 140, 90), m);
    EXPECT_FLOAT_EQ(m.fdecx, 10.0f);
    EXPECT_FLOAT_EQ(m.fdecy, 20.0f);
    EXPECT_FLOAT_EQ(m.multx, 2.0f);
    EXPECT_TRUE(EqualRect(m.netbox, MakeRect(100, 60, 140, 80)));
}

TEST_F(Fit_Mapping, sources_without_area_give_an_empty_mapping) {
    // catches: a division by a zero or unusable paper size turning into inf/NaN coordinates
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const a_frect sources[] = {
        {0, 0, 0, 0},     // designer fields left at 0
        {0, 0, 210, 0},   // zero height
        {50, 0, 10, 100}, // negative width
        {0, 0, nan, 100}, // unparsable
        {0, 0, std::numeric_limits<float>::infinity(), 100},
    };
    for (const a_frect& s : sources) {
        a_coord_mapping m;
        m.multx = 7.0f;
        Calc_Fit_Mapping(s, MakeRect(0, 0, 100, 100), m);
        EXPECT_TRUE(Is_Empty_Mapping(m));
        EXPECT_TRUE(EmptyRect(m.netbox));
        EXPECT_FLOAT_EQ(m.originx, 0.0f);
    }
}

TEST_F(Mapping_Stack, maps_through_the_top_and_rounds_halves_away_from_zero) {
    // catches: mapping through the bottom entry, truncation instead of rounding
    ASSERT_TRUE(Push_Mapping(Scale_Mapping(1.0f)));
    a_coord_mapping top = Scale_Mapping(0.5f);
    top.originx = -10.0f;
    ASSERT_TRUE(Push_Mapping(top));
    Point p;
    Map_FPoint({5.0f, 3.0f}, p); // (−7.5, 1.5) rounds to (−8, 2)
    EXPECT_EQ(p.h, -8);
    EXPECT_EQ(p.v, 2);
    ASSERT_TRUE(Pop_Mapping());
    Map_FPoint({5.0f, 3.0f}, p);
    EXPECT_EQ(p.h, 5);
    EXPECT_EQ(Mapping_Stack_Depth(), 1);
}

TEST_F(Mapping_Stack, misuse_is_reported_and_changes_nothing) {
    // catches: a fifth push writing past the stack, a pop below empty, mapping with no mapping
    for (int i = 0; i < MAX_CSTACK; ++i)
        ASSERT_TRUE(Push_Mapping(Scale_Mapping(float(i + 1))));
    EXPECT_FALSE(Push_Mapping(Scale_Mapping(99.0f)));
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_FLOAT_EQ(Current_Mapping()->multx, 4.0f);
    for (int i = 0; i < MAX_CSTACK; ++i)
        ASSERT_TRUE(Pop_Mapping());
    EXPECT_FALSE(Pop_Mapping());
    EXPECT_EQ(Mapping_Stack_Depth(), 0);
    Point p = {5, 5};
    Map_FPoint({1.0f, 1.0f}, p);
    EXPECT_EQ(p.h, 0);
    EXPECT_EQ(fails.internal_errors, 3);
}

TEST_F(Mapping_Stack, coordinates_beyond_16_bits_saturate) {
    // catches: an out-of-range float to INT16 conversion from huge user-typed sizes
    ASSERT_TRUE(Push_Mapping(Scale_Mapping(1000.0f)));
    Rect r;
    Map_FRect({-1000.0f, 0.0f, 1000.0f, std::numeric_limits<float>::quiet_NaN()}, r);
    EXPECT_EQ(r.left, -32768);
    EXPECT_EQ(r.right, 32767);
    EXPECT_EQ(r.bottom, 0);
    Point q;
    Apply_Mapping_Point(Scale_Mapping(1000.0f), MakePoint(-300, 300), q);
    EXPECT_EQ(q.h, -32768);
    EXPECT_EQ(q.v, 32767);
}

TEST_F(Mapping_Stack, equality_ignores_netbox) {
    // catches: netbox compared, or a field left out of the comparison
    a_coord_mapping a = Scale_Mapping(2.0f), b = a;
    b.netbox = MakeRect(1, 2, 3, 4);
    EXPECT_TRUE(Equal_CMapping(a, b));
    b.originy = 0.5f;
    EXPECT_FALSE(Equal_CMapping(a, b));
    b = a;
    b.fdecy = 1.0f;
    EXPECT_FALSE(Equal_CMapping(a, b));
}
