#include "art/art_key.h"

namespace tamrin::art {

static int Compare_Part(int16_t x, int16_t y) {
    return x < y ? -1 : (x > y ? 1 : 0);
}

int Compare_Keys(const a_keyset& key1, const a_keyset& key2) {
    if (int r = Compare_Part(key1.a, key2.a)) return r;
    if (int r = Compare_Part(key1.b, key2.b)) return r;
    if (int r = Compare_Part(key1.c, key2.c)) return r;
    return Compare_Part(key1.d, key2.d);
}

bool Equal_Keys(const a_keyset& key1, const a_keyset& key2) {
    return Compare_Keys(key1, key2) == 0;
}

void Null_Key(a_keyset& key) {
    key = a_keyset{};
}

bool Is_Null_Key(const a_keyset& key) {
    return key.a == 0 && key.b == 0 && key.c == 0 && key.d == 0;
}

bool Is_Multiple_Key(const a_keyset& key) {
    return key.a == WILDCARD || key.b == WILDCARD || key.c == WILDCARD || key.d == WILDCARD;
}

} // namespace tamrin::art
