#include "ui/slider_math.h"

#include <cstdlib>

namespace tamrin::ui {

int32_t Interpolate_Rounded(int32_t v, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (v <= a) return c;
    if (v >= b) return d;
    const int64_t span = int64_t{b} - a;
    return static_cast<int32_t>(c + ((int64_t{d} - c) * (int64_t{v} - a) + span / 2) / span);
}

int32_t Step_Magnitude(int32_t v, int32_t step, bool upwards) {
    if (step <= 0) return 0;
    const int32_t rem = std::abs(v) % step;
    const bool snap = upwards ? v <= 0 : v >= 0;
    return snap && rem != 0 ? rem : step - rem;
}

namespace {

constexpr int32_t LADDER[] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  21,  24,  28, 32,
                              36, 40, 44, 50, 55, 60, 66, 72, 80, 88, 96, 115, 138, 166, 200, 240, 288};
constexpr int LADDER_LAST = sizeof(LADDER) / sizeof(LADDER[0]) - 1;

} // namespace

int32_t Text_Size_Step(int32_t size, bool big, bool upwards) {
    if (!big) return 1;
    int ix = 0;
    while (ix < LADDER_LAST && LADDER[ix] <= size)
        ++ix;
    int target = ix;
    if (!upwards) target = ix > 0 && size > LADDER[ix - 1] ? ix - 1 : ix - 2;
    if (target < 0) return 0; // no rung below the size: the press changes nothing
    return std::abs(LADDER[target] - size);
}

} // namespace tamrin::ui
