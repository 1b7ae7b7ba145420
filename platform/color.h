#pragma once
// Colour conversions between the pixel records, colour tables and HSV.

#include "platform/pixmap.h"

namespace tamrin::platform {

a_win_pixel32 RGB24_To_RGB32(a_pixel24 c); // (b, g, r, 0)
a_pixel24 RGB32_To_RGB24(a_win_pixel32 p); // drops the fourth byte
a_win_pixel32 RGB16_To_RGB32(uint16_t p);  // c → c × 8 + c div 4, fourth byte 0
uint16_t RGB32_To_RGB16(a_win_pixel32 p);  // (r div 8) << 10 | (g div 8) << 5 | b div 8
RGBColor RGB32_To_RGB48(a_win_pixel32 p);  // each component × 257
a_win_pixel32 RGB48_To_RGB32(RGBColor c);  // high bytes, fourth byte 0
bool Equal_RGB24(a_pixel24 a, a_pixel24 b);
a_win_pixel32 Color_To_Pixel32(a_win_color c); // swaps red and blue, keeps the fourth byte
a_win_color Pixel32_To_Color(a_win_pixel32 p);

// A 256-entry table from a mapping: seed 0, flags 0, size 255, entry i = (i, r, g, b × 257).
void RGBA_To_Colortable(const a_8_to_32_mapping& map, ColorTable& table);
// The high bytes of every entry's red, green and blue (fourth byte 0). Entries past ctSize
// (or a nullptr table: the system palette) are taken from the system palette.
void CTabHandle_To_Map(CTabHandle table, a_8_to_32_mapping& map);
// The index whose colour is nearest (sum of squared differences; first on a tie) to c in
// table (nullptr: the system palette).
uint8_t Nearest_Index(CTabHandle table, a_win_pixel32 c);

// Integer HSV of the three colour bytes (truncating division).
a_hsv_color RGB_To_HSV(a_win_pixel32 p);
// Writes r, g, b of p from hsv and leaves its fourth byte alone. A hue outside 0..359 is
// reduced modulo 360; s and v are clamped to 0..255.
void HSV_To_RGB(a_hsv_color hsv, a_win_pixel32& p);

} // namespace tamrin::platform
