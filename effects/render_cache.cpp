// The render cache table: entries, the byte budget, least-recently-used eviction, source ids
// and the generation that outdates borrowed results.
#include "effects/render_cache.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::effects {

a_render_cache g_cache;

namespace {

int64_t g_installed_bytes = 0;

bool Is_Free(const a_cache_item& it) {
    return it.lru == EMPTY_LRU;
}

void Cache_Del(int32_t ix) {
    a_cache_item& it = g_cache.list[static_cast<size_t>(ix)];
    if (Is_Free(it)) return;
    g_cache.used -= it.size;
    it = a_cache_item{}; // its worlds and bytes go with the old entry
    g_cache.generation++;
}

// The discardable entry with the smallest stamp (lowest number on a tie) is deleted; 0 when
// there is none.
int32_t Drop_LRU() {
    int32_t best = 0;
    for (int32_t i = 1; i <= g_cache.highx; ++i) {
        const a_cache_item& it = g_cache.list[static_cast<size_t>(i)];
        if (!Is_Free(it) && it.discardable &&
            (best == 0 || it.lru < g_cache.list[static_cast<size_t>(best)].lru))
            best = i;
    }
    if (best != 0) Cache_Del(best);
    return best;
}

void Make_Room(int64_t n) {
    if (g_cache.used + n <= g_cache.limit) return;
    const int64_t target = std::max<int64_t>(0, g_cache.limit - n);
    while (g_cache.used > target)
        if (Drop_LRU() == 0) return;
}

} // namespace

int32_t Find_Unused(int64_t size) {
    if (g_cache.list.empty()) g_cache.list.emplace_back(); // entry 0 is never used
    Make_Room(size);
    g_cache.used += size;
    g_cache.generation++;
    for (int32_t i = 1; i <= g_cache.highx; ++i)
        if (Is_Free(g_cache.list[static_cast<size_t>(i)])) return i;
    if (g_cache.highx < static_cast<int32_t>(g_cache.list.size()) - 1) return ++g_cache.highx;
    if (const int32_t ix = Drop_LRU(); ix != 0) return ix;
    // Every entry holds a source picture: grow rather than overwrite one.
    g_cache.list.emplace_back();
    return ++g_cache.highx;
}

int64_t Cache_Limit_For_Memory(int64_t installed_bytes) {
    return std::max<int64_t>(CACHE_MIN_LIMIT, installed_bytes / 1000000 / 2 * 1000000);
}

void Cache_Init(int64_t installed_bytes, const a_missing_text_ops* text) {
    g_installed_bytes = installed_bytes;
    g_cache.list.clear();
    g_cache.list.resize(MAXNCACHE + 1);
    g_cache.highx = 0;
    g_cache.lru = 0;
    g_cache.used = 0;
    g_cache.limit = Cache_Limit_For_Memory(installed_bytes);
    g_cache.nextid = FIRST_SID;
    g_cache.generation = 1;
    g_cache.text = text ? *text : a_missing_text_ops{};
}

void Cache_Reset() {
    Cache_Clear();
    const a_missing_text_ops text = g_cache.text;
    const uint64_t generation = g_cache.generation;
    Cache_Init(g_installed_bytes, &text);
    g_cache.generation = generation + 1; // results handed out before stay outdated
}

void Cache_Shutdown() {
    Cache_Clear();
    g_cache.list.clear();
    g_cache.highx = 0;
}

void Cache_Set_Limit(int64_t limit) {
    g_cache.limit = limit;
}

int32_t Cache_Find(bool subsetf, a_cache_purpose purpose, a_spec& spec) {
    Clean_Spec(spec);
    auto matches = [&](int32_t i) {
        const a_cache_item& it = g_cache.list[static_cast<size_t>(i)];
        return !Is_Free(it) && ((it.purpose == FOR_COLLAGE) == (purpose == FOR_COLLAGE)) &&
               Equal_Spec(subsetf, spec, it.spec);
    };
    if (spec.hintx >= 1 && spec.hintx <= g_cache.highx && matches(spec.hintx)) return spec.hintx;
    for (int32_t i = 1; i <= g_cache.highx; ++i)
        if (matches(i)) {
            spec.hintx = i;
            return i;
        }
    return 0;
}

bool Find_Basis(uint16_t sid, int32_t& ix) {
    ix = 0;
    if (sid == 0) return false;
    for (int32_t i = 1; i <= g_cache.highx; ++i) {
        const a_cache_item& it = g_cache.list[static_cast<size_t>(i)];
        if (!Is_Free(it) && it.basis && it.spec.source.sid == sid) {
            ix = i;
            return true;
        }
    }
    return false;
}

void Cache_Clear1(uint16_t sid) {
    for (int32_t i = 1; i <= g_cache.highx; ++i)
        if (!Is_Free(g_cache.list[static_cast<size_t>(i)]) &&
            g_cache.list[static_cast<size_t>(i)].spec.source.sid == sid)
            Cache_Del(i);
}

void Cache_Clear() {
    for (int32_t i = 1; i <= g_cache.highx; ++i)
        Cache_Del(i);
}

uint16_t Calc_Next_SID() {
    for (int32_t tries = 0; tries < 65536; ++tries) {
        const uint16_t id = g_cache.nextid++;
        if (id == 0) continue;
        bool in_use = false;
        for (int32_t i = 1; i <= g_cache.highx && !in_use; ++i) {
            const a_cache_item& it = g_cache.list[static_cast<size_t>(i)];
            in_use = !Is_Free(it) && it.spec.source.sid == id;
        }
        if (!in_use) return id;
    }
    Internal_Error("Calc_Next_SID");
    return 0;
}

void Cache_Insert_External(a_source_desc& source, a_masked_gworld_owner& body,
                           std::unique_ptr<a_raw_bytes> raw) {
    source.sid = Calc_Next_SID();
    a_spec spec;
    Null_Spec(spec);
    spec.source = source;
    spec.subset = body->bounds;
    Clean_Spec(spec);
    const int64_t size = MW_Size(*body) + (raw ? static_cast<int64_t>(raw->size()) : 0);
    const int32_t ix = Find_Unused(size);
    a_cache_item& it = g_cache.list[static_cast<size_t>(ix)];
    it.lru = ++g_cache.lru + EXTERNAL_BONUS;
    it.size = size;
    it.spec = spec;
    it.union_rect = body->bounds;
    it.body = std::move(body);
    it.shad.reset();
    it.raw = std::move(raw);
    it.discardable = false;
    it.basis = true;
    it.purpose = FOR_PRINTING;
}

a_cache_result Cache_Item_Result(int32_t ix) {
    const a_cache_item& it = g_cache.list[static_cast<size_t>(ix)];
    return a_cache_result{*it.body, *it.shad, it.union_rect, it.raw.get(), g_cache.generation};
}

bool Cache_Result_Valid(const a_cache_result& c) {
    return c.generation == g_cache.generation;
}

namespace {

const a_masked_gworld& Checked(const a_cache_result& c, const a_masked_gworld& mw) {
    static const a_masked_gworld null_mw{Rect{0, 0, 0, 0}, nullptr, nullptr};
    if (mw.fore == nullptr && mw.mask == nullptr) return mw;
    if (Cache_Result_Valid(c)) return mw;
    Internal_Error("Cache_Body: a borrowed result was used after an insertion");
    return null_mw;
}

} // namespace

const a_masked_gworld& Cache_Body(const a_cache_result& c) {
    return Checked(c, c.body);
}
const a_masked_gworld& Cache_Shad(const a_cache_result& c) {
    return Checked(c, c.shad);
}

int64_t PixMap_Size(const PixMap& pix) {
    return pix.baseAddr ? static_cast<int64_t>(PixMap_RowBytes(pix)) * PixMap_Height(pix) : 0;
}

int64_t GWorld_Size(const a_gworld_rec* world) {
    return world ? PixMap_Size(world->pix) : 0;
}

int64_t MW_Size(const a_masked_gworld& mw) {
    return GWorld_Size(mw.fore) + GWorld_Size(mw.mask);
}

} // namespace tamrin::effects
