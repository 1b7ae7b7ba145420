#include "platform/gworld.h"
#include "platform/owner_internal.h"
#include "platform/pixel_cursor.h"
#include "platform/seed_fill.h"
#include "platform_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

class Seed_Fill : public Platform_Test {
  protected:
    void Make(const Rect& r, int16_t depth) {
        ASSERT_EQ(New_GWorld(r, depth, nullptr, world), noErr);
        ASSERT_EQ(New_PixMap(mask, r, 1, nullptr), noErr);
    }
    void TearDown() override {
        Dispose_GWorld(world);
        Dispose_PixMap(mask);
        Platform_Test::TearDown();
    }
    int32_t Count_Filled() {
        a_pix_cursor c;
        c.Init(mask);
        int32_t n = 0;
        for (int32_t y = mask.bounds.top; y < mask.bounds.bottom; ++y)
            for (int32_t x = mask.bounds.left; x < mask.bounds.right; ++x)
                n += c.GetBit(x, y);
        return n;
    }
    a_gworld_rec* world = nullptr;
    PixMap mask{};
};

TEST_F(Seed_Fill, single_colour_map_fills_everything) {
    // catches: bounds of the filled area off by one, or map coordinates confused with offsets
    Make(MakeRect(-3, 5, 17, 12), 16);
    PixMap16_Fill(world->pix, 0x1234);
    Rect bbox;
    EXPECT_EQ(SeedFill(world, mask, 0, 8, bbox), noErr);
    EXPECT_TRUE(EqualRect(bbox, world->pix.bounds));
    EXPECT_EQ(Count_Filled(), 20 * 7);
}

TEST_F(Seed_Fill, island_and_ignored_fourth_byte) {
    // catches: diagonal leaks out of a one-pixel island, or the alpha byte splitting a 32-bit area
    Make(MakeRect(0, 0, 5, 5), 32);
    a_pix_cursor c;
    c.Init(world->pix);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x)
            c.Put32(x, y, Make_Pixel32(9, 9, 9, uint8_t(x * 40)));
    c.Put32(2, 2, Make_Pixel32(1, 1, 1)); // the island
    Rect bbox;
    EXPECT_EQ(SeedFill(world, mask, 2, 2, bbox), noErr);
    EXPECT_TRUE(EqualRect(bbox, MakeRect(2, 2, 3, 3)));
    EXPECT_EQ(Count_Filled(), 1);
    PixMap_Zero(mask);
    EXPECT_EQ(SeedFill(world, mask, 0, 0, bbox), noErr); // alpha differs along each row
    EXPECT_EQ(Count_Filled(), 24);
}

TEST_F(Seed_Fill, fragmented_area_is_filled_completely) {
    // catches: a fixed 20,000-entry stack that overwrites its top entry and drops whole teeth
    // of a comb-shaped area (bucket fill leaves holes)
    const int32_t w = 16380, h = 41;
    Make(MakeRect(0, 0, w, h), 8);
    a_pix_cursor c;
    c.Init(world->pix);
    int32_t area = 0;
    // Even rows are bars; odd rows hold one-pixel teeth at even columns joining the bars.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            bool in = (y % 2 == 0) || (x % 2 == 0);
            c.Put8(x, y, in ? 3 : 200);
            area += in;
        }
    Rect bbox;
    EXPECT_EQ(SeedFill(world, mask, 0, 0, bbox), noErr);
    EXPECT_EQ(Count_Filled(), area);
    EXPECT_TRUE(EqualRect(bbox, world->pix.bounds));
}

TEST_F(Seed_Fill, bad_arguments_are_refused) {
    // catches: a seed outside the map read out of bounds, or an unsupported depth filled anyway
    Make(MakeRect(0, 0, 4, 4), 8);
    Rect bbox;
    EXPECT_EQ(SeedFill(world, mask, 4, 0, bbox), paramErr);
    EXPECT_TRUE(EmptyRect(bbox));
    EXPECT_EQ(Count_Filled(), 0);
    EXPECT_EQ(fails.internal_errors, 0);
    PixMap wrong{};
    ASSERT_EQ(New_PixMap(wrong, MakeRect(0, 0, 5, 4), 1, nullptr), noErr);
    EXPECT_EQ(SeedFill(world, wrong, 0, 0, bbox), paramErr); // mask of other bounds
    EXPECT_EQ(fails.internal_errors, 1);
    Dispose_PixMap(wrong);
    a_gworld_rec* one = nullptr;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 4, 4), 1, nullptr, one), noErr);
    EXPECT_EQ(SeedFill(one, mask, 0, 0, bbox), paramErr);
    EXPECT_EQ(fails.internal_errors, 2);
    Dispose_GWorld(one);
}

} // namespace
