#pragma once
// Measuring and rasterising single UTF-16 code units of a listed font (font_list.h) with
// FreeType, unhinted, so that every run, the command-line tool and the window get the same
// numbers. Sizes are em heights in whole pixels; angles are tenths of a degree,
// counter-clockwise as seen on the label.

#include <cstdint>
#include <vector>

namespace tamrin::platform {

inline constexpr uint8_t EFFECT_BOLD = 1;
inline constexpr uint8_t EFFECT_ITALIC = 2;
// Glyphs are drawn from 1 to this many pixels; larger sizes are drawn at this size.
inline constexpr int32_t MAX_GLYPH_PIXELS = 6000;

// A font request: the font list index, the size in pixels, the rotation and the style.
// The scale and skew fields are kept for the records that carry them; they change nothing.
struct a_fontspec {
    int32_t fontID = 0;
    int32_t size = 0;
    int16_t angle = 0;
    int16_t hscale = 0, vscale = 0, hskew = 0, vskew = 0;
    uint8_t effects = 0;
};

// Whether the font itself has a glyph for code (no other font is asked).
bool Is_Glyph_Avail(int32_t fontx, char16_t code);
// The advance of one code unit in whole pixels (the angle plays no part), cached per font,
// style, size and code. 0 for a font that is not listed or a size below 1.
int32_t Font_Char_Width(const a_fontspec& spec, char16_t code);
// The font's ascent and descent in whole pixels (both positive); false (and zeros) for a font
// that is not listed.
bool Font_Ascent_Descent(const a_fontspec& spec, int32_t& ascent, int32_t& descent);

// One rendered glyph: 8-bit coverage rows, the first pixel lying left pixels right of and top
// pixels below the baseline origin (top is negative above the baseline).
struct a_glyph_coverage {
    int32_t left = 0, top = 0;
    int32_t width = 0, height = 0;
    int32_t pitch = 0;
    const uint8_t* bits = nullptr;
};
// Renders code rotated by spec.angle about its origin. The coverage stays valid until the next
// call of the font layer. False with an empty coverage for a font that is not listed, a size
// below 1 or a glyph that cannot be made; a code the font lacks draws the font's missing-glyph
// shape.
bool Font_Glyph(const a_fontspec& spec, char16_t code, a_glyph_coverage& out);

// Drops every cached advance (part of Fonts_Reset).
void Font_Width_Cache_Clear();

} // namespace tamrin::platform
