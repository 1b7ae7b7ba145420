#pragma once
// Set-up of the canvas, border and stamp tests: pixel tables, drawing layer, recording failure
// hooks, the art files, the render cache and the stamp cache; small art files built in memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "art/art_file.h"
#include "decor/border.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "decor/stamp.h"
#include "art/art_image.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"

namespace tamrin::decor {

class Canvas_Test : public ::testing::Test {
  protected:
    platform::a_fail_record fails;

    void SetUp() override {
        platform::Pixels_Init(nullptr);
        platform::Draw_Init(platform::a_draw_inputs{});
        fails.Install();
        // JPEG art items decode through the codec
        platform::Codec_Init(platform::qt::Qt_Image_Codec(), platform::CODEC_DEFAULT_LIMITS);
        art::OP_Init();
        art::Pixt_Cache_Init(art::PIXT_START_BUDGET);
        effects::Cache_Init(4000000000LL, nullptr);
        Border_Init();
        Stamp_Cache_Init(100000000, nullptr);
    }
    void TearDown() override {
        Stamp_Cache_Shutdown();
        Border_Shutdown();
        effects::Cache_Shutdown();
        art::Pixt_Cache_Shutdown();
        art::OP_Stop();
        platform::Codec_Shutdown();
        platform::Draw_Reset();
        platform::Fail_Reset();
        platform::Pixels_Shutdown();
    }
};

// A plain 32-bit picture item whose pixel (x, y) is f(x, y) (stored a, r, g, b).
template <typename F> std::vector<uint8_t> Pixt32(int w, int h, F f) {
    std::vector<uint8_t> data;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const platform::a_win_pixel32 p = f(x, y);
            data.insert(data.end(), {p.a, p.r, p.g, p.b});
        }
    return art::Build_Pixt(w * 4, w, h, 0, 32, data);
}

inline std::vector<uint8_t> Solid32(int w, int h, platform::a_win_pixel32 c) {
    return Pixt32(w, h, [c](int, int) { return c; });
}

inline void Open_Items(std::vector<art::a_test_item> items) {
    std::sort(items.begin(), items.end(), [](const art::a_test_item& x, const art::a_test_item& y) {
        return art::Compare_Keys(x.key, y.key) < 0;
    });
    ASSERT_EQ(art::OP_OpenMemory(art::Build_Art(items), "test"), art::OPEN_OKAY);
}

inline platform::a_win_pixel32 At32(const platform::a_gworld_rec* g, int x, int y) {
    return reinterpret_cast<const platform::a_win_pixel32*>(
        platform::PixMap_Row(g->pix, y))[x - g->pix.bounds.left];
}

inline platform::a_win_pixel32 At32(const platform::a_gworld_ptr& g, int x, int y) {
    return At32(g.get(), x, y);
}

inline uint32_t Rgb(const platform::a_win_pixel32 p) {
    return p.raw & 0xFFFFFFu;
}
inline uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return platform::Make_Pixel32(r, g, b).raw & 0xFFFFFFu;
}

inline bool Bit1(const platform::PixMap& m, int x, int y) {
    return platform::PixMap_Row(m, m.bounds.top + y)[x >> 3] & (0x80 >> (x & 7));
}

} // namespace tamrin::decor
