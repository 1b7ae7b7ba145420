#include "effects/render_cache.h"

#include "effects_fixture.h"
#include "platform/port_guard.h"
#include "tests/art/art_image.h"

#include <string>
#include <utility>

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::effects;

namespace {

// A pasted 4 × 4 picture inserted as a basis entry; answers its source.
a_source_desc Insert_Picture(uint8_t shade = 100) {
    a_source_desc src{};
    src.kind = SOURCE_CLIPBOARD;
    a_masked_gworld_owner body =
        MW_Of(Make_World32(4, 4, [&](int, int) { return Make_Pixel32(shade, shade, shade); }));
    Cache_Insert_External(src, body, nullptr);
    return src;
}

a_spec Spec_For(const a_source_desc& src, int darkness) {
    a_spec s;
    Null_Spec(s);
    s.source = src;
    s.darkness = int16_t(darkness);
    return s;
}

bool Cached(const a_source_desc& src, int darkness, a_cache_purpose purpose = FOR_SCREEN) {
    a_spec s = Spec_For(src, darkness);
    return Cache_Find(true, purpose, s) != 0;
}

int Render(const a_source_desc& src, int darkness, a_cache_purpose purpose = FOR_SCREEN) {
    a_spec s = Spec_For(src, darkness);
    a_cache_result c;
    EXPECT_TRUE(Cache_Get(purpose, s, c));
    return s.hintx;
}

} // namespace

using Cache_Lookup = Effects_Test;

TEST_F(Cache_Lookup, hint_and_purposes) {
    // catches: printing requests moving the caller's hint, or collage and screen results mixed
    const a_source_desc src = Insert_Picture();
    a_spec s = Spec_For(src, 30);
    a_cache_result c;
    ASSERT_TRUE(Cache_Get(FOR_PRINTING, s, c));
    EXPECT_EQ(s.hintx, 0);
    EXPECT_EQ(g_cache.highx, 2);
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s, c)); // found: the printer's entry serves the screen
    EXPECT_EQ(s.hintx, 2);
    EXPECT_EQ(g_cache.highx, 2);
    ASSERT_TRUE(Cache_Get(FOR_COLLAGE, s, c));
    EXPECT_EQ(s.hintx, 3); // a collage never takes a screen entry
    s.hintx = 3;
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s, c));
    EXPECT_EQ(s.hintx, 2); // nor the reverse, even when hinted
    EXPECT_EQ(g_cache.highx, 3);
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Cache_Lookup, sizing_stores_nothing_and_matches_the_render) {
    // catches: sizing requests allocating pixels or filling the table
    const a_source_desc src = Insert_Picture();
    a_spec s = Spec_For(src, 50);
    s.scalingh = 2500;
    s.angle = 300;
    a_cache_result sized, drawn;
    ASSERT_TRUE(Cache_Get(FOR_SIZING, s, sized));
    EXPECT_EQ(g_cache.highx, 1);
    EXPECT_EQ(sized.body.fore, nullptr);
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s, drawn));
    EXPECT_TRUE(EqualRect(sized.union_rect, drawn.union_rect));
    EXPECT_FALSE(EmptyRect(drawn.union_rect));
}

TEST_F(Cache_Lookup, saving_answers_the_source_or_the_art_bounds) {
    // catches: status texts for database symbols ending the program, or a missing basis read
    const a_source_desc src = Insert_Picture(7);
    a_spec s = Spec_For(src, 0);
    a_cache_result c;
    ASSERT_TRUE(Cache_Get(FOR_SAVING, s, c));
    ASSERT_NE(c.body.fore, nullptr);
    EXPECT_EQ(Px32(c.body.fore, 0, 0).r, 7); // untouched by the object's darkness setting

    const std::vector<uint8_t> pixels(8 * 3, 9);
    ASSERT_EQ(OP_OpenMemory(Build_Art({{a_keyset{10, 1, 1, 1}, Build_Pixt(8, 5, 3, 0, 8, pixels)}}), "t"),
              OPEN_OKAY);
    a_spec db;
    Null_Spec(db);
    db.source.kind = SOURCE_DATABASE;
    db.source.key = a_keyset{10, 1, 1, 1};
    ASSERT_TRUE(Cache_Get(FOR_SAVING, db, c));
    EXPECT_TRUE(Same_Rect(c.union_rect, 0, 0, 5, 3));
    EXPECT_EQ(fails.internal_errors, 0);

    a_spec lost = Spec_For(src, 50);
    lost.source.sid = 999;
    EXPECT_FALSE(Cache_Get(FOR_SAVING, lost, c));
    EXPECT_FALSE(Cache_Get(FOR_SCREEN, lost, c));
    EXPECT_EQ(fails.internal_errors, 2);
    EXPECT_EQ(c.body.fore, nullptr);
}

TEST_F(Cache_Lookup, absent_art_key_draws_the_missing_pattern_over_the_subset) {
    // catches: a missing art item failing the object instead of keeping its place and size
    a_spec s;
    Null_Spec(s);
    s.source.kind = SOURCE_DATABASE;
    s.source.key = a_keyset{10, 5, 5, 5};
    s.subset = MakeRect(0, 0, 30, 20);
    s.invert = 1; // the pattern goes through the effects like any picture
    a_cache_result c;
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s, c));
    ASSERT_NE(c.body.fore, nullptr);
    EXPECT_TRUE(Same_Rect(c.body.bounds, 0, 0, 30, 20));
    const a_win_pixel32 frame = Px32(c.body.fore, 0, 0), inside = Px32(c.body.fore, 10, 10);
    EXPECT_EQ(frame.r, 255 - 242);
    EXPECT_EQ(frame.g, 255 - 87);
    EXPECT_EQ(frame.b, 255 - 185);
    EXPECT_EQ(inside.r, 0); // white, inverted
    EXPECT_EQ(fails.internal_errors, 0);
    EXPECT_EQ(fails.missing_keys, 0);
}

TEST_F(Cache_Lookup, canvas_pictures_are_coloured_through_their_palette) {
    // catches: an 8-bit canvas drawn through the wrong table or without the swapped ends
    std::vector<uint8_t> palette(768, 0);
    for (int i = 0; i < 256; ++i)
        palette[size_t(3 * i)] = uint8_t(i); // red = triple number
    palette[3 * 0 + 1] = 11;                 // triple 0: green 11
    ASSERT_EQ(OP_OpenMemory(Build_Art({{a_keyset{1, 2, 0, 0}, Build_Pixt(4, 3, 1, 0, 8, {0, 5, 255, 0})},
                                       {a_keyset{4, 2, 0, 0}, palette}}),
                            "t"),
              OPEN_OKAY);
    a_spec s;
    Null_Spec(s);
    s.source.kind = SOURCE_DATABASE;
    s.source.key = a_keyset{1, 2, 0, 0};
    a_cache_result c;
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s, c));
    ASSERT_NE(c.body.fore, nullptr);
    EXPECT_EQ(Px32(c.body.fore, 0, 0).r, 255); // value 0 shows triple 255
    EXPECT_EQ(Px32(c.body.fore, 1, 0).r, 5);
    EXPECT_EQ(Px32(c.body.fore, 2, 0).r, 0); // value 255 shows triple 0
    EXPECT_EQ(Px32(c.body.fore, 2, 0).g, 11);
}

using Cache_Evict = Effects_Test;

TEST_F(Cache_Evict, least_recently_used_within_the_budget) {
    // catches: eviction by age instead of use, and stamps past the basis bonus never refreshed
    for (const uint64_t start : {uint64_t{0}, EXTERNAL_BONUS + 5}) {
        Cache_Reset();
        g_cache.lru = start;
        const a_source_desc src = Insert_Picture();
        Cache_Set_Limit(g_cache.used + 3 * 64); // room for three 4 × 4 results
        Render(src, 10);
        Render(src, 20);
        Render(src, 30);
        Render(src, 10); // used again: now the newest
        EXPECT_LE(g_cache.used, g_cache.limit);
        Render(src, 40);
        EXPECT_TRUE(Cached(src, 10)) << start;
        EXPECT_FALSE(Cached(src, 20)) << start;
        EXPECT_TRUE(Cached(src, 30)) << start;
        EXPECT_TRUE(Cached(src, 40)) << start;
        EXPECT_LE(g_cache.used, g_cache.limit);
        int32_t ix;
        EXPECT_TRUE(Find_Basis(src.sid, ix)) << "basis entries are never evicted";
    }
}

TEST_F(Cache_Evict, full_table_reuses_the_oldest_number) {
    // catches: a full table overwriting a basis entry or a recently used result
    const a_source_desc src = Insert_Picture();
    for (int i = 0; i < MAXNCACHE - 1; ++i) {
        a_spec s = Spec_For(src, 50);
        s.color_hue = int16_t(i % 360);
        s.color_dist = int16_t(1 + i / 360);
        a_cache_result c;
        ASSERT_TRUE(Cache_Get(FOR_SCREEN, s, c));
    }
    EXPECT_EQ(g_cache.highx, MAXNCACHE);
    EXPECT_EQ(Render(src, 77), 2); // entry 2 held the oldest result
    EXPECT_EQ(g_cache.highx, MAXNCACHE);
    int32_t ix;
    EXPECT_TRUE(Find_Basis(src.sid, ix));
    EXPECT_EQ(ix, 1);
}

TEST_F(Cache_Evict, table_full_of_source_pictures_grows) {
    // catches: writing entry 0 (outside the table) when nothing can be evicted
    std::vector<a_source_desc> sources;
    for (int i = 0; i < MAXNCACHE + 2; ++i)
        sources.push_back(Insert_Picture(uint8_t(i)));
    EXPECT_EQ(g_cache.highx, MAXNCACHE + 2);
    for (int i = 0; i < MAXNCACHE + 2; ++i) {
        a_spec s = Spec_For(sources[size_t(i)], 50);
        a_cache_result c;
        ASSERT_TRUE(Cache_Get(FOR_SAVING, s, c));
        ASSERT_EQ(Px32(c.body.fore, 0, 0).r, uint8_t(i));
    }
    EXPECT_EQ(Render(sources[0], 20), MAXNCACHE + 3);
    EXPECT_EQ(g_cache.list[0].lru, EMPTY_LRU);
    EXPECT_EQ(fails.internal_errors, 0);
}

using Cache_Entries = Effects_Test;

TEST_F(Cache_Entries, freed_entries_match_nothing) {
    // catches: a null spec or source id 0 finding a freed entry and its disposed worlds
    const a_source_desc src = Insert_Picture();
    Render(src, 20);
    Cache_Clear1(src.sid);
    EXPECT_EQ(g_cache.highx, 2);
    a_spec null_spec{};
    EXPECT_EQ(Cache_Find(true, FOR_SCREEN, null_spec), 0);
    null_spec.hintx = 1;
    EXPECT_EQ(Cache_Find(true, FOR_SAVING, null_spec), 0);
    int32_t ix = 5;
    EXPECT_FALSE(Find_Basis(0, ix));
    EXPECT_EQ(ix, 0);
    EXPECT_FALSE(Find_Basis(src.sid, ix));
    EXPECT_EQ(g_cache.used, 0);
}

TEST_F(Cache_Entries, clear_keeps_the_table_size_and_reuses_from_one) {
    // catches: a clear that loses the high mark or leaves bytes counted
    const a_source_desc a = Insert_Picture();
    Render(a, 10);
    Render(a, 20);
    const uint16_t next = g_cache.nextid;
    Cache_Clear();
    EXPECT_EQ(g_cache.highx, 3);
    EXPECT_EQ(g_cache.used, 0);
    EXPECT_EQ(g_cache.nextid, next);
    const a_source_desc b = Insert_Picture();
    int32_t ix;
    ASSERT_TRUE(Find_Basis(b.sid, ix));
    EXPECT_EQ(ix, 1);
}

TEST_F(Cache_Entries, source_ids_skip_zero_and_ids_in_use) {
    // catches: a wrapped id handing out 0 or the id of a picture still in the table
    g_cache.nextid = 65535;
    const a_source_desc a = Insert_Picture();
    const a_source_desc b = Insert_Picture();
    EXPECT_EQ(a.sid, 65535);
    EXPECT_EQ(b.sid, 1);
    g_cache.nextid = 65535; // wrapped all the way round
    const a_source_desc c = Insert_Picture();
    EXPECT_EQ(c.sid, 2);
    Cache_Clear1(c.sid); // only c's entries go
    int32_t ix;
    EXPECT_TRUE(Find_Basis(a.sid, ix));
    EXPECT_TRUE(Find_Basis(b.sid, ix));
    EXPECT_FALSE(Find_Basis(c.sid, ix));
}

TEST_F(Cache_Entries, borrowed_results_are_refused_after_an_insertion) {
    // catches: a caller drawing from worlds an insertion may have evicted and freed
    const a_source_desc src = Insert_Picture();
    a_spec s1 = Spec_For(src, 10), s2 = Spec_For(src, 20);
    a_cache_result r1, r2;
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s1, r1));
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s1, r2)); // found, nothing inserted
    EXPECT_NE(Cache_Body(r1).fore, nullptr);
    EXPECT_EQ(fails.internal_errors, 0);
    ASSERT_TRUE(Cache_Get(FOR_SCREEN, s2, r2)); // inserts
    EXPECT_FALSE(Cache_Result_Valid(r1));
    EXPECT_EQ(Cache_Body(r1).fore, nullptr);
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_NE(Cache_Body(r2).fore, nullptr);
    EXPECT_EQ(fails.internal_errors, 1);
}

TEST(Cache_Budget, half_the_memory_in_whole_millions) {
    // catches: a budget below the floor or not rounded to millions
    EXPECT_EQ(Cache_Limit_For_Memory(8589934592LL), 4294000000LL);
    EXPECT_EQ(Cache_Limit_For_Memory(150000000LL), CACHE_MIN_LIMIT);
    EXPECT_EQ(Cache_Limit_For_Memory(0), CACHE_MIN_LIMIT);
}

namespace {

std::vector<std::pair<int, int>> g_drawn; // where the fake font layer drew "MISSING"

int32_t Fake_Measure(const char* text) {
    return std::string(text) == "MISSING" ? 40 : 50;
}
void Fake_Draw(const char*, int32_t h, int32_t v) {
    g_drawn.emplace_back(h, v);
}

} // namespace

TEST_F(Cache_Lookup, missing_pattern_rows_alternate) {
    // catches: the words of the missing-picture pattern placed at the wrong offsets or rows
    const a_missing_text_ops ops{Fake_Measure, Fake_Draw};
    Cache_Init(4000000000LL, &ops);
    g_drawn.clear();
    const a_gworld_ptr g = Make_World32(100, 45, [](int, int) { return Make_Pixel32(1, 2, 3); });
    {
        const a_port_guard port(g.get());
        ASSERT_TRUE(port.ok());
        Fill_Missing_Pattern(MakeRect(0, 0, 100, 45));
    }
    // step = 50 + 12; rows every 20 while the top is ≤ 45; the first row and every second
    // one after it start half a word in.
    EXPECT_EQ(g_drawn,
              (std::vector<std::pair<int, int>>{{25, 12}, {87, 12}, {5, 32}, {67, 32}, {25, 52}, {87, 52}}));
    EXPECT_EQ(Px32(g, 50, 20).raw, Make_Pixel32(255, 255, 255).raw);
    EXPECT_EQ(Px32(g, 99, 44).r, 242);
    EXPECT_EQ(Px32(g, 99, 44).b, 185);
}
