#pragma once
// Shape tests start from reset platform records, an empty mapping stack and a recording
// failure hook; pictures are 8-bit worlds filled with UNTOUCHED so that drawn black (0) and
// white (255) pixels can be told from pixels nothing touched.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "layouts/coord_mapping.h"
#include "layouts/unit_shape.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/platform_init.h"
#include "platform/port_guard.h"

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
        Close_World();
        Mapping_Stack_Reset();
        platform::Platform_Reset();
    }
    // An 8-bit world over bounds, every pixel UNTOUCHED, made the current target; black pen
    // on white. A world opened before is closed first.
    void Open_World(const Rect& bounds) {
        Close_World();
        ASSERT_EQ(platform::New_GWorld(bounds, 8, nullptr, world), noErr);
        for (int32_t y = bounds.top; y < bounds.bottom; ++y)
            std::memset(platform::PixMap_Row(world->pix, y), UNTOUCHED, size_t(Rect_Width(bounds)));
        port = std::make_unique<platform::a_port_guard>(world);
        ASSERT_TRUE(port->ok());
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
    // The target goes back to what it was and the world is disposed of.
    void Close_World() {
        port.reset();
        world.reset();
    }
    platform::a_fail_record fails;
    platform::a_gworld_ptr world;
    std::unique_ptr<platform::a_port_guard> port; // world is the target while it is open
};

// A mapping of scale mult with millimetre 0 at pixel 0.
inline a_coord_mapping Scale_Mapping(float mult) {
    a_coord_mapping m{};
    m.multx = m.multy = mult;
    return m;
}

} // namespace tamrin::layouts
