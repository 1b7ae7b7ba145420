#include "art/art_subset.h"

#include "art/art_file.h"

namespace tamrin::art {

namespace {

int16_t Part(const a_keyset& key, int level) {
    switch (level) {
    case 0:
        return key.a;
    case 1:
        return key.b;
    case 2:
        return key.c;
    default:
        return key.d;
    }
}

// True when the parts before `level` are equal.
bool Matches_Prefix(const a_keyset& entry, const a_keyset& pattern, int level) {
    for (int i = 0; i < level; ++i)
        if (Part(entry, i) != Part(pattern, i)) return false;
    return true;
}

} // namespace

void Subset_Init(a_subset& subset, const a_keyset& key) {
    subset = a_subset{};
    subset.basis = key;
    int level = 0;
    while (level < 4 && Part(key, level) != WILDCARD)
        ++level;
    if (level == 4) return;
    a_keyset search; // the prefix followed by zeros
    if (level > 0) search.a = key.a;
    if (level > 1) search.b = key.b;
    if (level > 2) search.c = key.c;
    for (int filex = g_op.nfiles - 1; filex >= 0; --filex) {
        a_map_place place = Map_Find1(filex, search);
        int nkeys = OP_Map_Count(filex);
        bool match = place.index <= nkeys && Matches_Prefix(OP_Map_Item(filex, place.index).key, key, level);
        if (!match && filex > 0) continue;
        subset.filex = filex;
        subset.firstx = place.index;
        int i = place.index;
        while (i <= nkeys && Matches_Prefix(OP_Map_Item(filex, i).key, key, level))
            ++i;
        subset.count = i - place.index;
        return;
    }
}

int Subset_Count(const a_subset& subset) {
    return subset.count;
}

bool Subset_GetKey(const a_subset& subset, int index, a_keyset& key) {
    Null_Key(key);
    if (subset.filex < 0 || subset.filex >= g_op.nfiles || index < 1 || index > subset.count) return false;
    if (subset.firstx + index - 1 > OP_Map_Count(subset.filex)) return false; // files changed
    key = OP_Map_Item(subset.filex, subset.firstx + index - 1).key;
    return true;
}

} // namespace tamrin::art
