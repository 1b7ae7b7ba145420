#include "art/art_file.h"
#include "art/art_subset.h"
#include "art/pixt_cache.h"
#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/pixmap.h"
#include "platform/fail.h"
#include "tests/art/art_image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

using namespace tamrin::platform;
using namespace tamrin::platform::qt;
using namespace tamrin::art;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
    std::vector<uint8_t> out;
    for (int x : v)
        out.push_back(uint8_t(x));
    return out;
}

std::vector<a_test_item> Three_Items() {
    return {{{11, 0, 1, 0}, Bytes({1, 2, 3})}, {{11, 0, 2, 0}, Bytes({4})}, {{12, 5, 0, 0}, Bytes({})}};
}

std::string Write_Temp(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

class OP_Files : public testing::Test {
  protected:
    void SetUp() override { OP_Init(); }
    void TearDown() override { OP_Stop(); }
};

std::vector<uint8_t> Item_Bytes(const a_keyset& key) {
    uint32_t len = 0;
    uint8_t* p = OP_Lock(key, &len);
    std::vector<uint8_t> out;
    if (p) out.assign(p, p + len);
    OP_Unlock(p);
    return out;
}

} // namespace

TEST(Art_Key, compares_parts_in_order_as_signed_numbers) {
    // catches: keys compared as unsigned numbers or with the parts in the wrong order
    struct {
        a_keyset x, y;
        int want;
    } rows[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 0},           {{1, -1, 0, 0}, {1, 0, 0, 0}, -1}, // negative sorts first
        {{2, 0, 0, 0}, {1, 9, 9, 9}, 1}, // a outranks every later part
        {{1, 2, 3, -32768}, {1, 2, 3, 32767}, -1}, {{1, 2, 4, 0}, {1, 2, 3, 9}, 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Compare_Keys(r.x, r.y), r.want);
        EXPECT_EQ(Compare_Keys(r.y, r.x), -r.want);
    }
    EXPECT_TRUE(Is_Multiple_Key({11, 0, WILDCARD, 0}));
    EXPECT_FALSE(Is_Multiple_Key({11, 0, 31999, 0}));
}

TEST_F(OP_Files, opens_a_valid_file_and_hands_out_item_bytes) {
    // catches: items read from the wrong position or with the wrong length
    ASSERT_EQ(OP_OpenMemory(Build_Art(Three_Items()), "main"), OPEN_OKAY);
    EXPECT_EQ(Item_Bytes({11, 0, 1, 0}), Bytes({1, 2, 3}));
    EXPECT_EQ(Item_Bytes({11, 0, 2, 0}), Bytes({4}));
    EXPECT_TRUE(OP_Exists({12, 5, 0, 0}));
    EXPECT_EQ(OP_Size({12, 5, 0, 0}), 0u);
    EXPECT_FALSE(OP_Exists({11, 0, 3, 0}));
    EXPECT_EQ(OP_Lock({11, 0, 3, 0}), nullptr);
}

TEST_F(OP_Files, refuses_damaged_files) {
    // catches: a damaged header or map accepted, so that a later lock reads outside the file
    using a_damage = std::function<void(std::vector<uint8_t>&)>;
    struct {
        const char* what;
        a_damage damage;
    } rows[] = {
        {"signature", [](auto& v) { v[1] = 'e'; }},
        {"version 2", [](auto& v) { Set32(v, 4, 2); }},
        {"stored size one too large", [](auto& v) { Set32(v, 8, int64_t(v.size()) + 1); }},
        {"file one byte longer", [](auto& v) { v.push_back(0); }},
        {"truncated in the map",
         [](auto& v) {
             v.resize(40);
             Set32(v, 8, 40);
         }},
        {"truncated header", [](auto& v) { v.resize(13); }},
        {"keys out of order", [](auto& v) { v[Map_Entry(1) + 5] = 0; }}, // (11,0,0,0) after (11,0,1,0)
        {"duplicate keys", [](auto& v) { v[Map_Entry(1) + 5] = 1; }},
        {"item inside the map", [](auto& v) { Set32(v, Map_Pos(0), 20); }},
        {"item past the end", [](auto& v) { Set32(v, Map_Len(1), 2); }},
        {"negative length", [](auto& v) { Set32(v, Map_Len(0), -1); }},
        {"negative position", [](auto& v) { Set32(v, Map_Pos(0), -4); }},
        {"position + length overflows", [](auto& v) { Set32(v, Map_Len(0), 0x7FFFFFFF); }},
    };
    for (const auto& r : rows) {
        std::vector<uint8_t> v = Build_Art(Three_Items());
        r.damage(v);
        EXPECT_EQ(OP_OpenMemory(v, r.what), OPEN_INVALID) << r.what;
        EXPECT_EQ(OP_OpenFile(Write_Temp("damaged.ART4", v)), OPEN_INVALID) << r.what;
    }
    EXPECT_EQ(g_op.nfiles, 0);
}

TEST_F(OP_Files, open_results_for_missing_files_and_too_many) {
    // catches: a missing file reported as invalid, or a sixth file overwriting the list
    EXPECT_EQ(OP_OpenFile(testing::TempDir() + "no such file.ART4"), OPEN_NOTFOUND);
    std::string path = Write_Temp("good.ART4", Build_Art(Three_Items()));
    for (int i = 0; i < OP_MAX_FILES; ++i)
        ASSERT_EQ(OP_OpenFile(path), OPEN_OKAY);
    EXPECT_EQ(OP_OpenFile(path), OPEN_TOOMANY);
    EXPECT_EQ(Item_Bytes({11, 0, 1, 0}), Bytes({1, 2, 3}));
}

TEST_F(OP_Files, open_first_prefers_invalid_over_not_found) {
    // catches: a damaged main file followed by a drive without the file reported as "not found"
    std::vector<uint8_t> bad = Build_Art(Three_Items());
    bad[0] = 'X';
    std::string damaged = Write_Temp("damaged_main.ART4", bad);
    std::string good = Write_Temp("good_main.ART4", Build_Art(Three_Items()));
    std::string absent = testing::TempDir() + "absent.ART4";
    struct {
        std::vector<std::string> paths;
        a_openfile_result want;
    } rows[] = {
        {{damaged, absent}, OPEN_INVALID},
        {{absent, damaged, absent}, OPEN_INVALID},
        {{absent, absent}, OPEN_NOTFOUND},
        {{damaged, good, absent}, OPEN_OKAY},
        {{}, OPEN_NOTFOUND},
    };
    for (const auto& r : rows) {
        OP_Init();
        EXPECT_EQ(OP_Open_First(r.paths), r.want) << r.paths.size();
        EXPECT_EQ(g_op.nfiles, r.want == OPEN_OKAY ? 1 : 0) << r.paths.size();
    }
}

TEST_F(OP_Files, patch_file_overrides_main_file) {
    // catches: files searched oldest first, or a key missing from the patch not found in the main file
    ASSERT_EQ(OP_OpenMemory(Build_Art(Three_Items()), "main"), OPEN_OKAY);
    ASSERT_EQ(OP_OpenMemory(Build_Art({{{11, 0, 2, 0}, Bytes({9, 9})}}), "patch"), OPEN_OKAY);
    EXPECT_EQ(Item_Bytes({11, 0, 2, 0}), Bytes({9, 9}));
    EXPECT_EQ(Item_Bytes({11, 0, 1, 0}), Bytes({1, 2, 3}));
}

TEST_F(OP_Files, locks_at_most_three_items) {
    // catches: a fourth lock overwriting a held block, or an unlock that does not free its slot
    ASSERT_EQ(OP_OpenMemory(Build_Art(Three_Items()), "main"), OPEN_OKAY);
    a_fail_record fails;
    fails.Install();
    uint8_t* p[4];
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(p[i] = OP_Lock({11, 0, 1, 0}), nullptr);
    EXPECT_EQ(p[3] = OP_Lock({11, 0, 2, 0}), nullptr);
    EXPECT_EQ(fails.internal_errors, 1);
    Fail_Reset();
    EXPECT_EQ(p[0][0], 1);
    OP_Unlock(p[1]);
    EXPECT_EQ(p[1], nullptr);
    ASSERT_NE(p[3] = OP_Lock({11, 0, 2, 0}), nullptr);
    EXPECT_EQ(p[3][0], 4);
    EXPECT_EQ(p[2][2], 3);
}

TEST_F(OP_Files, empty_map_finds_nothing_and_defers_to_older_files) {
    // catches: the binary search reading entry 0 of an empty map
    ASSERT_EQ(OP_OpenMemory(Build_Art(Three_Items()), "main"), OPEN_OKAY);
    ASSERT_EQ(OP_OpenMemory(Build_Art({}), "empty patch"), OPEN_OKAY);
    a_map_place place = Map_Find1(1, {11, 0, 1, 0});
    EXPECT_FALSE(place.found);
    EXPECT_EQ(place.index, 1);
    EXPECT_EQ(Item_Bytes({11, 0, 1, 0}), Bytes({1, 2, 3}));
    a_subset s;
    Subset_Init(s, {11, 0, WILDCARD, 0});
    EXPECT_EQ(Subset_Count(s), 2); // served by the main file
    OP_Init();
    ASSERT_EQ(OP_OpenMemory(Build_Art({}), "empty"), OPEN_OKAY);
    Subset_Init(s, {WILDCARD, 0, 0, 0});
    EXPECT_EQ(Subset_Count(s), 0);
    a_keyset k{1, 1, 1, 1};
    EXPECT_FALSE(Subset_GetKey(s, 1, k));
    EXPECT_TRUE(Is_Null_Key(k));
}

TEST_F(OP_Files, insertion_point_is_the_first_greater_entry) {
    // catches: a key above every entry answering the last entry as its insertion point
    ASSERT_EQ(OP_OpenMemory(Build_Art(Three_Items()), "main"), OPEN_OKAY);
    struct {
        a_keyset key;
        bool found;
        int index;
    } rows[] = {
        {{0, 0, 0, 0}, false, 1}, {{11, 0, 1, 0}, true, 1},  {{11, 0, 1, 1}, false, 2},
        {{12, 5, 0, 0}, true, 3}, {{12, 5, 0, 1}, false, 4}, {{13, 0, 0, 0}, false, 4},
    };
    for (const auto& r : rows) {
        a_map_place p = Map_Find1(0, r.key);
        EXPECT_EQ(p.found, r.found) << r.key.a << "." << r.key.d;
        EXPECT_EQ(p.index, r.index) << r.key.a << "." << r.key.d;
    }
}

TEST_F(OP_Files, subset_enumerates_a_group_in_key_order) {
    // catches: wrong prefix level, items of the next group counted, GetKey off by one
    std::vector<a_test_item> items = {
        {{2, 0, 0, 0}, {}}, {{2, 1, 0, 0}, {}}, {{2, 1, 3, 0}, {}},
        {{2, 1, 7, 0}, {}}, {{2, 2, 0, 0}, {}}, {{3, 1, 0, 0}, {}},
    };
    ASSERT_EQ(OP_OpenMemory(Build_Art(items), "main"), OPEN_OKAY);
    struct {
        a_keyset pattern;
        int count;
        a_keyset first;
    } rows[] = {
        {{2, WILDCARD, 0, 0}, 5, {2, 0, 0, 0}}, {{2, 1, WILDCARD, 0}, 3, {2, 1, 0, 0}},
        {{2, 1, 7, WILDCARD}, 1, {2, 1, 7, 0}}, {{WILDCARD, 0, 0, 0}, 6, {2, 0, 0, 0}},
        {{4, WILDCARD, 0, 0}, 0, {0, 0, 0, 0}}, {{2, 1, 7, 0}, 0, {0, 0, 0, 0}}, // no wildcard: nothing
    };
    for (const auto& r : rows) {
        a_subset s;
        Subset_Init(s, r.pattern);
        EXPECT_EQ(Subset_Count(s), r.count) << r.pattern.a << "." << r.pattern.b;
        a_keyset k;
        Subset_GetKey(s, 1, k);
        EXPECT_TRUE(Equal_Keys(k, r.first)) << r.pattern.a << "." << r.pattern.b;
        EXPECT_FALSE(Subset_GetKey(s, r.count + 1, k));
    }
    a_subset s;
    Subset_Init(s, {2, 1, WILDCARD, 0});
    a_keyset k;
    ASSERT_TRUE(Subset_GetKey(s, 3, k));
    EXPECT_TRUE(Equal_Keys(k, {2, 1, 7, 0}));
}

TEST_F(OP_Files, subset_served_by_one_file_only) {
    // catches: a group merged across files, or the patch ignored for a group it holds
    std::vector<a_test_item> main = {
        {{8, 0, 1, 0}, {}}, {{8, 0, 2, 0}, {}}, {{8, 0, 3, 0}, {}}, {{10, 0, 1, 0}, {}}};
    ASSERT_EQ(OP_OpenMemory(Build_Art(main), "main"), OPEN_OKAY);
    ASSERT_EQ(OP_OpenMemory(Build_Art({{{8, 0, 9, 0}, {}}, {{11, 0, 0, 0}, {}}}), "patch"), OPEN_OKAY);
    a_subset s;
    Subset_Init(s, {8, 0, WILDCARD, 0});
    EXPECT_EQ(s.filex, 1);
    EXPECT_EQ(Subset_Count(s), 1);
    Subset_Init(s, {10, 0, WILDCARD, 0});
    EXPECT_EQ(s.filex, 0);
    EXPECT_EQ(Subset_Count(s), 1);
}

TEST_F(OP_Files, subset_at_map_end_skips_lower_entries) {
    // catches: the last entry counted for a group it sorts below (negative part, key past the end)
    std::vector<a_test_item> items = {{{8, 0, 0, 0}, {}}, {{9, 1, -5, 0}, {}}};
    ASSERT_EQ(OP_OpenMemory(Build_Art(items), "main"), OPEN_OKAY);
    a_subset s;
    Subset_Init(s, {9, 1, WILDCARD, 0}); // search key (9, 1, 0, 0) is above every entry
    EXPECT_EQ(Subset_Count(s), 0);
}

TEST(Art_Fixtures, decode_every_item) {
    // catches: a real file (plain, PackBits, LZW and JPEG pictures at 8, 16 and 32 bits, a palette,
    // a sound) refused, or a picture of it not decoding
    a_fail_record fails;
    fails.Install();
    Pixels_Init(nullptr);
    Codec_Init(Qt_Image_Codec(), a_codec_limits{4096, 4096, 4096 * 4096});
    Pixt_Cache_Init(PIXT_START_BUDGET);
    OP_Init();
    ASSERT_EQ(OP_OpenFile(std::string(TAMRIN_FIXTURES) + "/art/mixed.ART4"), OPEN_OKAY);
    a_subset all;
    Subset_Init(all, {WILDCARD, 0, 0, 0});
    ASSERT_EQ(Subset_Count(all), 7);
    int pictures = 0;
    for (int i = 1; i <= Subset_Count(all); ++i) {
        a_keyset k;
        ASSERT_TRUE(Subset_GetKey(all, i, k));
        if (k.a == 4 || k.a == 6) continue;
        a_pixt p;
        EXPECT_TRUE(KPixt_Load(k, p) && Pixt_Lock(p)) << k.a << "." << k.b << "." << k.c;
        ++pictures;
    }
    EXPECT_EQ(pictures, 5);
    // The one-symbol file as a patch: it serves class 11 alone and every other class defers.
    ASSERT_EQ(OP_OpenFile(std::string(TAMRIN_FIXTURES) + "/art/one_symbol.ART4"), OPEN_OKAY);
    Subset_Init(all, {11, WILDCARD, 0, 0});
    EXPECT_EQ(Subset_Count(all), 1);
    Subset_Init(all, {12, WILDCARD, 0, 0});
    EXPECT_EQ(Subset_Count(all), 1);
    EXPECT_EQ(all.filex, 0);
    a_pixt symbol;
    ASSERT_TRUE(KPixt_Load({11, 0, 1, 0}, symbol) && Pixt_Lock(symbol));
    EXPECT_EQ(symbol.pixmap.baseAddr[0], 0x10); // the example of the format page
    EXPECT_EQ(symbol.pixmap.baseAddr[1], 0x20);
    Pixt_Unlock(symbol);
    EXPECT_EQ(fails.missing_keys, 0);
    OP_Stop();
    Pixt_Cache_Shutdown();
    Codec_Shutdown();
    Pixels_Shutdown();
    Fail_Reset();
}
