#pragma once
// Photo and symbol records that come from outside this program's memory (the clipboard, other
// instances, stored files) are brought into a usable state in one place, and pasted records
// are accepted only with a picture this instance really holds.

#include <cstdint>

#include "content/object_table.h"
#include "content/photo_rec.h"

namespace tamrin::content {

// Side of the square a symbol uses when its art item is missing: room for the missing-picture
// pattern and its words.
inline constexpr int16_t MISSING_SYMBOL_SIDE = 256;

// The bounds of a symbol's art picture, or the missing symbol's square.
Rect Symbol_Subset(const art::a_keyset& key);

// Clamps the placement values (ph.spec) into their ranges, matches the source to the entry kind
// (symbols are database pictures, photos are not), keeps the subset inside 0..32767 (an inverted
// one becomes empty, which stands for the whole picture) and recomputes dst_box. False when kind
// is not a photo or symbol.
bool PH_Validate(a_ph_rec& ph, a_oj_kind kind);

// This process's token, carried by copied records: source ids of the render cache mean
// something only in the instance that made them.
uint64_t Photo_Instance_Token();

// A whole record on the clipboard.
struct a_ph_clip {
    uint64_t instance;
    a_oj_kind kind;
    a_ph_rec rec;
};
a_ph_clip Photo_Clip(a_oj_kind kind, const a_ph_rec& ph);

// Pastes a copied record as a new entry, made the only selection. A record of another instance
// keeps only what can be found again: art pictures, and image files by their path (read anew);
// its pasted pictures and collages are refused. 0 when refused or when the table is full.
int32_t Do_Paste_PH(a_oj_master& m, const a_ph_clip& clip);

} // namespace tamrin::content
