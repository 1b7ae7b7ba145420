#pragma once
// The distance field of outline and glow: for every pixel of a box, its distance to the nearest
// letter pixel in twelfths of a pixel (12 per straight step, 17 per diagonal step, partial
// coverage counting as a fraction of a step), by six sweeps of one-dimensional scans. Lines of
// any length are scanned; the scratch space grows with them.

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace tamrin::content {

inline constexpr uint16_t DISTANCE_FAR = 65000;

// A coverage map and its distance map over the same box, row-major, width × height.
struct a_distance_field {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> coverage;
    std::vector<uint16_t> dist;
};

// Fills field.dist from field.coverage (both width × height).
void Calc_Glow_Distance(a_distance_field& field);
// One line of n pixels from index start, stride apart: pass 1 starts from "far", later passes
// keep the smaller of the old and the new distance.
void Scan_Line(a_distance_field& field, int32_t pass, int32_t start, int32_t stride, int32_t n, int32_t step);

} // namespace tamrin::content
