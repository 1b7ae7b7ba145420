#pragma once
// Shared set-up of the effect and cache tests: pixel tables, the drawing layer, recording
// failure hooks, an empty art file set and a fresh render cache; small-picture helpers.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "art/art_file.h"
#include "effects/effects.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/gworld_owner.h"
#include "platform/pixmap.h"
#include "platform/pixmap_owner.h"

namespace tamrin::effects {

class Effects_Test : public ::testing::Test {
  protected:
    platform::a_fail_record fails;

    void SetUp() override {
        platform::Pixels_Init(nullptr);
        platform::Draw_Init(platform::a_draw_inputs{});
        fails.Install();
        art::OP_Init();
        art::Pixt_Cache_Init(art::PIXT_START_BUDGET);
        Cache_Init(4000000000LL, nullptr);
    }
    void TearDown() override {
        Cache_Shutdown();
        art::Pixt_Cache_Shutdown();
        art::OP_Stop();
        platform::Draw_Reset();
        platform::Fail_Reset();
        platform::Pixels_Shutdown();
    }
};

// A 32-bit world over (0, 0, h, w) whose pixels come from f(x, y).
template <typename F> platform::a_gworld_ptr Make_World32(int w, int h, F f) {
    platform::a_gworld_ptr g;
    EXPECT_EQ(platform::New_GWorld(MakeRect(0, 0, w, h), 32, nullptr, g), noErr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<platform::a_win_pixel32*>(platform::PixMap_Row(g->pix, y))[x] = f(x, y);
    return g;
}

// An 8-bit coverage world from rows of values.
inline platform::a_gworld_ptr Make_World8(const std::vector<std::vector<uint8_t>>& rows) {
    platform::a_gworld_ptr g;
    const int h = int(rows.size()), w = int(rows[0].size());
    EXPECT_EQ(platform::New_GWorld(MakeRect(0, 0, w, h), 8, platform::gray_ctable, g), noErr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            platform::PixMap_Row(g->pix, y)[x] = rows[size_t(y)][size_t(x)];
    return g;
}

inline platform::a_win_pixel32 Px32(const platform::a_gworld_rec* g, int x, int y) {
    return reinterpret_cast<const platform::a_win_pixel32*>(
        platform::PixMap_Row(g->pix, y))[x - g->pix.bounds.left];
}
inline int Px8(const platform::a_gworld_rec* g, int x, int y) {
    return platform::PixMap_Row(g->pix, y)[x - g->pix.bounds.left];
}

inline platform::a_win_pixel32 Px32(const platform::a_gworld_ptr& g, int x, int y) {
    return Px32(g.get(), x, y);
}
inline int Px8(const platform::a_gworld_ptr& g, int x, int y) {
    return Px8(g.get(), x, y);
}

// The rows of an 8-bit world as values, for whole-picture comparisons.
inline std::vector<std::vector<int>> Rows8(const platform::a_gworld_rec* g) {
    std::vector<std::vector<int>> out;
    const Rect b = g->pix.bounds;
    for (int y = b.top; y < b.bottom; ++y) {
        out.emplace_back();
        for (int x = b.left; x < b.right; ++x)
            out.back().push_back(Px8(g, x, y));
    }
    return out;
}
inline std::vector<std::vector<int>> Rows8(const platform::a_gworld_ptr& g) {
    return Rows8(g.get());
}

// A masked world of fore and mask over the bounds of the first of them.
inline platform::a_masked_gworld_owner MW_Of(platform::a_gworld_ptr fore,
                                             platform::a_gworld_ptr mask = nullptr) {
    platform::a_masked_gworld_owner mw;
    mw->bounds = fore ? fore->pix.bounds : mask->pix.bounds;
    platform::Set_MW_Fore(mw, std::move(fore));
    platform::Set_MW_Mask(mw, std::move(mask));
    return mw;
}

inline bool Same_Rect(const Rect& a, int left, int top, int right, int bottom) {
    return a.left == left && a.top == top && a.right == right && a.bottom == bottom;
}

} // namespace tamrin::effects
