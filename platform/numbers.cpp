#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/trig_tables.h"

namespace tamrin {

int32_t Asm32_Fraction(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    int64_t q = int64_t(a) * b / c;
    return int32_t(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

int32_t Interpolate(int32_t inval, int32_t inputA, int32_t inputB, int32_t outputC, int32_t outputD) {
    if (inputA == inputB) return outputD;
    int64_t q = (int64_t(inval) - inputA) * (int64_t(outputD) - outputC) / (int64_t(inputB) - inputA);
    return int32_t(std::clamp<int64_t>(outputC + q, INT32_MIN, INT32_MAX));
}

double InterpolateReal(double inval, double inputA, double inputB, double outputC, double outputD) {
    if (inputA == inputB) return outputD;
    return outputC + ((inval - inputA) * (outputD - outputC)) / (inputB - inputA);
}

int32_t Round(double x) {
    if (std::isnan(x)) return 0;
    double r = std::round(x); // halves away from zero
    if (r >= double(INT32_MAX)) return INT32_MAX;
    if (r <= double(INT32_MIN)) return INT32_MIN;
    return int32_t(r);
}

int32_t Normalize_Angle(int32_t tenths) {
    int32_t a = tenths % 3600;
    return a < 0 ? a + 3600 : a;
}

int32_t IntSin(int32_t tenths) {
    int32_t a = Normalize_Angle(tenths);
    if (a <= 900) return g_sin_table[a];
    if (a <= 1800) return g_sin_table[1800 - a];
    if (a <= 2700) return -g_sin_table[a - 1800];
    return -g_sin_table[3600 - a];
}

int32_t IntCos(int32_t tenths) {
    return IntSin(tenths + 900);
}

// The table entry (0..899) nearest to ratio = tan × 8192; the lower one on a tie.
static int32_t Nearest_Tan_Entry(int64_t ratio) {
    int32_t lo = 0, hi = 899;
    if (ratio >= g_tan_table[899]) return 899;
    while (hi - lo > 1) { // invariant: tan[lo] <= ratio < tan[hi]
        int32_t mid = (lo + hi) / 2;
        if (g_tan_table[mid] <= ratio)
            lo = mid;
        else
            hi = mid;
    }
    return (ratio - g_tan_table[lo] <= g_tan_table[hi] - ratio) ? lo : hi;
}

int16_t SegmentAngle(Point a, Point b) {
    int32_t dh = int32_t(b.h) - a.h;
    int32_t dv = int32_t(a.v) - b.v; // up on screen is positive
    int32_t adh = std::abs(dh), adv = std::abs(dv);
    int32_t base;
    if (adh == 0 || adv / adh > 1144)
        base = 900;
    else
        base = Nearest_Tan_Entry(int64_t(adv) * 8192 / adh);
    int32_t angle;
    if (dv >= 0)
        angle = dh >= 0 ? base : 1800 - base;
    else
        angle = dh >= 0 ? 3600 - base : 1800 + base;
    return int16_t(Normalize_Angle(angle));
}

int16_t MMT_To_Dots(int16_t mmt, int32_t resolution) {
    return Clamp16(int32_t(int64_t(mmt) * resolution / 254));
}

void Calc_Reduction(Point src_size, Point dst_size, int16_t indent, a_reduction& reduction) {
    if (src_size.h <= 0 || src_size.v <= 0) {
        reduction = {1, 1};
        return;
    }
    int32_t num_h = std::max<int32_t>(int32_t(dst_size.h) - indent, 1);
    int32_t num_v = std::max<int32_t>(int32_t(dst_size.v) - indent, 1);
    int32_t den_h = src_size.h, den_v = src_size.v;
    // ratio_v < ratio_h  ⇔  num_v × den_h < num_h × den_v (both denominators positive).
    bool take_v = num_v * den_h < num_h * den_v; // a tie keeps ratio_h
    int32_t num = take_v ? num_v : num_h;
    int32_t den = take_v ? den_v : den_h;
    if (num > den)
        reduction = {1, 1};
    else
        reduction = {int16_t(num), int16_t(den)};
}

} // namespace tamrin
