#pragma once
// Enumeration of a group of art keys: every key that shares the parts of a pattern before its
// first WILDCARD part (the contents of a palette bar, the items of a class).

#include "art/art_key.h"

namespace tamrin::art {

struct a_subset {
    a_keyset basis; // the pattern
    int filex = -1; // the file that serves the subset; −1 when no file is open
    int firstx = 1; // map index (1-based) of the first item
    int count = 0;  // number of items
};

// Only one file serves a subset: the newest whose entry at the insertion point of the pattern's
// prefix matches that prefix, else the oldest. A pattern without a WILDCARD part gives an empty
// subset.
void Subset_Init(a_subset& subset, const a_keyset& key);
int Subset_Count(const a_subset& subset);
// The key of item `index` (1-based, in key order); false, with a null key, outside 1..count.
bool Subset_GetKey(const a_subset& subset, int index, a_keyset& key);

} // namespace tamrin::art
