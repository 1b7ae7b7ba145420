// The arithmetic of sliders: rounding between values and thumb places, the minus and plus
// steps, and the text size ladder.
#include <gtest/gtest.h>

#include "ui/slider_math.h"

using namespace tamrin::ui;

// catches: a thumb that rounds down (or overflows) instead of rounding halves up, or a reverse
// mapping that is off by one at the ends
TEST(Slider_Math, interpolate_rounded_table) {
    struct {
        int32_t v, a, b, c, d, want;
    } rows[] = {
        {0, 0, 100, 0, 231, 0},             // at minval: the rack's left edge
        {100, 0, 100, 0, 231, 231},         // at maxval: 231 pixels right
        {50, 0, 100, 0, 231, 116},          // 115.5 rounds up
        {-5, 0, 100, 0, 231, 0},            // below the range: c
        {120, 0, 100, 0, 231, 231},         // above: d
        {0, -180, 180, 0, 231, 116},        // a range through 0
        {116, 0, 231, 0, 100, 50},          // back from the thumb: 50.2
        {115, 0, 231, 6, 100, 53},          // 52.8 rounds to 53
        {30000, 0, 32767, 0, 32767, 30000}, // products beyond 16 bits
        {231, 0, 231, -1800, 1800, 1800},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Interpolate_Rounded(r.v, r.a, r.b, r.c, r.d), r.want)
            << r.v << " in " << r.a << ".." << r.b;
}

// catches: a step that does not snap to the step's multiples, gets the sign wrong for negative
// values, or divides by a step of zero
TEST(Slider_Math, step_magnitude_snaps_in_its_direction) {
    struct {
        int32_t v, step;
        bool up;
        int32_t want;
    } rows[] = {
        {12, 5, true, 3},                                      // 12 → 15
        {12, 5, false, 2},                                     // 12 → 10
        {-12, 5, true, 2},                                     // −12 → −10
        {-12, 5, false, 3},                                    // −12 → −15
        {0, 5, true, 5},                                       // 0 → 5
        {0, 5, false, 5},                                      // 0 → −5
        {15, 5, true, 5},                                      // on a multiple: a whole step
        {-15, 5, false, 5}, {7, 1, true, 1}, {12, 0, true, 0}, // a step of zero changes nothing
        {12, -5, false, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Step_Magnitude(r.v, r.step, r.up), r.want)
            << r.v << " step " << r.step << (r.up ? " up" : " down");
}

// catches: a ladder step that skips a rung, stops one short, or reads before the ladder's first
// entry for small sizes
TEST(Slider_Math, text_size_ladder_with_and_without_shift) {
    struct {
        int32_t size;
        bool big, up;
        int32_t want;
    } rows[] = {
        {12, true, true, 1},   // 12 → 13
        {16, true, true, 2},   // 16 → 18
        {18, true, false, 2},  // 18 → 16
        {20, true, false, 2},  // 20 → 18
        {72, true, true, 8},   // 72 → 80 (the slider then holds it at 72)
        {5, true, false, 1},   // 5 → 4
        {4, true, false, 0},   // nothing below the first rung
        {3, true, false, 0},   // below the ladder: still no read before it
        {300, true, true, 12}, // above the top: to the last rung's distance
        {14, false, true, 1},  // without Shift: one point
        {14, false, false, 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Text_Size_Step(r.size, r.big, r.up), r.want) << r.size << (r.up ? " up" : " down");
}
