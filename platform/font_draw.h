#pragma once
// Drawing short texts with the font layer into the current target (a 32- or 8-bit world),
// blended by glyph coverage in the fore colour (its index in an 8-bit world), cut to the
// clip's bounding box. For interface words and labels; text objects are drawn by their own
// module.

#include <cstdint>
#include <string_view>

#include "platform/font_glyphs.h"

namespace tamrin::platform {

// The sum of the code units' advances.
int32_t Font_Text_Width(const a_fontspec& spec, std::u16string_view text);
// Draws text with its baseline starting at (h, v); nothing without a target.
void Font_Draw_Text(const a_fontspec& spec, std::u16string_view text, int32_t h, int32_t v);

// The interface's 14-pixel text in the standard proportional font, for plain 8-bit (ASCII)
// words: their width, and drawing them with the baseline starting at (h, v).
int32_t Interface_Text_Width(const char* text);
void Interface_Draw_Text(const char* text, int32_t h, int32_t v);

} // namespace tamrin::platform
