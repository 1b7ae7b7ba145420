#pragma once
// Palette items: the colours of an 8-bit canvas picture (1, b, c, d) are the palette item
// (4, b, c, d), 256 triples of red, green, blue.

#include "art/art_key.h"
#include "platform/pixel.h"

#include <cstddef>
#include <cstdint>

namespace tamrin::art {

constexpr size_t PALETTE_ITEM_SIZE = 768;
constexpr int16_t ART_CLASS_CANVAS_PICTURE = 1;
constexpr int16_t ART_CLASS_PALETTE = 4;

// Triple i colours pixel value i, except that triple 0 colours 255 and triple 255 colours 0.
// The fourth byte of every colour is 0. False, leaving `colours` alone, for an item shorter
// than 768 bytes.
bool Palette_From_Item(const uint8_t* item, size_t len, platform::a_8_to_32_mapping& colours);

// Pixel value i shows gray level i: the colours of a canvas picture without a palette.
void Palette_Gray_Ramp(platform::a_8_to_32_mapping& colours);

// The colours of the 8-bit picture `key` from its palette item in the open art files; the gray
// ramp (and false) when the item is absent or too short.
bool Palette_For_Picture(const a_keyset& key, platform::a_8_to_32_mapping& colours);

} // namespace tamrin::art
