#pragma once
// The distance field of outline and glow: for every pixel of a box, its distance to the nearest
// letter pixel in twelfths of a pixel (12 per straight step, 17 per diagonal step, partial
// coverage counting as a fraction of a step), by sweeps of one-dimensional scans along rows,
// columns, diagonals and anti-diagonals, each walked forward and back. Lines of any length are
// scanned; the scratch space grows with the box.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

namespace tamrin::content {

inline constexpr uint16_t DISTANCE_FAR = 65000;

struct a_span {
    int32_t a, b; // columns a..b − 1
};

// A distance map over a box of a coverage map the caller keeps (row y of the box at coverage +
// y × stride), row-major, width × height.
struct a_distance_field {
    int32_t width = 0, height = 0;
    const uint8_t* coverage = nullptr;
    int32_t stride = 0;
    // Distances at or above limit do not matter: only the pixels close enough to the letters to
    // come below it are scanned.
    uint32_t limit = DISTANCE_FAR;
    // Results. spans: per row, the pixels scanned; dist holds their distances (with no limit,
    // every pixel's; otherwise the others are left as they come).
    std::vector<std::vector<a_span>> spans;
    std::unique_ptr<uint16_t[]> dist;
};

// Fills field.dist and field.spans from the coverage.
void Calc_Glow_Distance(a_distance_field& field);

} // namespace tamrin::content
