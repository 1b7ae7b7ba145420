#pragma once
// The Catmull-Rom cubic (a = −0.5) shared by the resamplers: weight of a tap at distance x.
#include <cmath>

namespace tamrin::imaging {

inline double Cubic_Weight(double x) {
    x = std::fabs(x);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    if (x < 2) return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    return 0;
}

} // namespace tamrin::imaging
