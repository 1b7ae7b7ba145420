#pragma once
// Small pictures of art items for the bars' cells, made once for a cell size and kept: a
// symbol's 8-bit coverage picture scaled (by area averaging) to fit a cell, in ink on white.
// A picture that is absent or cannot be decoded gives no thumbnail, so its cell stays empty.

#include <cstddef>

#include "art/art_key.h"
#include "platform/gworld_owner.h"
#include "platform/pixel.h"

namespace tamrin::ui {

// The thumbnail of key fitted into width × height (nullptr when there is none); the picture
// stays in the cache until Thumbs_Reset or until the cache holds max_thumbs others.
platform::a_gworld_rec* Coverage_Thumb(const art::a_keyset& key, int32_t width, int32_t height);
void Thumbs_Reset();
// The thumbnail of key fitted into box and drawn centred there in the current target.
void Draw_Coverage_Thumb(const art::a_keyset& key, const Rect& box);
inline constexpr size_t MAX_THUMBS = 512;

} // namespace tamrin::ui
