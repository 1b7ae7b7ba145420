#pragma once
// The integer and real helpers every module shares. Integer division truncates toward zero;
// products that can pass 32 bits are formed in 64 bits. Namespace tamrin, like types.h.

#include "platform/types.h"

namespace tamrin {

// a × b ÷ c, truncated toward zero (64-bit product). c = 0 answers 0.
int32_t Asm32_Fraction(int32_t a, int32_t b, int32_t c);

// outputC + ((inval − inputA) × (outputD − outputC)) div (inputB − inputA);
// outputD when inputA = inputB.
int32_t Interpolate(int32_t inval, int32_t inputA, int32_t inputB, int32_t outputC, int32_t outputD);
double InterpolateReal(double inval, double inputA, double inputB, double outputC, double outputD);

// Rounds halves away from zero (2.5 → 3, −2.5 → −3). Results beyond 32 bits are clamped.
int32_t Round(double x);

// Angles in tenths of a degree, any value (normalised into 0..3599 first).
int32_t Normalize_Angle(int32_t tenths);
// sin / cos × 16384 from the 901-entry quarter-wave table.
int32_t IntSin(int32_t tenths);
int32_t IntCos(int32_t tenths);
// Direction from a to b in tenths of a degree (0..3599), counter-clockwise from the positive
// horizontal axis with up on screen (v decreasing) positive. A vertical direction, including
// a = b, is 900 before the quadrant is applied.
int16_t SegmentAngle(Point a, Point b);

// Tenths of a millimetre to device dots: mmt × resolution ÷ 254 (truncating).
int16_t MMT_To_Dots(int16_t mmt, int32_t resolution);

// A 16-bit fraction num ÷ den.
struct a_reduction {
    int16_t num;
    int16_t den;
};

// The smaller of (dst − indent) ÷ src horizontally (h) and vertically (v), never above 1 ÷ 1.
// The fraction is (dst − indent) ÷ src of the chosen direction. A source size ≤ 0 in either
// direction gives 1 ÷ 1; a box with no room left after the indent gives 1 ÷ src (never 0 ÷ n,
// which would make later divisions by the numerator fail).
void Calc_Reduction(Point src_size, Point dst_size, int16_t indent, a_reduction& reduction);

} // namespace tamrin
