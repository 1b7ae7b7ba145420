#pragma once
// The colour bars' palette: 870 colours. Entries 0..6 are the user's seven colours, 7 and 8
// black and white, 9..869 six groups of ramps (greys and earth tones, then the hues at five
// saturations, each from dark to light).

#include <cstdint>

#include "platform/pixel.h"

namespace tamrin::ui {

// The palette with the default user colours.
void Palette_Init();
// The colour of entry id; black outside 0..869.
platform::a_pixel24 Palette_Color(int16_t id);
// Redefines user colour 0..6 (other entries are fixed); false when id is not a user colour.
bool Palette_Set_User_Color(int16_t id, platform::a_pixel24 c);

} // namespace tamrin::ui
