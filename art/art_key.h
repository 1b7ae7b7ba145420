#pragma once
// Art keys: the four-part names of the items of the art database.

#include <cstdint>

namespace tamrin::art {

// The value of a key part that marks an enumeration pattern.
constexpr int16_t WILDCARD = 32000;

struct a_keyset {
    int16_t a = 0; // the class (canvas pictures, canvases, gradients, ...)
    int16_t b = 0;
    int16_t c = 0;
    int16_t d = 0;
};

// −1, 0 or 1: keys order by a, then b, c, d, each compared as a signed number.
int Compare_Keys(const a_keyset& key1, const a_keyset& key2);
bool Equal_Keys(const a_keyset& key1, const a_keyset& key2);
void Null_Key(a_keyset& key);
bool Is_Null_Key(const a_keyset& key);
// True when any part is WILDCARD.
bool Is_Multiple_Key(const a_keyset& key);

} // namespace tamrin::art
