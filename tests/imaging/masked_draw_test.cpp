#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/masked_draw.h"
#include "imaging/transfer.h"
#include "pix_fixture.h"
#include "platform/region.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

using V = std::vector<uint32_t>;
Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}

// A current 32-bit target for the duration of a test.
class TargetTest : public ImagingTest {
  protected:
    void SetUp() override {
        ImagingTest::SetUp();
        ASSERT_EQ(New_GWorld(R(0, 0, 4, 3), 32, nullptr, target), noErr);
        Set_GWorld(target.get());
    }
    void TearDown() override {
        Set_GWorld(nullptr);
        ImagingTest::TearDown();
    }
    uint32_t At(int x, int y) const { return Row_Get(Pix_Row(target->pix, y), x, 32); }
    V Row(int y) const { return {At(0, y), At(1, y), At(2, y), At(3, y)}; }
    a_gworld_ptr target;
};

using Masked_Draw = TargetTest;
using Port_Clip = TargetTest;

} // namespace

TEST_F(Masked_Draw, copymask_blend_only_under_set_bits) {
    // catches: blending outside the mask, a full-opacity blend that darkens, or a wrong mixing amount
    struct Case {
        int percent;
        uint32_t expected;
    };
    for (Case c : {Case{100, Bgra(255, 255, 255)}, Case{50, Bgra(126, 126, 126)}}) {
        PixMap32_Fill(target->pix, Make_Pixel32(0, 0, 0));
        a_test_map pic(32, 2, 1, 10, 10), mask(1, 2, 1, 10, 10);
        pic.Fill(Bgra(255, 255, 255));
        mask.Set({1, 0});
        CopyMask_Blend(c.percent, pic.pix, mask.pix, R(1, 1, 3, 2), nullptr);
        EXPECT_EQ(Row(1), (V{0, c.expected, 0, 0})) << c.percent;
        EXPECT_EQ(Row(0), V(4, 0));
    }
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Masked_Draw, cached_masked_world_through_its_mask) {
    // catches: drawing a masked world without its coverage, at the wrong place, or drawing a null one
    a_masked_gworld_owner mw;
    Draw_Cached_MWorld(*mw, R(0, 0, 2, 1), nullptr);
    ASSERT_EQ(New_MW(R(0, 0, 2, 1), mw), noErr);
    Row_Put(Pix_Row(mw->fore->pix, 0), 0, 32, Bgra(255, 0, 0));
    Row_Put(Pix_Row(mw->fore->pix, 0), 1, 32, Bgra(0, 255, 0));
    Row_Put(Pix_Row(mw->mask->pix, 0), 0, 8, 255);
    Draw_Cached_MWorld(*mw, R(2, 2, 4, 3), nullptr);
    EXPECT_EQ(Row(2), (V{0, 0, Bgra(255, 0, 0), 0}));
    EXPECT_EQ(Row(0), V(4, 0));
}

TEST_F(Port_Clip, copy_honours_region_shape) {
    // catches: a world-to-world copy clipped by the region's bounding box instead of its exact shape
    a_gworld_ptr src;
    ASSERT_EQ(New_GWorld(R(0, 0, 4, 3), 32, nullptr, src), noErr);
    PixMap32_Fill(src->pix, Make_Pixel32(9, 9, 9));
    a_region a_rgn, b_rgn;
    RgnHandle a = &a_rgn, b = &b_rgn;
    SetRectRgn(a, 0, 0, 1, 3); // an L: the left column and the bottom row
    SetRectRgn(b, 0, 2, 4, 3);
    UnionRgn(a, b, a);
    Port_To_Port(src.get(), target.get(), R(0, 0, 4, 3), R(0, 0, 4, 3), srcCopy, a);
    const uint32_t s = Bgra(9, 9, 9);
    EXPECT_EQ(Row(0), (V{s, 0, 0, 0}));
    EXPECT_EQ(Row(1), (V{s, 0, 0, 0}));
    EXPECT_EQ(Row(2), (V{s, s, s, s}));
    Port_To_Port(src.get(), target.get(), R(0, 0, 4, 3), R(0, 0, 4, 3), blend, a); // only boolean modes
    EXPECT_EQ(fails.internal_errors, 1);
}
