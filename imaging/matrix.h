#pragma once
// 3 × 3 transformation matrices for drawing a picture through scale, rotation and translation.
// A matrix maps source pixel coordinates to destination coordinates: (x', y', w') = M (x, y, 1).
// Each helper applies its operation after those already in the matrix (M := op × M).

#include "platform/types.h"

namespace tamrin::imaging {

struct a_matrix {
    double m[3][3];
};

void Matrix_Identity(a_matrix& m);
void Matrix_Scale(a_matrix& m, double sx, double sy); // about the origin
// Counter-clockwise as seen on a screen whose y axis points down, about the origin.
void Matrix_Rotate(a_matrix& m, double degrees);
void Matrix_Translate(a_matrix& m, double dx, double dy);
void Matrix_Map_Point(const a_matrix& m, double x, double y, double& ox, double& oy);
// The inverse; false (m_inv untouched) when the matrix cannot be inverted.
bool Matrix_Invert(const a_matrix& m, a_matrix& m_inv);
// The smallest integer rectangle holding the four transformed corners of r (values within
// 1e-6 of a whole number count as that number).
Rect Matrix_Map_Rect(const a_matrix& m, const Rect& r);

} // namespace tamrin::imaging
