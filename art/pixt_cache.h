#pragma once
// Loaded pictures of the art database (module SysPixt) and the cache of their decoded pixels.
// A picture's pixels stay decoded while the byte budget allows; pictures marked purgeable are
// dropped least-recently-locked first when the budget is exceeded, and decoded again on their
// next lock. A locked picture is never dropped.

#include "art/art_key.h"
#include "platform/pixmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tamrin::art {

// A loaded picture. Owned by its caller; it must be unloaded (or destroyed, which unloads it)
// before the cache is reset. Not copyable: the discard list links the record itself.
struct a_pixt {
    a_keyset key;
    int16_t mode = 0;                // PIXT_MODE_TRANSPARENT for transparent pictures, else PIXT_MODE_COPY
    std::unique_ptr<uint8_t[]> bits; // the expanded pixels; none when not loaded or dropped
    bool dropped = false;            // the cache dropped the pixels; the next lock reloads
    bool purgeable = false;          // Pixt_Purge: the cache may drop the pixels
    int locks = 0;                   // Pixt_Lock nesting; the pixels stay while above 0
    a_pixt* next = nullptr;          // links of the discard list
    a_pixt* prev = nullptr;
    uint32_t ref = 0;          // use stamp in the discard list; 0 when not listed
    int32_t len = 0;           // bytes counted against the budget (rowbytes × height)
    platform::PixMap pixmap{}; // bounds 0, 0, height, width; baseAddr set only while locked

    a_pixt() = default;
    ~a_pixt();
    a_pixt(const a_pixt&) = delete;
    a_pixt& operator=(const a_pixt&) = delete;
};

// The discard list: listed pictures oldest use first.
struct a_discard_list {
    uint32_t nextref = 1;
    a_pixt* first = nullptr;
    a_pixt* last = nullptr;
    int64_t used = 0;             // bytes of all listed pictures
    int64_t pixt_cache_limit = 0; // the budget
};

extern a_discard_list g_discard;

constexpr int64_t PIXT_START_BUDGET = 500000;
constexpr int64_t PIXT_MIN_BUDGET = 700000;

// Starts the cache with a budget in bytes. Reset unlinks every listed picture (their pixels stay
// with their owners) and keeps the budget; Shutdown does the same.
void Pixt_Cache_Init(int64_t budget);
void Pixt_Cache_Reset();
void Pixt_Cache_Shutdown();
// Changes the budget; pictures are dropped only when the next one is listed.
void Pixt_Set_Budget(int64_t budget);
// The budget for a machine: half its physical memory, at least PIXT_MIN_BUDGET.
int64_t Pixt_Budget_For_Memory(int64_t physical_bytes);

// Unloads the picture and clears the record.
void Null_Pixt(a_pixt& pixt);
// Loads the picture of `key` (kept if it is loaded already). A key that is absent, or a picture
// whose header or data is damaged, goes to the missing-key hook and answers false with the
// picture unloaded.
bool KPixt_Load(const a_keyset& key, a_pixt& pixt);
// KPixt_Load of the interface picture (12, id, 0, 0).
bool Pixt_Load(int16_t id, a_pixt& pixt);
bool Pixt_Exists(int16_t id);
// Makes the pixels present (decoding them again if the cache dropped them) and sets the pixel
// map's base address. False, with no base address, when the picture cannot be decoded.
bool Pixt_Lock(a_pixt& pixt);
void Pixt_Unlock(a_pixt& pixt);
// Allows the cache to drop the pixels / takes the picture back from the cache.
void Pixt_Purge(a_pixt& pixt);
void Pixt_NoPurge(a_pixt& pixt);
// Frees the pixels.
void Pixt_Unload(a_pixt& pixt);

} // namespace tamrin::art
