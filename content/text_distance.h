#pragma once
// The distance field of outline and glow: for every pixel of a box, its distance to the nearest
// letter pixel in twelfths of a pixel (12 per straight step, 17 per diagonal step, partial
// coverage counting as a fraction of a step), by sweeps of one-dimensional scans along rows,
// columns, diagonals and anti-diagonals, each walked forward and back. Lines of any length are
// scanned; the scratch space grows with the box.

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
    // Distances at or above limit may be left at DISTANCE_FAR: only the pixels close enough to
    // the letters to come below it are scanned.
    uint32_t limit = DISTANCE_FAR;
};

// Fills field.dist from field.coverage (both width × height).
void Calc_Glow_Distance(a_distance_field& field);

} // namespace tamrin::content
