#pragma once
// Shape tests start from reset platform records, an empty mapping stack and a recording
// failure hook; pictures are 8-bit worlds filled with UNTOUCHED so that drawn black (0) and
// white (255) pixels can be told from pixels nothing touched.

#include <gtest/gtest.h>

#include <cstring>

#include "layouts/coord_mapping.h"
#include "layouts/unit_shape.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/platform_init.h"

namespace tamrin::layouts {

inline constexpr uint8_t UNTOUCHED = 77;

class Shape_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Platform_Reset();
        Mapping_Stack_Reset();
        fails.Install();
    }
    void TearDown() override {
        if (world) {
            platform::Pop_GWorld();
            platform::Dispose_GWorld(world);
        }
        Mapping_Stack_Reset();
        platform::Platform_Reset();
    }
    // An 8-bit world over bounds, every pixel UNTOUCHED, made the current target; black pen
    // on white.
    void Open_World(const Rect& bounds) {
        ASSERT_EQ(platform::New_GWorld(bounds, 8, nullptr, world), noErr);
        for (int32_t y = bounds.top; y < bounds.bottom; ++y)
            std::memset(platform::PixMap_Row(world->pix, y), UNTOUCHED, size_t(Rect_Width(bounds)));
        ASSERT_TRUE(platform::Push_GWorld(world));
        platform::PenNormal();
        platform::ForeColor(1);
        platform::BackColor(0);
    }
    uint8_t Pixel(int32_t h, int32_t v) const {
        return platform::PixMap_Row(world->pix, v)[h - world->pix.bounds.left];
    }
    bool Drawn(int32_t h, int32_t v) const { return Pixel(h, v) != UNTOUCHED; }
    // The smallest rectangle holding every pixel that is no longer UNTOUCHED.
    Rect Drawn_Bounds() const {
        Rect out = {0, 0, 0, 0};
        const Rect b = world->pix.bounds;
        for (int32_t v = b.top; v < b.bottom; ++v)
            for (int32_t h = b.left; h < b.right; ++h)
                if (Drawn(h, v)) UnionRect(out, MakeRect(h, v, h + 1, v + 1), out);
        return out;
    }
    platform::a_fail_record fails;
    platform::a_gworld_rec* world = nullptr;
};

// A mapping of scale mult with millimetre 0 at pixel 0.
inline a_coord_mapping Scale_Mapping(float mult) {
    a_coord_mapping m{};
    m.multx = m.multy = mult;
    return m;
}

} // namespace tamrin::layouts
