/*
 * Brings photo, symbol and slot records from outside into range, and pastes clipboard records.
 * Do_Paste_PH runs them in order: a table-room check, PH_Validate, then Resolve_Picture.
 * Resolve_Picture treats the record as foreign when its instance token differs from this process's
 * token. The paste then ends with PH_New, the record copy, Photo_Merge and one history step.
 */
#include "content/photo_validate.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "art/art_file.h"
#include "content/photo.h"
#include "content/photo_import.h"

using namespace tamrin::platform;
using namespace tamrin::effects;

namespace tamrin::content {

Rect Symbol_Subset(const art::a_keyset& key) {
    a_spec s;
    Null_Spec(s);
    s.source.kind = SOURCE_DATABASE;
    s.source.key = key;
    a_cache_result c;
    // A temporary database spec asks the cache for the size. A missing art item or an empty render
    // gives the MISSING_SYMBOL_SIDE square.
    if (art::OP_Exists(key) && Cache_Get(FOR_SAVING, s, c) && !EmptyRect(c.union_rect)) return c.union_rect;
    return MakeRect(0, 0, MISSING_SYMBOL_SIDE, MISSING_SYMBOL_SIDE);
}

bool PH_Validate(a_ph_rec& ph, a_oj_kind kind) {
    if (kind != PHOTO_BLOCK && kind != SYMBOL_BLOCK && kind != SLOT_BLOCK) return false;
    Clamp_Spec(ph.spec);
    a_source_kind& sk = ph.spec.source.kind;
    // A source that does not match the kind becomes SOURCE_NULL, so the record is kept rather than
    // refused.
    if (kind == SYMBOL_BLOCK && sk != SOURCE_DATABASE) sk = SOURCE_NULL;
    if (kind != SYMBOL_BLOCK && sk == SOURCE_DATABASE) sk = SOURCE_NULL;
    ph.spec.is_symbol = kind == SYMBOL_BLOCK ? 1 : 0;
    Rect& r = ph.spec.subset;
    // A negative origin is raised to 0. A subset left with no width or height is cleared, which
    // stands for the whole picture.
    r.left = std::max<int16_t>(r.left, 0);
    r.top = std::max<int16_t>(r.top, 0);
    if (r.right <= r.left || r.bottom <= r.top) r = Rect{};
    Clean_Spec(ph.spec);
    Photo_Calc_DstBox(ph);
    return true;
}

uint64_t Photo_Instance_Token() {
    // Made once, on the first call. Random bits and the clock are combined, and OR-ing in 1 keeps
    // the token from ever being zero.
    static const uint64_t token = [] {
        std::random_device rd;
        const uint64_t t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        return (uint64_t(rd()) << 32 ^ rd() ^ t) | 1;
    }();
    return token;
}

a_ph_clip Photo_Clip(a_oj_kind kind, const a_ph_rec& ph) {
    // A slot is copied as a photo.
    return a_ph_clip{Photo_Instance_Token(), kind == SLOT_BLOCK ? PHOTO_BLOCK : kind, ph};
}

namespace {

// Whether the record's picture is there for this instance; a foreign image file is read again.
bool Resolve_Picture(a_ph_rec& ph, bool foreign) {
    a_source_desc& s = ph.spec.source;
    if (s.kind == SOURCE_DATABASE) return art::OP_Exists(s.key);
    int32_t ix = 0;
    if (!foreign) return s.sid != 0 && Find_Basis(s.sid, ix);
    if (s.kind != SOURCE_EXTFILE) return false;
    // The path is stored length-first: the first byte is the count of the name bytes that follow.
    const std::string path(reinterpret_cast<const char*>(s.path.name + 1), s.path.name[0]);
    imaging::a_picture_scan_rec scan;
    // Reads without alerts, then hands the pixels to the render cache and disposes the scan.
    if (path.empty() || Read_BitMap(false, path, scan) != 0) return false;
    Cache_Insert_External(s, scan.body, nullptr);
    imaging::Dispose_Scan(scan);
    return true;
}

} // namespace

int32_t Do_Paste_PH(a_oj_master& m, const a_ph_clip& clip) {
    if (Is_Table_Full(m)) {
        Obj_Hook(&a_oj_hooks::sound, OBJ_SND_LIMIT);
        return 0;
    }
    a_ph_rec rec = clip.rec;
    if (!PH_Validate(rec, clip.kind) || clip.kind == SLOT_BLOCK) return 0;
    if (!Resolve_Picture(rec, clip.instance != Photo_Instance_Token())) return 0;
    const int32_t omx = PH_New(m, clip.kind);
    if (omx == 0) return 0;
    rec.spec.hintx = 0;
    *m.at(omx).ph = rec;
    Photo_Merge(m, omx, true);
    Obj_Hook(&a_oj_hooks::history, OP_PHOTO_PASTE);
    return omx;
}

} // namespace tamrin::content
