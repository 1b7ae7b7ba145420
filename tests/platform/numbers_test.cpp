#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/numbers.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

TEST(Numbers_Integer, fraction_and_interpolate_exact_values) {
    // catches: a 32-bit product overflowing, division rounding toward −∞ instead of toward zero
    struct Case {
        int32_t a, b, c, want;
    } fractions[] = {
        {7, 3, 2, 10},                    // 21 / 2 truncates
        {-7, 3, 2, -10},                  // toward zero, not −11
        {100000, 100000, 1000, 10000000}, // product above 2³¹
        {1200, 3, 4, 900},
        {5, 5, 0, 0}, // no division by zero
    };
    for (const Case& k : fractions)
        EXPECT_EQ(Asm32_Fraction(k.a, k.b, k.c), k.want) << k.a << "*" << k.b << "/" << k.c;

    struct ICase {
        int32_t in, a, b, c, d, want;
    } interps[] = {
        {5, 0, 10, 100, 200, 150},
        {3, 0, 10, 0, -10, -3},             // −30 div 10 = −3
        {1, 0, 3, 0, -10, -3},              // −10 div 3 truncates to −3
        {7, 4, 4, 1, 99, 99},               // inputA = inputB gives outputD
        {-2, 0, 10, 0, 100, -20},           // outside the input range extrapolates
        {60000, 0, 60000, 0, 60000, 60000}, // 60000² passes 32 bits
    };
    for (const ICase& k : interps)
        EXPECT_EQ(Interpolate(k.in, k.a, k.b, k.c, k.d), k.want) << k.in;
    EXPECT_DOUBLE_EQ(InterpolateReal(0.25, 0, 1, 10, 20), 12.5);
    EXPECT_DOUBLE_EQ(InterpolateReal(3, 2, 2, 10, 20), 20);
}

TEST(Numbers_Integer, round_halves_away_from_zero) {
    // catches: banker's rounding or floor(x + 0.5), which turn −2.5 into −2
    struct Case {
        double x;
        int32_t want;
    } cases[] = {{2.5, 3},
                 {-2.5, -3},
                 {0.5, 1},
                 {-0.5, -1},
                 {1.49, 1},
                 {-1.49, -1},
                 {0.49999999999999994, 0},
                 {1e12, INT32_MAX},
                 {-1e12, INT32_MIN}};
    for (const Case& k : cases)
        EXPECT_EQ(Round(k.x), k.want) << k.x;
}

TEST(Numbers_Trig, sine_cosine_table_and_quadrants) {
    // catches: a wrong quadrant symmetry, or a table not rounded to the nearest integer
    struct Case {
        int32_t angle, sin, cos;
    } cases[] = {
        {0, 0, 16384},         {1, 29, 16384},        {300, 8192, 14189}, {450, 11585, 11585},
        {900, 16384, 0},       {1350, 11585, -11585}, {1800, 0, -16384},  {2700, -16384, 0},
        {3150, -11585, 11585}, {3600, 0, 16384},      {-900, -16384, 0},  {4500, 16384, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(IntSin(k.angle), k.sin) << k.angle;
        EXPECT_EQ(IntCos(k.angle), k.cos) << k.angle;
    }
}

TEST(Numbers_Trig, segment_angle_counter_clockwise_with_up_positive) {
    // catches: screen y taken as pointing up, quadrants mirrored, or the nearer table entry missed
    struct Case {
        Point a, b;
        int16_t want;
    } cases[] = {
        {{0, 0}, {0, 10}, 0},      {{0, 0}, {-10, 0}, 900},  {{0, 0}, {0, -10}, 1800},
        {{0, 0}, {10, 0}, 2700},   {{0, 0}, {-10, 10}, 450}, {{0, 0}, {-10, -10}, 1350},
        {{0, 0}, {10, -10}, 2250}, {{0, 0}, {10, 10}, 3150}, {{0, 0}, {-1, 100}, 6},
        {{0, 0}, {-1, 1000}, 1},   {{0, 0}, {-4, 3}, 531},   {{50, 50}, {40, 50}, 900},
        {{0, 0}, {-2000, 1}, 900}, // |dv| div |dh| > 1144 counts as vertical
    };
    for (const Case& k : cases)
        EXPECT_EQ(SegmentAngle(k.a, k.b), k.want)
            << "(" << k.a.h << "," << k.a.v << ")->(" << k.b.h << "," << k.b.v << ")";
}

TEST(Numbers_Units, mmt_to_dots_and_reduction) {
    // catches: rounding instead of truncating, and a reduction that enlarges or picks the wider ratio
    EXPECT_EQ(MMT_To_Dots(254, 600), 600);
    EXPECT_EQ(MMT_To_Dots(13, 600), 30); // 7800 / 254 = 30.7 truncates
    EXPECT_EQ(MMT_To_Dots(-13, 600), -30);
    EXPECT_EQ(MMT_To_Dots(1100, 2880), 12472);

    struct Case {
        Point src, dst;
        int16_t indent;
        a_reduction want;
    } cases[] = {
        {{100, 100}, {306, 206}, 6, {1, 1}},     // both ratios above 1 → 1 : 1, never enlarged
        {{400, 200}, {106, 206}, 6, {100, 400}}, // (v, h): v ratio 100/400 is the smaller
        {{200, 400}, {206, 106}, 6, {100, 400}}, // h ratio 100/400 is the smaller
        {{200, 100}, {106, 56}, 6, {50, 100}},   // equal ratios: the horizontal one is kept
        {{0, 100}, {50, 50}, 0, {1, 1}},         // an empty source cannot be reduced
    };
    for (const Case& k : cases) {
        a_reduction r;
        Calc_Reduction(k.src, k.dst, k.indent, r);
        EXPECT_EQ(r.num, k.want.num);
        EXPECT_EQ(r.den, k.want.den);
    }
}

TEST(Numbers_Clock, tick_count_is_milliseconds_shifted_by_four) {
    // catches: ticks counted by division with rounding, or the injected clock being ignored
    a_manual_clock clock;
    clock.now_ms = 15;
    clock.Install();
    EXPECT_EQ(TickCount(), 0);
    clock.Advance(1);
    EXPECT_EQ(TickCount(), 1);
    clock.now_ms = 1000;
    EXPECT_EQ(TickCount(), 62);
    Clock_Reset();
    EXPECT_LT(TickCount(), 100); // the system clock counts from the reset
}

} // namespace
