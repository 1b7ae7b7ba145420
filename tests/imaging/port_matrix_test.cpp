#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/port_matrix.h"
#include "imaging/transform.h"
#include "pix_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

using Port_Matrix = ImagingTest;
using V = std::vector<uint32_t>;
Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}

struct a_test_world {
    a_gworld_ptr w;
    a_test_world(int depth, const Rect& r) {
        EXPECT_EQ(New_GWorld(r, depth, depth == 8 ? gray_ctable : nullptr, w), noErr);
    }
    uint32_t At(int x, int y) const {
        return Row_Get(Pix_Row(w->pix, y - w->pix.bounds.top), x - w->pix.bounds.left, w->pix.pixelSize);
    }
};

} // namespace

TEST_F(Port_Matrix, bounding_boxes) {
    // catches: rotating the wrong way on a y-down screen, or bounding boxes cut inside the transformed
    // corners
    struct Case {
        double sx, sy, degrees, dx, dy;
        Rect in, expected;
    };
    const Case cases[] = {
        {1, 1, 45, 0, 0, R(0, 0, 10, 10), R(0, -8, 15, 8)}, // counter-clockwise lifts the right side
        {-1, 1, 0, 0, 0, R(0, 0, 10, 5), R(-10, 0, 0, 5)},
        {2, 0.5, 90, 3, 4, R(0, 0, 10, 10), R(3, -16, 8, 4)}, // scale, then turn, then move
    };
    for (const Case& c : cases) {
        a_matrix m;
        Matrix_Identity(m);
        Matrix_Scale(m, c.sx, c.sy);
        Matrix_Rotate(m, c.degrees);
        Matrix_Translate(m, c.dx, c.dy);
        Rect got = Matrix_Map_Rect(m, c.in);
        EXPECT_TRUE(EqualRect(got, c.expected))
            << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
}

TEST_F(Port_Matrix, exact_placements_copy_pixels) {
    // catches: sampling off pixel centres (blurring a plain shift), or a quarter turn disagreeing with the
    // rotation of whole maps
    a_test_world src(8, R(0, 0, 3, 2));
    const V values = {10, 20, 30, 40, 50, 60};
    for (int i = 0; i < 6; ++i)
        Row_Put(Pix_Row(src.w->pix, i / 3), i % 3, 8, values[i]);

    a_test_world shifted(8, R(0, 0, 6, 4));
    a_matrix m;
    Matrix_Identity(m);
    Matrix_Translate(m, 2, 1);
    Port_To_Port_Matrix(src.w.get(), shifted.w.get(), R(0, 0, 3, 2), m, nullptr);
    EXPECT_EQ(shifted.At(2, 1), 10u);
    EXPECT_EQ(shifted.At(4, 2), 60u);
    EXPECT_EQ(shifted.At(1, 1), 0u);
    EXPECT_EQ(shifted.At(5, 1), 0u);

    a_test_world turned(8, R(0, 0, 2, 3));
    Matrix_Identity(m);
    Matrix_Rotate(m, 90);
    Matrix_Translate(m, 0, 3);
    Port_To_Port_Matrix(src.w.get(), turned.w.get(), R(0, 0, 3, 2), m, nullptr);
    a_pixmap_owner in, out;
    ASSERT_EQ(PixMap_Copy(src.w->pix, *in), noErr);
    ASSERT_EQ(PixMap_Rotate(NEAREST, false, 900, *in, *out), noErr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(turned.At(x, y), Row_Get(Pix_Row(*out, y), x, 8)) << x << "," << y;
}
