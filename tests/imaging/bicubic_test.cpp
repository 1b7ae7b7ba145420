#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/scale_bicubic.h"
#include "imaging/transfer.h"
#include "pix_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

using Bicubic = ImagingTest;
Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}
} // namespace

TEST_F(Bicubic, reads_only_the_source_rectangle) {
    // catches: the filter reaching pixels outside the source rectangle (or map), which bleeds borders into
    // crops
    a_test_map src(32, 6, 6);
    src.Fill(Bgra(255, 0, 0, 255));
    const uint32_t grey = Bgra(100, 100, 100, 255);
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            Row_Put(Pix_Row(src.pix, y), x, 32, grey);
    for (Rect dst_rect : {R(0, 0, 10, 10), R(0, 0, 3, 2)}) {
        a_test_map dst(32, 10, 10);
        Pix_To_Pix(src.pix, dst.pix, R(1, 1, 5, 5), dst_rect, ditherCopy, nullptr);
        for (int y = dst_rect.top; y < dst_rect.bottom; ++y)
            for (int x = dst_rect.left; x < dst_rect.right; ++x)
                ASSERT_EQ(dst.At(x, y), grey) << x << "," << y;
        if (dst_rect.right < 10) {
            EXPECT_EQ(dst.At(dst_rect.right, 0), 0u) << "wrote past the rectangle";
        }
    }
    // A crop hanging over the map's edges reads only what exists.
    a_test_map small(8, 4, 4), out(8, 9, 9);
    small.Fill(60);
    Bicubic_Blt(small.pix, out.pix, R(-3, -3, 4, 4), R(-2, -2, 11, 11));
    for (uint32_t v : out.All())
        ASSERT_EQ(v, 60u);
}

TEST_F(Bicubic, follows_a_ramp) {
    // catches: resampling that overshoots its byte range or reverses a gradient
    a_test_map src(8, 8, 1), dst(8, 29, 3);
    src.Set({0, 36, 73, 109, 146, 182, 219, 255});
    Bicubic_Blt(src.pix, dst.pix, R(0, 0, 8, 1), R(0, 0, 29, 3));
    std::vector<uint32_t> row = dst.Row(1);
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_GE(row[i], row[i - 1]) << i;
    EXPECT_LT(row.front(), 10u);
    EXPECT_GT(row.back(), 245u);
    EXPECT_EQ(dst.Row(0), row);
}

TEST_F(Bicubic, eight_bit_source_shows_its_table_colours) {
    // catches: resampling an indexed picture into colour as raw index values instead of its table's colours
    a_test_map src(8, 3, 3, 0, 0, gray_ctable), dst(32, 7, 7);
    src.Fill(10); // gray_ctable shows index 10 as grey 245
    Pix_To_Pix(src.pix, dst.pix, R(0, 0, 3, 3), R(0, 0, 7, 7), ditherCopy, nullptr);
    for (uint32_t v : dst.All())
        ASSERT_EQ(v, Bgra(245, 245, 245));
}
