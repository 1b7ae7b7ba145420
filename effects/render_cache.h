#pragma once
// The render cache: one table of basis entries (source pictures that do not live in the art
// database, found by source id) and rendered entries (a spec's effects applied to a source,
// found by spec equality, evicted least-recently-used within a byte budget).
//
// Results are borrowed: the worlds of a result belong to the cache and stay valid only until
// the next insertion into the cache. Every result carries the cache's generation; read its
// worlds through Cache_Body / Cache_Shad, which refuse a result an insertion has outdated
// (internal-error hook, null world answered) instead of handing out freed memory.

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/object_spec.h"
#include "platform/gworld_owner.h"

namespace tamrin::effects {

enum a_cache_purpose : uint8_t {
    FOR_SAVING = 0,   // the untouched source picture (the basis entry)
    FOR_PRINTING = 1, // the rendered object for a printer page
    FOR_COLLAGE = 2,  // the rendered object as a collage item (the source's mask ignored)
    FOR_SCREEN = 3,   // the rendered object for the screen, thumbnails and canvases
    FOR_SIZING = 4,   // only the bounds: no pixels made, nothing stored
};

// The bytes of an imported image file as read from disk.
using a_raw_bytes = std::vector<uint8_t>;

struct a_cache_result {
    platform::a_masked_gworld body;
    platform::a_masked_gworld shad; // null when there is none or when it is part of body
    Rect union_rect;                // body.bounds ∪ shad.bounds
    a_raw_bytes* raw;               // owned by the entry; nullptr when none
    uint64_t generation;            // the cache's generation when the result was handed out
};

inline constexpr int32_t MAXNCACHE = 500;
inline constexpr uint64_t EMPTY_LRU = UINT64_MAX;     // marks a free entry
inline constexpr uint64_t EXTERNAL_BONUS = 134217728; // 2^27, added to basis entries' stamps
inline constexpr uint16_t FIRST_SID = 1234;
inline constexpr int64_t CACHE_MIN_LIMIT = 100000000;

// An entry owns its worlds and raw bytes; the results it hands out borrow them.
struct a_cache_item {
    uint64_t lru = EMPTY_LRU; // use stamp; EMPTY_LRU marks a free entry
    int64_t size = 0;         // bytes counted against the budget
    a_spec spec{};
    platform::a_masked_gworld_owner body;
    platform::a_masked_gworld_owner shad; // null when there is none or when it is part of body
    Rect union_rect{};
    std::unique_ptr<a_raw_bytes> raw;
    bool discardable = false;
    bool basis = false;
    a_cache_purpose purpose = FOR_SAVING;
};

// Text drawing for the missing-picture pattern, provided by the font layer: the width of a
// text in the current font, and drawing it with its baseline at (h, v) in the current target.
struct a_missing_text_ops {
    int32_t (*measure)(const char* text) = nullptr;
    void (*draw)(const char* text, int32_t h, int32_t v) = nullptr;
};

struct a_render_cache {
    std::vector<a_cache_item> list; // entries 1..list.size() − 1; index 0 unused
    int32_t highx;                  // entries 1..highx are searched
    uint64_t lru;                   // use counter
    int64_t used;                   // bytes held by all entries
    int64_t limit;                  // the budget
    uint16_t nextid;                // next source id
    uint64_t generation;            // raised by every insertion and clear
    a_missing_text_ops text;        // words of the missing-picture pattern
};

// The cache. Written only by the procedures of this header.
extern a_render_cache g_cache;

// installed_bytes: the machine's physical memory. The budget is half of it in whole
// millions of bytes, at least CACHE_MIN_LIMIT. text may be null (the pattern is then drawn
// without its words).
void Cache_Init(int64_t installed_bytes, const a_missing_text_ops* text);
// Frees every entry and returns to the just-initialised state (same budget and text ops).
void Cache_Reset();
void Cache_Shutdown();
int64_t Cache_Limit_For_Memory(int64_t installed_bytes);
void Cache_Set_Limit(int64_t limit);

// Fills c with the result for spec; FOR_SCREEN, FOR_COLLAGE and FOR_SIZING may set
// spec.hintx, FOR_PRINTING leaves it alone. FOR_SAVING answers the basis entry of
// spec.source.sid; for a database source it answers a null result whose union_rect is the
// art picture's bounds (the status texts ask for it). A missing basis entry is an internal
// error and answers a null result. Answers false when no result could be made.
bool Cache_Get(a_cache_purpose purpose, a_spec& spec, a_cache_result& c);
bool Cache_Get2(a_cache_purpose purpose, a_spec& spec, a_cache_result& c);
// Inserts a basis entry holding body (and raw, possibly null) and gives source.sid a new
// id; the cache takes over both (body is left null). When all MAXNCACHE entries are
// in use and none can be evicted, the table grows by one entry instead of overwriting one.
void Cache_Insert_External(a_source_desc& source, platform::a_masked_gworld_owner& body,
                           std::unique_ptr<a_raw_bytes> raw);
// The entry matching spec (equal spec, compatible purpose: both FOR_COLLAGE or neither);
// free entries never match. Tries spec.hintx first and sets it to the entry found. 0 = none.
int32_t Cache_Find(bool subsetf, a_cache_purpose purpose, a_spec& spec);
// A free entry for a new result of size bytes, evicting least-recently-used rendered entries
// to keep the budget; the table grows when nothing can be evicted.
int32_t Find_Unused(int64_t size);
// The basis entry of a source id (never a free entry; sid 0 has none).
bool Find_Basis(uint16_t sid, int32_t& ix);
void Cache_Clear1(uint16_t sid);
void Cache_Clear();
// The next source id: never 0 and never one an entry of the table still holds.
uint16_t Calc_Next_SID();

// Reading a borrowed result: the world, or a null world (and the internal-error hook) when
// an insertion has happened since the result was handed out.
bool Cache_Result_Valid(const a_cache_result& c);
// The result entry ix hands out now (borrowing its worlds and bytes).
a_cache_result Cache_Item_Result(int32_t ix);
const platform::a_masked_gworld& Cache_Body(const a_cache_result& c);
const platform::a_masked_gworld& Cache_Shad(const a_cache_result& c);

int64_t PixMap_Size(const platform::PixMap& pix);
int64_t GWorld_Size(const platform::a_gworld_rec* world);
int64_t MW_Size(const platform::a_masked_gworld& mw);

// Paints dest of the current target white, writes "MISSING" in rows across it (when text
// ops are installed) and frames it in the pattern's colour.
void Fill_Missing_Pattern(const Rect& dest);
// A new 32-bit world over canv8's bounds coloured through the palette item (4, b, c, d) of
// key (a gray ramp when it is absent). nullptr when the world cannot be made.
platform::a_gworld_ptr Canvas8_To_32(const art::a_keyset& key, platform::a_gworld_rec* canv8);

} // namespace tamrin::effects
