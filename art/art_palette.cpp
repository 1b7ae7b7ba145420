#include "art/art_palette.h"

#include "art/art_file.h"

using namespace tamrin::platform;

namespace tamrin::art {

bool Palette_From_Item(const uint8_t* item, size_t len, a_8_to_32_mapping& colours) {
    if (!item || len < PALETTE_ITEM_SIZE) return false;
    for (int i = 0; i < 256; ++i) {
        int value = i == 0 ? 255 : (i == 255 ? 0 : i); // the two ends trade places
        const uint8_t* t = item + 3 * i;
        a_win_pixel32& c = colours.c[value];
        c.r = t[0];
        c.g = t[1];
        c.b = t[2];
        c.a = 0;
    }
    return true;
}

void Palette_Gray_Ramp(a_8_to_32_mapping& colours) {
    for (int i = 0; i < 256; ++i) {
        a_win_pixel32& c = colours.c[i];
        c.r = c.g = c.b = uint8_t(i);
        c.a = 0;
    }
}

bool Palette_For_Picture(const a_keyset& key, a_8_to_32_mapping& colours) {
    a_keyset palette_key{ART_CLASS_PALETTE, key.b, key.c, key.d};
    uint32_t len = 0;
    uint8_t* item = OP_Exists(palette_key) ? OP_Lock(palette_key, &len) : nullptr;
    bool ok = Palette_From_Item(item, len, colours);
    OP_Unlock(item);
    if (!ok) Palette_Gray_Ramp(colours);
    return ok;
}

} // namespace tamrin::art
