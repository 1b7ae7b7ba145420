#include "art/pixt_cache.h"

#include "art/art_file.h"
#include "art/pixt_item.h"
#include "platform/fail.h"

#include <new>

using namespace tamrin::platform;

namespace tamrin::art {

a_discard_list g_discard;

namespace {

bool Is_Listed(const a_pixt& p) {
    return p.ref != 0;
}

void Unlink(a_pixt& p) {
    if (!Is_Listed(p)) return;
    (p.prev ? p.prev->next : g_discard.first) = p.next;
    (p.next ? p.next->prev : g_discard.last) = p.prev;
    p.next = p.prev = nullptr;
    p.ref = 0;
    g_discard.used -= p.len;
}

uint32_t Next_Stamp() {
    uint32_t stamp = g_discard.nextref;
    g_discard.nextref = stamp == UINT32_MAX ? 1 : stamp + 1;
    return stamp;
}

void Append(a_pixt& p) {
    p.prev = g_discard.last;
    p.next = nullptr;
    (g_discard.last ? g_discard.last->next : g_discard.first) = &p;
    g_discard.last = &p;
    p.ref = Next_Stamp();
    g_discard.used += p.len;
}

void Drop(a_pixt& p) {
    Unlink(p);
    p.bits.reset();
    p.dropped = true;
    p.pixmap.baseAddr = nullptr;
}

// Lists the picture, first dropping the least recently used unlocked pictures while the
// budget is exceeded. The list is kept in use order, so its head is the oldest use; when every
// listed picture is locked nothing more can be dropped and the budget stays exceeded.
void Discard_Add(a_pixt& p) {
    a_pixt* candidate = g_discard.first;
    while (g_discard.used + p.len > g_discard.pixt_cache_limit && candidate) {
        a_pixt* after = candidate->next;
        if (candidate->locks == 0) Drop(*candidate);
        candidate = after;
    }
    Append(p);
}

CTabHandle Table_For(const a_kpixt_header& h) {
    if (h.pixelsize != 8) return nullptr;
    if (Pixt_Has(h.flags, PIXT_GRAY)) return gray_ctable;
    if (Pixt_Has(h.flags, PIXT_GRAY2)) return gray_ctable2;
    return nullptr;
}

// Decodes the item of the picture's key into a new pixel block. The item is held only while
// it is decoded.
bool Decode_Into(a_pixt& p) {
    uint32_t item_len = 0;
    uint8_t* item = OP_Lock(p.key, &item_len);
    a_kpixt_header h;
    bool ok = item && Pixt_Read_Header(item, item_len, h);
    if (ok) {
        size_t need = Pixt_Bits_Len(h);
        p.bits.reset(new (std::nothrow) uint8_t[need]);
        if (!p.bits) {
            OP_Unlock(item);
            Out_Of_Memory("KPixt_Reload", int64_t(need));
            return false;
        }
        ok = Pixt_Expand(item, item_len, h, p.bits.get());
    }
    OP_Unlock(item);
    if (!ok) {
        p.bits.reset();
        Missing_Key(p.key.a, p.key.b, p.key.c, p.key.d);
        return false;
    }
    p.mode = Pixt_Has(h.flags, PIXT_TRANSPARENT) ? PIXT_MODE_TRANSPARENT : PIXT_MODE_COPY;
    p.len = int32_t(Pixt_Bits_Len(h));
    New_Empty_PixMap(p.pixmap, h.pixelsize, Table_For(h));
    p.pixmap.bounds = Rect{0, 0, h.height, h.width};
    p.pixmap.rowBytes = uint16_t(h.rowbytes);
    p.pixmap.baseAddr = p.locks > 0 ? p.bits.get() : nullptr;
    p.dropped = false;
    return true;
}

// Makes the pixels present; a picture that is present already only leaves the list.
bool KPixt_Reload(a_pixt& p) {
    Unlink(p);
    if (p.bits) return true;
    return Decode_Into(p);
}

} // namespace

a_pixt::~a_pixt() {
    Pixt_Unload(*this);
}

void Pixt_Cache_Init(int64_t budget) {
    Pixt_Cache_Reset();
    g_discard.pixt_cache_limit = budget;
}

void Pixt_Cache_Reset() {
    while (g_discard.first)
        Unlink(*g_discard.first);
    int64_t limit = g_discard.pixt_cache_limit;
    g_discard = a_discard_list{};
    g_discard.pixt_cache_limit = limit;
}

void Pixt_Cache_Shutdown() {
    Pixt_Cache_Reset();
}

void Pixt_Set_Budget(int64_t budget) {
    g_discard.pixt_cache_limit = budget;
}

int64_t Pixt_Budget_For_Memory(int64_t physical_bytes) {
    return physical_bytes / 2 > PIXT_MIN_BUDGET ? physical_bytes / 2 : PIXT_MIN_BUDGET;
}

void Null_Pixt(a_pixt& pixt) {
    Pixt_Unload(pixt);
    Null_Key(pixt.key);
    pixt.mode = PIXT_MODE_COPY;
    pixt.pixmap = PixMap{};
}

bool KPixt_Load(const a_keyset& key, a_pixt& pixt) {
    if (!Equal_Keys(key, pixt.key)) Pixt_Unload(pixt);
    pixt.key = key;
    pixt.purgeable = false; // loading takes the picture back from the cache
    if (!KPixt_Reload(pixt)) {
        Pixt_Unload(pixt);
        return false;
    }
    return true;
}

bool Pixt_Load(int16_t id, a_pixt& pixt) {
    return KPixt_Load(a_keyset{12, id, 0, 0}, pixt);
}

bool Pixt_Exists(int16_t id) {
    return OP_Exists(a_keyset{12, id, 0, 0});
}

bool Pixt_Lock(a_pixt& pixt) {
    if (!pixt.bits) {
        if (!pixt.dropped || !KPixt_Reload(pixt)) return false;
        if (pixt.purgeable) Discard_Add(pixt); // still the cache's to drop once unlocked
    } else if (Is_Listed(pixt)) {
        Unlink(pixt); // a fresh use: to the end of the list
        Append(pixt);
    }
    ++pixt.locks;
    pixt.pixmap.baseAddr = pixt.bits.get();
    return true;
}

void Pixt_Unlock(a_pixt& pixt) {
    if (pixt.locks > 0 && --pixt.locks == 0) pixt.pixmap.baseAddr = nullptr;
}

void Pixt_Purge(a_pixt& pixt) {
    if (!pixt.bits) return;
    pixt.purgeable = true;
    if (!Is_Listed(pixt)) Discard_Add(pixt);
}

void Pixt_NoPurge(a_pixt& pixt) {
    pixt.purgeable = false;
    Unlink(pixt);
}

void Pixt_Unload(a_pixt& pixt) {
    Unlink(pixt);
    pixt.bits.reset();
    pixt.dropped = false;
    pixt.purgeable = false;
    pixt.locks = 0;
    pixt.len = 0;
    pixt.pixmap.baseAddr = nullptr;
}

} // namespace tamrin::art
