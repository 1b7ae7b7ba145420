#include "imaging/matrix.h"

#include <algorithm>
#include <cmath>

namespace tamrin::imaging {

namespace {

void Pre_Multiply(a_matrix& m, const a_matrix& op) {
    a_matrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = op.m[i][0] * m.m[0][j] + op.m[i][1] * m.m[1][j] + op.m[i][2] * m.m[2][j];
    m = r;
}

a_matrix Make(double a, double b, double c, double d, double e, double f) {
    return a_matrix{{{a, b, c}, {d, e, f}, {0, 0, 1}}};
}

int32_t Snap_Floor(double v) {
    return static_cast<int32_t>(std::floor(v + 1e-6));
}
int32_t Snap_Ceil(double v) {
    return static_cast<int32_t>(std::ceil(v - 1e-6));
}

} // namespace

void Matrix_Identity(a_matrix& m) {
    m = Make(1, 0, 0, 0, 1, 0);
}

void Matrix_Scale(a_matrix& m, double sx, double sy) {
    Pre_Multiply(m, Make(sx, 0, 0, 0, sy, 0));
}

void Matrix_Rotate(a_matrix& m, double degrees) {
    const double t = degrees * 3.14159265358979323846 / 180.0, c = std::cos(t), s = std::sin(t);
    // y points down: a counter-clockwise turn takes (1, 0) to (cos, −sin).
    Pre_Multiply(m, Make(c, s, 0, -s, c, 0));
}

void Matrix_Translate(a_matrix& m, double dx, double dy) {
    Pre_Multiply(m, Make(1, 0, dx, 0, 1, dy));
}

void Matrix_Map_Point(const a_matrix& m, double x, double y, double& ox, double& oy) {
    double w = m.m[2][0] * x + m.m[2][1] * y + m.m[2][2];
    if (w == 0) w = 1;
    ox = (m.m[0][0] * x + m.m[0][1] * y + m.m[0][2]) / w;
    oy = (m.m[1][0] * x + m.m[1][1] * y + m.m[1][2]) / w;
}

bool Matrix_Invert(const a_matrix& a, a_matrix& inv) {
    const auto& m = a.m;
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    if (std::fabs(det) < 1e-12) return false;
    const double k = 1.0 / det;
    inv.m[0][0] = c00 * k;
    inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k;
    inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k;
    inv.m[1][0] = c01 * k;
    inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k;
    inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k;
    inv.m[2][0] = c02 * k;
    inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k;
    inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k;
    return true;
}

Rect Matrix_Map_Rect(const a_matrix& m, const Rect& r) {
    double xs[4], ys[4];
    Matrix_Map_Point(m, r.left, r.top, xs[0], ys[0]);
    Matrix_Map_Point(m, r.right, r.top, xs[1], ys[1]);
    Matrix_Map_Point(m, r.left, r.bottom, xs[2], ys[2]);
    Matrix_Map_Point(m, r.right, r.bottom, xs[3], ys[3]);
    return MakeRect(Snap_Floor(*std::min_element(xs, xs + 4)), Snap_Floor(*std::min_element(ys, ys + 4)),
                    Snap_Ceil(*std::max_element(xs, xs + 4)), Snap_Ceil(*std::max_element(ys, ys + 4)));
}

} // namespace tamrin::imaging
