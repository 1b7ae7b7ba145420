#include "art/art_file.h"
#include "art/pixt_cache.h"
#include "platform/fail.h"
#include "tests/art/art_image.h"

#include <gtest/gtest.h>

using namespace tamrin::platform;
using namespace tamrin::art;

namespace {

constexpr int GRAY = 1 << PIXT_GRAY;
constexpr int GRAY2 = 1 << PIXT_GRAY2;
constexpr int TRANSPARENT = 1 << PIXT_TRANSPARENT;

// A 10 × 10 8-bit picture of 100 bytes, every pixel `value`.
a_test_item Picture(int16_t c, int value) {
    return {{11, 0, c, 0}, Build_Pixt(10, 10, 10, 0, 8, std::vector<uint8_t>(100, uint8_t(value)))};
}

class Pixt_Cache : public testing::Test {
  protected:
    void SetUp() override {
        OP_Init();
        Pixels_Init(nullptr);
        Pixt_Cache_Init(PIXT_START_BUDGET);
        fails.Install();
    }
    void TearDown() override {
        Pixt_Cache_Shutdown();
        OP_Stop();
        Pixels_Shutdown();
        Fail_Reset();
    }
    void Open(const std::vector<a_test_item>& items) {
        ASSERT_EQ(OP_OpenMemory(Build_Art(items), "art"), OPEN_OKAY);
    }
    // The first pixel, read under a lock; −1 when the picture cannot be locked.
    static int First_Pixel(a_pixt& p) {
        if (!Pixt_Lock(p)) return -1;
        int v = p.pixmap.baseAddr[0];
        Pixt_Unlock(p);
        return v;
    }
    a_fail_record fails;
};

} // namespace

TEST_F(Pixt_Cache, loads_header_mode_and_colour_table) {
    // catches: gray flags mapped to the wrong table, transparent mode lost, bounds or row bytes
    // not those of the item, pixels reachable while the picture is unlocked
    struct {
        int flags, depth;
        CTabHandle* table;
        int16_t mode;
    } rows[] = {
        {GRAY, 8, &gray_ctable, PIXT_MODE_COPY},
        {GRAY2 | TRANSPARENT, 8, &gray_ctable2, PIXT_MODE_TRANSPARENT},
        {0, 8, nullptr, PIXT_MODE_COPY},
        {GRAY, 16, nullptr, PIXT_MODE_COPY}, // gray flags mean nothing above 8 bits
    };
    for (const auto& r : rows) {
        OP_Init();
        int rowbytes = 3 * r.depth / 8 + 1;
        Open({{{11, 0, 1, 0},
               Build_Pixt(rowbytes, 3, 2, r.flags, r.depth,
                          std::vector<uint8_t>(size_t(2 * rowbytes), 0x40))}});
        a_pixt p;
        ASSERT_TRUE(KPixt_Load({11, 0, 1, 0}, p));
        EXPECT_EQ(p.pixmap.pmTable, r.table ? *r.table : nullptr);
        EXPECT_EQ(p.mode, r.mode);
        EXPECT_EQ(p.pixmap.pixelSize, r.depth);
        EXPECT_EQ(PixMap_RowBytes(p.pixmap), rowbytes);
        EXPECT_EQ(p.pixmap.bounds.bottom, 2);
        EXPECT_EQ(p.pixmap.bounds.right, 3);
        EXPECT_EQ(p.pixmap.baseAddr, nullptr);
        EXPECT_EQ(First_Pixel(p), 0x40);
        EXPECT_EQ(p.pixmap.baseAddr, nullptr);
    }
    EXPECT_EQ(fails.missing_keys, 0);
}

TEST_F(Pixt_Cache, missing_or_damaged_pictures_are_reported_missing) {
    // catches: a damaged picture reaching the pixel conversion or ending the program
    // instead of taking the missing-key path
    std::vector<uint8_t> short_packbits = {12, 0, 0, 0, 0x81, 7}; // 12 bytes wanted, run of 128
    Open({
        {{11, 0, 1, 0}, Build_Pixt(3, 3, 4, 0, 24, std::vector<uint8_t>(12))},       // depth 24
        {{11, 0, 2, 0}, Build_Pixt(3, 3, 4, 1 << PIXT_PACKBITS, 8, short_packbits)}, // overrun
        {{11, 0, 3, 0}, Build_Pixt(3, 3, 4, 0, 8, std::vector<uint8_t>(11))},        // short
        {{11, 0, 4, 0}, {0, 3}},                                                     // no header
    });
    int16_t keys[] = {1, 2, 3, 4, 5};
    for (int16_t c : keys) {
        a_pixt p;
        EXPECT_FALSE(KPixt_Load({11, 0, c, 0}, p)) << c;
        EXPECT_EQ(p.bits, nullptr) << c;
        EXPECT_FALSE(Pixt_Lock(p)) << c;
    }
    EXPECT_EQ(fails.missing_keys, 5);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Pixt_Cache, budget_drops_least_recently_locked_and_reloads_on_lock) {
    // catches: eviction by load order instead of last use, a dropped picture not decoded again
    // on its next lock, or the reloaded picture no longer counted against the budget
    Open({Picture(1, 11), Picture(2, 22), Picture(3, 33), Picture(4, 44)});
    Pixt_Set_Budget(300);
    a_pixt p[4];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(KPixt_Load({11, 0, int16_t(i + 1), 0}, p[i]));
        Pixt_Purge(p[i]);
    }
    EXPECT_EQ(g_discard.used, 300);
    EXPECT_EQ(First_Pixel(p[0]), 11); // 1 is now the most recently used
    ASSERT_TRUE(KPixt_Load({11, 0, 4, 0}, p[3]));
    Pixt_Purge(p[3]);
    EXPECT_TRUE(p[1].dropped);
    EXPECT_FALSE(p[0].dropped || p[2].dropped || p[3].dropped);
    EXPECT_EQ(g_discard.used, 300);

    EXPECT_EQ(First_Pixel(p[1]), 22); // decoded again; 3 is now the oldest
    EXPECT_TRUE(p[2].dropped);
    EXPECT_EQ(g_discard.used, 300);
    EXPECT_EQ(fails.missing_keys, 0);
}

TEST_F(Pixt_Cache, locked_pictures_are_never_dropped) {
    // catches: a locked picture's pixels freed under its user, or the eviction loop spinning
    // when every listed picture is locked
    Open({Picture(1, 11), Picture(2, 22), Picture(3, 33)});
    Pixt_Set_Budget(150);
    a_pixt p[3];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(KPixt_Load({11, 0, int16_t(i + 1), 0}, p[i]));
        ASSERT_TRUE(Pixt_Lock(p[i]));
        Pixt_Purge(p[i]);
    }
    ASSERT_TRUE(KPixt_Load({11, 0, 3, 0}, p[2]));
    Pixt_Purge(p[2]); // over budget with nothing to drop: still listed
    EXPECT_EQ(g_discard.used, 300);
    EXPECT_FALSE(p[0].dropped || p[1].dropped || p[2].dropped);
    EXPECT_EQ(p[0].pixmap.baseAddr[99], 11);

    Pixt_Unlock(p[0]);
    a_pixt extra;
    ASSERT_TRUE(KPixt_Load({11, 0, 1, 0}, extra));
    Pixt_Purge(extra); // now 1 can go, and 3 after it (both unlocked), never 2
    EXPECT_TRUE(p[0].dropped);
    EXPECT_TRUE(p[2].dropped);
    EXPECT_FALSE(p[1].dropped);
    EXPECT_EQ(p[1].pixmap.baseAddr[0], 22);
    Pixt_Unlock(p[1]);
}

TEST_F(Pixt_Cache, no_purge_and_unload_leave_the_list) {
    // catches: a picture taken back from the cache still counted or still dropped later
    Open({Picture(1, 11), Picture(2, 22)});
    Pixt_Set_Budget(100);
    a_pixt a, b;
    ASSERT_TRUE(KPixt_Load({11, 0, 1, 0}, a));
    Pixt_Purge(a);
    Pixt_NoPurge(a);
    EXPECT_EQ(g_discard.used, 0);
    ASSERT_TRUE(KPixt_Load({11, 0, 2, 0}, b));
    Pixt_Purge(b);
    Pixt_Purge(b); // listing twice counts once
    EXPECT_EQ(g_discard.used, 100);
    Pixt_Unload(b);
    EXPECT_EQ(g_discard.used, 0);
    EXPECT_EQ(g_discard.first, nullptr);
    EXPECT_FALSE(a.dropped);
    EXPECT_EQ(First_Pixel(a), 11);
}

TEST_F(Pixt_Cache, use_stamps_wrap_to_one_without_changing_the_order) {
    // catches: eviction by smallest stamp, which drops the freshest picture once stamps wrap
    Open({Picture(1, 11), Picture(2, 22), Picture(3, 33)});
    Pixt_Set_Budget(200);
    g_discard.nextref = UINT32_MAX;
    a_pixt p[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(KPixt_Load({11, 0, int16_t(i + 1), 0}, p[i]));
        Pixt_Purge(p[i]);
    }
    EXPECT_EQ(p[1].ref, 1u); // the stamp after 4,294,967,295
    EXPECT_TRUE(p[0].dropped);
    EXPECT_FALSE(p[1].dropped || p[2].dropped);
}
